// The interest records built in the core from the engine's result alone: the
// origin of a rate row by where it was read, a loan through many fixings
// (one table row a segment, the sum naming every segment), a loan repaid in
// full before its end, and the articles each kind of calculation applies.
#include "interest/InterestRecord.h"

#include <QDir>
#include <QTest>

namespace {
// Parses an ISO date, so every fixture date here is written as yyyy-MM-dd.
QDate Day(const char* text)
{
    return QDate::fromString(QString::fromLatin1(text), Qt::ISODate);
}

// Every loan built here carries an agreed yearly rate of 3.65 %, whatever mode is chosen.
InterestRequest Loan(Fen principal, const char* start, const char* end, RateMode mode)
{
    InterestRequest request;
    request.principal = principal;
    request.start = Day(start);
    request.end = Day(end);
    request.rate.mode = mode;
    request.rate.agreedYearly = *ParsePercent(QStringLiteral("3.65"));
    return request;
}

// Steps with empty text are left out, so only written lines of the working are compared.
QStringList Lines(const calc::Record& record)
{
    QStringList lines;
    for (const calc::Step& step : record.steps)
        if (!step.text.isEmpty())
            lines << step.text;
    return lines;
}

// Joins each article's key and number, so "民法典" with 676 reads "民法典676", the form the expected
// lists use.
QStringList Articles(const calc::Record& record)
{
    QStringList names;
    for (const law::ArticleRef& ref : record.articles)
        names << QString::fromUtf8(ref.key) + QString::number(ref.number);
    return names;
}
} // namespace

