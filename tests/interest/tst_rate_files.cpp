// The firm's rate files: found where the yearly standards are, the user's
// rows winning, bad rows reported by file, line and column, a fixing the
// firm enters written back and read again.
#include "interest/InterestEngine.h"
#include "interest/RateData.h"
#include "support/StandardsFolders.h"

#include <QTest>

using standards::Folder;
using standards::TestFolders;

namespace {
// Parses strict ISO yyyy-MM-dd text, so each date written in these tests must be a real calendar
// day or the comparisons meet an invalid QDate.
QDate Day(const char* text)
{
    return QDate::fromString(QString::fromLatin1(text), Qt::ISODate);
}

const QByteArray kLprHeader = "公布日期,一年期,五年期以上,核对\n";
// Header row of the benchmark file, with one column for each loan band in order of term and the
// check column last.
const QByteArray kBenchmarkHeader = "调整日期,六个月以内,六个月至一年,一至三年,三至五年,五年以上,核对\n";
} // namespace

class RateFilesTest : public QObject {
    Q_OBJECT
private slots:
    // The shared folder and the user folder each hold a row for the same date with different
    // rates; the loaded data must keep only one row for that date, taken from the user file.
    void newerFixingsExtendTheData()
    {
        TestFolders folders;
        folders.write(Folder::Share, kLprFileName, kLprHeader + "2026-09-21,2.90,3.40,共享\n");
        folders.write(Folder::User, kLprFileName, kLprHeader + "2026-09-21,2.95,3.45,本所录入\n");
        const RateData data = LoadRateData();
        QVERIFY(data.problems.isEmpty());
        QCOMPARE(data.lpr.last().date, Day("2026-09-21"));
        QCOMPARE(PercentText(data.lpr.last().oneYear), QStringLiteral("2.95")); // the user's row wins
        QCOMPARE(data.lpr.last().source, RowSource::UserFile);
        QCOMPARE(data.lpr.last().check, QStringLiteral("本所录入"));

        // The calculation now runs on the new fixing, without the data note
        // up to it.
        InterestRequest request;
        // The period 2026-09-01 to 2026-09-22 crosses the 2026-09-21 fixing, so it splits into two
        // segments and the second one cites that fixing.
        request.principal = 100000000;
        request.start = Day("2026-09-01");
        request.end = Day("2026-09-22");
        request.rate.mode = RateMode::OneYearLprMultiple;
        const InterestResult result = ComputeInterest(request, data);
        QCOMPARE(result.segments.size(), 2);
        QCOMPARE(result.segments.at(1).basis, QStringLiteral("一年期LPR 2.95%（2026-09-21公布）"));
        QVERIFY(result.dataNote.isEmpty()); // 2026-09-21 is covered by its own fixing
    }

    // A row beside the program with the same date as a built-in row replaces it rather than adding
    // to it, so the row count stays equal to the built-in count and only the rate and source
    // change.
    void userRowReplacesABuiltInOne()
    {
        TestFolders folders;
        folders.write(Folder::Beside, kLprFileName, kLprHeader + "2019-08-20,4.31,4.85,更正\n");
        const RateData data = LoadRateData();
        QCOMPARE(PercentText(data.lpr.first().oneYear), QStringLiteral("4.31"));
        QCOMPARE(data.lpr.first().source, RowSource::BesideProgram);
        QCOMPARE(data.lpr.size(), BuiltInRateData().lpr.size());
    }

    // A user benchmark row may leave cells empty: only the over-five-years figure is given, and
    // the other bands keep their built-in values.
    void missingBenchmarkFigureCanBeSupplied()
    {
        TestFolders folders;
        folders.write(Folder::User, kBenchmarkFileName, kBenchmarkHeader + "2006-04-28,,,,,6.39,本所补录\n");
        const RateData data = LoadRateData();
        QVERIFY(data.problems.isEmpty());
        // benchmarkOn gives the row in force on a date, here the 2006-04-28 adjustment for
        // 2006-05-01.
        const BenchmarkRow* row = data.benchmarkOn(Day("2006-05-01"));
        QCOMPARE(PercentText(*row->rate(LoanBand::OverFiveYears)), QStringLiteral("6.39"));
        QCOMPARE(PercentText(*row->rate(LoanBand::UpToSixMonths)), QStringLiteral("5.40")); // kept
    }