class InterestRecordTest : public QObject {
    Q_OBJECT
private slots:
    void rateRowOrigin_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("origin");
        // Native separators, so the expected text spells the path the way it appears on the
        // platform the test runs on.
        const QString file = QDir::toNativeSeparators(QStringLiteral("/所/标准数据/贷款市场报价利率.csv"));
        // A built-in row names only the file name, not its path, and appends its check after
        // "，核对：".
        QTest::newRow("built in, with its check") << int(RowSource::BuiltIn) << "调整日，多方来源一致"
                                                  << "程序内置数据 贷款市场报价利率.csv，核对：调整日，多方来源一致";
        // With an empty check the expected text carries no "核对" part at all.
        QTest::newRow("the user's own") << int(RowSource::UserFile) << ""
                                        << "用户录入，标准数据文件 " + file;
        // Data beside the program and in the shared folder are both described as the firm's
        // standard file; only their check texts differ here.
        QTest::newRow("beside the program") << int(RowSource::BesideProgram) << ""
                                            << "事务所标准数据文件 " + file;
        QTest::newRow("the shared folder") << int(RowSource::SharedFolder) << "公告"
                                           << "事务所标准数据文件 " + file + "，核对：公告";
    }
    void rateRowOrigin()
    {
        QFETCH(int, source);
        QFETCH(QString, check);
        QFETCH(QString, origin);
        // The source travels through the data table as an int and is cast back to RowSource here.
        QCOMPARE(RateRowOrigin(static_cast<RowSource>(source), QStringLiteral("/所/标准数据/贷款市场报价利率.csv"),
                               kLprFileName, check),
                 origin);
    }

    void aLoanThroughEveryFixing()
    {
        // 1000000 yuan from 2019-08-20 for seven years at a multiple of the over-five-year LPR, so
        // the loan crosses many fixings.
        InterestRequest request = Loan(100'000'000, "2019-08-20", "2026-08-20", RateMode::OverFiveLprMultiple);
        const InterestResult result = ComputeInterest(request, BuiltInRateData());
        QVERIFY(result.segments.size() > 5);
        const calc::Record record = InterestRecord({}, request, result);
        QCOMPARE(record.title, QString("利息计算书"));
        const auto table = std::find_if(record.steps.cbegin(), record.steps.cend(),
                                        [](const calc::Step& step) { return step.table.has_value(); });
        QVERIFY(table != record.steps.cend());
        QCOMPARE(table->table->header, SegmentHeaders());
        // One table row per segment, and the last row holds the same cells SegmentCells builds for
        // the last segment.
        QCOMPARE(table->table->rows.size(), result.segments.size());
        QCOMPARE(table->table->rows.last(), SegmentCells(result.segments.last()));
        QStringList terms;
        for (const InterestSegment& segment : result.segments)
            terms << FenText(segment.interest);
        // The sum line lists each segment's interest in order, joined by " + ", and then the total
        // in yuan.
        QVERIFY(Lines(record).contains("利息合计 = " + terms.join(" + ") + " = " + FenText(result.interest) + "元"));
        // One source a rate that set a segment, each once, every one dated.
        QCOMPARE(record.sources, result.sources);
        QVERIFY(record.sources.size() > 3);
        for (const QString& source : record.sources)
            QVERIFY2(source.startsWith("五年期以上贷款市场报价利率") && source.contains("公布；程序内置数据"),
                     qPrintable(source));
        QCOMPARE(Articles(record), QStringList{"民法典676"});
        // The record's total is compared with result.total, the money total, rather than with the
        // interest alone.
        QCOMPARE(record.total->yuan, FenText(result.total));
    }

    void aLoanRepaidInFullBeforeItsEnd()
    {
        // 100000 yuan at 3.65 % for 2024, with 200000 yuan repaid on 2024-07-01, twice the
        // principal.
        InterestRequest request = Loan(10'000'000, "2024-01-01", "2025-01-01", RateMode::AgreedYearly);
        request.repayments << Repayment{Day("2024-07-01"), 20'000'000};
        const InterestResult result = ComputeInterest(request, BuiltInRateData());
        const calc::Record record = InterestRecord({}, request, result);
        const QStringList lines = Lines(record);
        // Interest runs up to the day before the repayment: 31 + 29 + 31 + 30 + 31 + 30 = 182 days
        // in the leap year 2024.
        QVERIFY(lines.contains("计息天数 = 2024-01-01至2024-06-30 = 182天"));
        QVERIFY(lines.contains("剩余本金 = 100000.00元 − 100000.00元 = 0.00元"));
        // Once the repayment has covered both interest and principal, nothing is owed, and the
        // total is zero.
        QVERIFY(lines.contains("本息合计 = 剩余本金0.00元 + 尚欠利息0.00元 = 0.00元"));
        // What was paid beyond the debt is said, as the screen says it.
        QVERIFY(std::any_of(lines.cbegin(), lines.cend(), [](const QString& l) { return l.contains("超出"); }));
        // Once a repayment is applied, article 561 follows 676 in the list.
        QCOMPARE(Articles(record), (QStringList{"民法典676", "民法典561"}));
    }

    void privateLendingArticlesFollowTheContractDate_data()
    {
        QTest::addColumn<QString>("contract");
        QTest::addColumn<QStringList>("articles");
        QTest::newRow("after the reform")
            << "2021-03-01" << QStringList{"民法典676", "民法典680", "民间借贷规定25", "民间借贷规定27"};
        QTest::newRow("before 2020-08-20")
            << "2020-01-01"
            << QStringList{"民法典676", "民法典680", "民间借贷规定25", "民间借贷规定27", "民间借贷规定31"};
        // A contract of 2019-01-01 predates 2019-08-20, so 规定25 drops out and no cap applies; 规定31
        // stays, as it does for the 2020-01-01 contract.
        QTest::newRow("before the first fixing: no cap")
            << "2019-01-01" << QStringList{"民法典676", "民法典680", "民间借贷规定27", "民间借贷规定31"};
    }
    void privateLendingArticlesFollowTheContractDate()
    {
        QFETCH(QString, contract);
        QFETCH(QStringList, articles);
        // The loan dates stay the same in every row; only the contract date moves, and it alone
        // decides the articles.
        InterestRequest request = Loan(10'000'000, "2021-03-01", "2022-03-01", RateMode::AgreedYearly);
        request.privateLending = true;
        request.contractDate = QDate::fromString(contract, Qt::ISODate);
        const calc::Record record = InterestRecord({}, request, ComputeInterest(request, BuiltInRateData()));
        QCOMPARE(Articles(record), articles);
    }

    void delayWithoutOrdinaryInterest()
    {
        // No ordinary-interest base is set, so only the doubled part is computed.
        DelayRequest request;
        request.debt = 100'000'000;
        request.due = Day("2026-01-01");
        request.end = Day("2026-04-11");
        const DelayResult result = ComputeDelayInterest(request, BuiltInRateData());
        const calc::Record record = DelayInterestRecord({}, request, result);
        QCOMPARE(record.sources, QStringList{"加倍部分债务利息日利率万分之1.75（法释〔2014〕8号第一条第三款规定）"});
        // Counting starts the day after the due date: 2026-01-02 to 2026-04-11 is 30 + 28 + 31 +
        // 11 = 100 days, and 1000000 yuan × 0.0175 % a day × 100 = 17500.00.
        QVERIFY(Lines(record).contains("迟延履行天数 = 2026-01-02至2026-04-11 = 100天"));
        QCOMPARE(record.total->yuan, QString("17500.00"));
        QCOMPARE(Articles(record),
                 (QStringList{"民事诉讼法264", "迟延履行利息解释1", "迟延履行利息解释2", "迟延履行利息解释3"}));
    }
};

QTEST_MAIN(InterestRecordTest)
#include "tst_interest_record.moc"