    void badRowsAreReportedByFileLineAndColumn_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a rate") << kLprHeader + "2026-09-21,2.9x,3.40,\n"
                                    << "第2行，“一年期”列：“2.9x”不是数字，此行未使用";
        // The allowed range stops at 99.9999, so 100 is rejected even though it parses as a
        // number.
        QTest::newRow("rate of 100 % or more")
            << kLprHeader + "2026-09-21,100,3.40,\n"
            << "第2行，“一年期”列：“100”超出允许的范围（0.0001至99.9999），此行未使用";
        QTest::newRow("missing rate") << kLprHeader + "2026-09-21,2.90,,\n"
                                      << "第2行，“五年期以上”列：缺少利率，此行未使用";
        QTest::newRow("bad date") << kLprHeader + "\n2026-02-30,2.90,3.40,\n"
                                  << "第3行，“公布日期”列：“2026-02-30”不是有效的日期，此行未使用";
        QTest::newRow("missing column") << QByteArray("公布日期,一年期\n2026-09-21,2.90\n")
                                        << "第1行，“五年期以上”列：标题行缺少此列，整个文件未使用";
    }
    // Expects exactly one problem and the full message, with the path in native separators and one
    // space before the text.
    void badRowsAreReportedByFileLineAndColumn()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        TestFolders folders;
        const QString path = folders.write(Folder::User, kLprFileName, bytes);
        const RateData data = LoadRateData();
        QCOMPARE(data.problems.size(), 1);
        // The path in the message is the absolute one that write returned, turned to native
        // separators.
        QCOMPARE(data.problems.first().message(), QDir::toNativeSeparators(path) + QLatin1Char(' ') + message);
        QCOMPARE(data.lpr.size(), BuiltInRateData().lpr.size()); // the bad row is not used, the rest are
    }

    // SaveUserLprFixing returns an empty string on success. A new date is added to the user file,
    // while a date already there is rewritten in its own place, not appended.
    void enteredFixingIsWrittenAndReadBack()
    {
        TestFolders folders;
        folders.write(Folder::User, kLprFileName, kLprHeader + "2026-09-21,2.95,3.45,本所录入\n");
        QCOMPARE(SaveUserLprFixing(Day("2026-10-20"), *ParsePercent("2.90"), *ParsePercent("3.40"),
                                   QStringLiteral("本所录入")),
                 QString());
        // Saving 2026-09-21 a second time must leave one line for that date, still ahead of
        // 2026-10-20.
        QCOMPARE(SaveUserLprFixing(Day("2026-09-21"), *ParsePercent("2.96"), *ParsePercent("3.45"), QString()),
                 QString());
        const RateData data = LoadRateData();
        QVERIFY(data.problems.isEmpty());
        QCOMPARE(data.lpr.last().date, Day("2026-10-20"));
        // On 2026-10-01 the 2026-10-20 fixing is not yet in force, so the rewritten 2026-09-21 row
        // at 2.96 applies.
        QCOMPARE(PercentText(data.lprOn(Day("2026-10-01"))->oneYear), QStringLiteral("2.96"));
        const QString text = QString::fromUtf8(folders.read(Folder::User, kLprFileName));
        QCOMPARE(text.count(QStringLiteral("2026-09-21")), 1);
        QVERIFY(text.indexOf(QStringLiteral("2026-09-21")) < text.indexOf(QStringLiteral("2026-10-20")));
    }
};

// QTEST_MAIN builds an application object before it runs the slots, unlike the law test, which
// runs without one.
QTEST_MAIN(RateFilesTest)
#include "tst_rate_files.moc"
