// Counting statutory periods against the built-in holiday calendar.
#include "deadlines/DateText.h"
#include "deadlines/DeadlineCalc.h"
#include "deadlines/DeadlineRules.h"
#include "deadlines/HolidayCalendar.h"
#include "deadlines/LegalTexts.h"
#include "law/ScreenArticles.h"

#include <QTest>

#include <algorithm>

// Slots are declared here and defined below; each _data slot fills the rows for the slot of the
// same name.
class TestDeadlineCalc : public QObject {
    Q_OBJECT
private slots:
    void periodEnds_data();
    void periodEnds();
    void steppedOverDaysAreNamed();
    void custodyIsNotExtended();
    void yearWithoutRowsIsNoted_data();
    void yearWithoutRowsIsNoted();
    void dateSpans_data();
    void dateSpans();
    void calendarFollowsTheNotices_data();
    void calendarFollowsTheNotices();
    void ruleCaptions_data();
    void ruleCaptions();
    void chineseNumerals_data();
    void chineseNumerals();
    void quotedArticles();
    void readsDates_data();
    void readsDates();
};

namespace {
// Looks a rule up by its name as decoded text. If nothing matches, qFatal aborts the whole run, so
// a misspelled rule name in a test row cannot pass quietly.
const DeadlineRule& Rule(const char* name)
{
    for (const DeadlineRule& rule : DeadlineRules())
        if (QString::fromUtf8(rule.name) == QString::fromUtf8(name))
            return rule;
    qFatal("no rule %s", name);
}

// Parses ISO dates only; anything else gives an invalid QDate.
QDate D(const char* iso)
{
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}
} // namespace

// natural is the end before any move off rest days, and end is the date after the move, or the
// same date when move is false.
void TestDeadlineCalc::periodEnds_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QDate>("event");
    QTest::addColumn<bool>("move");
    QTest::addColumn<QDate>("natural");
    QTest::addColumn<QDate>("end");

    // 2026-09-11 plus 15 days is 09-26, a Saturday of the Mid-Autumn rest. The move passes 09-26
    // and 09-27 and ends on Monday 09-28.
    QTest::newRow("judgment appeal: Saturday of Mid-Autumn → Monday")
        << "民事判决上诉期" << D("2026-09-11") << true << D("2026-09-26") << D("2026-09-28");
    // 10 days from 09-11 is 09-21, a working Monday, so the date stays.
    QTest::newRow("ruling appeal: a Monday stays")
        << "民事裁定上诉期" << D("2026-09-11") << true << D("2026-09-21") << D("2026-09-21");
    // 09-18 plus 15 days is 10-03, inside the National Day rest, and the first working day after
    // it is 10-08.
    QTest::newRow("National Day → first working day after it")
        << "民事判决上诉期" << D("2026-09-18") << true << D("2026-10-03") << D("2026-10-08");
    QTest::newRow("National Day, not moved")
        << "民事判决上诉期" << D("2026-09-18") << false << D("2026-10-03") << D("2026-10-03");
    // 2025-08-31 plus 6 months has no February 31st, so it lands on 2026-02-28. That Saturday is
    // worked in exchange, so it stays.
    QTest::newRow("6 months to a month without the day; exchanged working Saturday")
        << "申请再审期限" << D("2025-08-31") << true << D("2026-02-28") << D("2026-02-28");
    QTest::newRow("3 years onto the exchanged working Saturday")
        << "诉讼时效期间" << D("2023-02-28") << true << D("2026-02-28") << D("2026-02-28");
    // 02-01 plus 15 days is 02-16, inside the Spring Festival rest, and the move ends on 02-24.
    QTest::newRow("inside the Spring Festival rest days")
        << "答辩期" << D("2026-02-01") << true << D("2026-02-16") << D("2026-02-24");
    QTest::newRow("leap day: 1 year from 2024-02-29 is 2025-02-28 (a Friday)")
        << "劳动争议仲裁时效" << D("2024-02-29") << true << D("2025-02-28") << D("2025-02-28");
    // 2024-09-13 plus 2 years is 2026-09-13, a Sunday, so the end moves to Monday 09-14.
    QTest::newRow("2 years onto a Sunday")
        << "申请执行期间" << D("2024-09-13") << true << D("2026-09-13") << D("2026-09-14");
    // The first day after New Year's rest days is a Sunday worked in exchange.
    QTest::newRow("30 days over New Year")
        << "用人单位申请撤销终局裁决期" << D("2025-12-02") << true << D("2026-01-01") << D("2026-01-04");
    // 5 days from 09-21 is Saturday 09-26. The last input field is false, so custody plays no part
    // and the end moves to 09-28.
    QTest::newRow("criminal ruling, 5 days, not in custody")
        << "刑事裁定上诉期" << D("2026-09-21") << true << D("2026-09-26") << D("2026-09-28");
}

void TestDeadlineCalc::periodEnds()
{
    QFETCH(QString, rule);
    QFETCH(QDate, event);
    QFETCH(bool, move);
    QFETCH(QDate, natural);
    QFETCH(QDate, end);
    const DeadlineRule& r = Rule(rule.toUtf8().constData());
    // The input is {event, length, unit, move off rest days, in custody}.
    const DeadlineResult result = ComputeDeadline({event, r.length, r.unit, move, false}, r, BuiltInHolidayCalendar());
    // Counting starts the day after the event.
    QCOMPARE(result.start, event.addDays(1));
    QCOMPARE(result.naturalEnd, natural);
    QCOMPARE(result.end, end);
    // Every year these rows touch has holiday rows, so no note is expected.
    QVERIFY(result.missingYearsNote.isEmpty());
}

void TestDeadlineCalc::steppedOverDaysAreNamed()
{
    const DeadlineRule& rule = Rule("民事判决上诉期");
    const DeadlineResult result =
        ComputeDeadline({D("2026-09-11"), 15, PeriodUnit::Day, true, false}, rule, BuiltInHolidayCalendar());
    // Exactly the Saturday and Sunday passed over are listed. The explanation names each with its
    // weekday and reason, names the end day, and cites the article that allows the move.
    QCOMPARE(result.steppedOver, (QList<QDate>{D("2026-09-26"), D("2026-09-27")}));
    QVERIFY2(result.explanation.contains(QStringLiteral("2026-09-26（周六，中秋节休息）")),
             qPrintable(result.explanation));
    QVERIFY(result.explanation.contains(QStringLiteral("2026-09-27（周日，中秋节休息）")));
    QVERIFY(result.explanation.contains(QStringLiteral("2026-09-28（周一）")));
    QVERIFY(result.explanation.contains(QStringLiteral("民事诉讼法第八十五条第三款")));

    const DeadlineResult spring = ComputeDeadline({D("2025-08-31"), 6, PeriodUnit::Month, true, false},
                                                  Rule("申请再审期限"), BuiltInHolidayCalendar());
    // The end is a working Saturday, so nothing is passed over, yet the explanation must still say
    // why that Saturday counts as a working day.
    QVERIFY(spring.steppedOver.isEmpty());
    QVERIFY2(spring.explanation.contains(QStringLiteral("春节调休上班")), qPrintable(spring.explanation));
}

void TestDeadlineCalc::custodyIsNotExtended()
{
    const DeadlineRule& rule = Rule("刑事判决上诉期");
    const HolidayCalendar calendar = BuiltInHolidayCalendar();
    // 09-16 plus 10 days is Saturday 09-26. Out of custody the end moves to Monday 09-28.
    const DeadlineResult free = ComputeDeadline({D("2026-09-16"), 10, PeriodUnit::Day, true, false}, rule, calendar);
    QCOMPARE(free.end, D("2026-09-28"));
    QVERIFY(free.explanation.contains(QStringLiteral("刑事诉讼法第一百零五条第四款")));
    // In custody the same period ends on 09-26 itself, with nothing passed over, and the
    // explanation says it is not extended for holidays.
    const DeadlineResult held = ComputeDeadline({D("2026-09-16"), 10, PeriodUnit::Day, true, true}, rule, calendar);
    QCOMPARE(held.end, D("2026-09-26"));
    QVERIFY(held.steppedOver.isEmpty());
    QVERIFY2(held.explanation.contains(QStringLiteral("不得因节假日而延长")), qPrintable(held.explanation));
    // Custody changes nothing for a civil period.
    const DeadlineResult civil =
        ComputeDeadline({D("2026-09-11"), 15, PeriodUnit::Day, true, true}, Rule("民事判决上诉期"), calendar);
    // The civil rule gives the same 09-28 as without custody.
    QCOMPARE(civil.end, D("2026-09-28"));
}

void TestDeadlineCalc::yearWithoutRowsIsNoted_data()
{
    QTest::addColumn<QDate>("event");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<QString>("note");
    // 2026-12-20 plus 15 days is Monday 2027-01-04. Because that year has no rows, the note must
    // still appear.
    QTest::newRow("ends on a weekday of 2027")
        << D("2026-12-20") << D("2027-01-04") << "2027年节假日安排尚未录入，仅按周末计算";
    // 12-18 plus 15 days is Saturday 2027-01-02, moved by weekends alone to Monday 01-04.
    QTest::newRow("ends on a Saturday of 2027: weekends alone")
        << D("2026-12-18") << D("2027-01-04") << "2027年节假日安排尚未录入，仅按周末计算";
    QTest::newRow("2026 entered") << D("2026-09-11") << D("2026-09-28") << "";
}

void TestDeadlineCalc::yearWithoutRowsIsNoted()
{
    QFETCH(QDate, event);
    QFETCH(QDate, end);
    QFETCH(QString, note);
    const DeadlineResult result =
        ComputeDeadline({event, 15, PeriodUnit::Day, true, false}, Rule("民事判决上诉期"), BuiltInHolidayCalendar());
    QCOMPARE(result.end, end);
    QCOMPARE(result.missingYearsNote, note);
}

// apart is the signed day difference; the working and rest counts include both ends.
void TestDeadlineCalc::dateSpans_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<qint64>("apart");
    QTest::addColumn<qint64>("working");
    QTest::addColumn<qint64>("rest");
    QTest::addColumn<QString>("note");
    // 30 days in all, 29 apart. The Sunday 09-20 that is worked in exchange and the Mid-Autumn
    // Friday 09-25 cancel out, so the eight weekend days stay eight rest days.
    QTest::newRow("September 2026") << D("2026-09-01") << D("2026-09-30") << qint64(29) << qint64(22) << qint64(8)
                                    << "";
    QTest::newRow("one day, a rest day") << D("2026-10-01") << D("2026-10-01") << qint64(0) << qint64(0) << qint64(1)
                                         << "";
    // Swapping the dates negates only apart; the counts are the same.
    QTest::newRow("backwards") << D("2026-09-30") << D("2026-09-01") << qint64(-29) << qint64(22) << qint64(8) << "";
    QTest::newRow("Spring Festival 2026 with its two working Saturdays")
        << D("2026-02-09") << D("2026-03-01") << qint64(20) << qint64(11) << qint64(10) << "";
    // Monday 12-28 to Sunday 01-03 is seven days: five working and two weekend. The note is there
    // because the span reaches 2027.
    QTest::newRow("into 2027") << D("2026-12-28") << D("2027-01-03") << qint64(6) << qint64(5) << qint64(2)
                               << "2027年节假日安排尚未录入，仅按周末计算";
}

void TestDeadlineCalc::dateSpans()
{
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    QFETCH(qint64, apart);
    QFETCH(qint64, working);
    QFETCH(qint64, rest);
    QFETCH(QString, note);
    const DateSpanResult result = ComputeDateSpan(start, end, BuiltInHolidayCalendar());
    QCOMPARE(result.daysApart, apart);
    QCOMPARE(result.workingDays, working);
    QCOMPARE(result.restDays, rest);
    QCOMPARE(result.missingYearsNote, note);
}

void TestDeadlineCalc::calendarFollowsTheNotices_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<bool>("rest");
    QTest::newRow("exchanged working Sunday") << D("2026-09-20") << false;
    QTest::newRow("Mid-Autumn Friday") << D("2026-09-25") << true;
    QTest::newRow("ordinary Saturday") << D("2026-09-05") << true;
    QTest::newRow("ordinary Wednesday") << D("2026-09-09") << false;
    QTest::newRow("2020's extended Spring Festival") << D("2020-02-02") << true;
    // 2027 has no rows, so a Friday counts as a working day, holiday or not.
    QTest::newRow("2027 Friday, no rows") << D("2027-01-01") << false;
}

void TestDeadlineCalc::calendarFollowsTheNotices()
{
    QFETCH(QDate, day);
    QFETCH(bool, rest);
    QCOMPARE(BuiltInHolidayCalendar().isRestDay(day), rest);
}

// A caption is the name followed by its length and the governing article; the custom rule's
// caption is its bare name.
void TestDeadlineCalc::ruleCaptions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("judgment") << "民事判决上诉期"
                              << "民事判决上诉期（15日，民事诉讼法第一百七十一条）";
    QTest::newRow("ruling") << "民事裁定上诉期"
                            << "民事裁定上诉期（10日，民事诉讼法第一百七十一条）";
    QTest::newRow("defence") << "答辩期"
                             << "答辩期（15日，民事诉讼法第一百二十八条）";
    QTest::newRow("payment order") << "支付令异议期"
                                   << "支付令异议期（15日，民事诉讼法第二百二十七条）";
    QTest::newRow("retrial") << "申请再审期限"
                             << "申请再审期限（6个月，民事诉讼法第二百一十六条）";
    QTest::newRow("enforcement") << "申请执行期间"
                                 << "申请执行期间（2年，民事诉讼法第二百五十条）";
    QTest::newRow("limitation") << "诉讼时效期间"
                                << "诉讼时效期间（3年，民法典第一百八十八条）";
    QTest::newRow("labour limitation") << "劳动争议仲裁时效"
                                       << "劳动争议仲裁时效（1年，劳动争议调解仲裁法第二十七条）";
    QTest::newRow("suing after an award") << "不服劳动仲裁裁决起诉期"
                                          << "不服劳动仲裁裁决起诉期（15日，劳动争议调解仲裁法第四十八条、第五十条）";
    QTest::newRow("setting aside") << "用人单位申请撤销终局裁决期"
                                   << "用人单位申请撤销终局裁决期（30日，劳动争议调解仲裁法第四十九条）";
    QTest::newRow("criminal judgment") << "刑事判决上诉期"
                                       << "刑事判决上诉期（10日，刑事诉讼法第二百三十条）";
    QTest::newRow("criminal ruling") << "刑事裁定上诉期"
                                     << "刑事裁定上诉期（5日，刑事诉讼法第二百三十条）";
    QTest::newRow("custom") << "自定义期间"
                            << "自定义期间";
}

void TestDeadlineCalc::ruleCaptions()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    const DeadlineRule& rule = Rule(name.toUtf8().constData());
    QCOMPARE(rule.caption(), caption);
    // Comparing pointers proves that a caption leads back to the very same rule object, not just
    // an equal copy.
    QCOMPARE(FindDeadlineRule(caption), &rule);
    // Every article a rule names is quoted word for word somewhere in the program.
    bool moveQuoted = false;
    // Every article a rule cites for its length or its counting must be quoted. At least one quote
    // must contain the rule's sentence about moving off rest days.
    for (const ArticleRef& ref : rule.setBy + rule.countingArticles(rule.unit)) {
        QVERIFY2(IsQuoted(ref), qPrintable(ArticleName(ref)));
        moveQuoted = moveQuoted || QuotedArticleText(ref).contains(rule.movingRuleText());
    }
    // The sentence the working quotes for a move off rest days is the statute's own.
    QVERIFY(moveQuoted);
}

void TestDeadlineCalc::chineseNumerals_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    // 10 has no leading 一, while 110 keeps 一十. A missing tens or hundreds place becomes a single
    // 零, as in 105 and 1001.
    QTest::newRow("10") << 10 << "十";
    QTest::newRow("27") << 27 << "二十七";
    QTest::newRow("85") << 85 << "八十五";
    QTest::newRow("105") << 105 << "一百零五";
    QTest::newRow("110") << 110 << "一百一十";
    QTest::newRow("202") << 202 << "二百零二";
    QTest::newRow("250") << 250 << "二百五十";
    QTest::newRow("1001") << 1001 << "一千零一";
    QTest::newRow("1260") << 1260 << "一千二百六十";
}

void TestDeadlineCalc::chineseNumerals()
{
    QFETCH(int, number);
    QFETCH(QString, text);
    QCOMPARE(ChineseNumeral(number), text);
}

void TestDeadlineCalc::quotedArticles()
{
    const QString appeal = QuotedArticleText({"民事诉讼法", 171});
    QVERIFY(appeal.startsWith(QStringLiteral("《中华人民共和国民事诉讼法》（2023年修正")));
    QVERIFY(appeal.contains(
        QStringLiteral("第一百七十一条：当事人不服地方人民法院第一审判决的，有权在判决书送达之日起十五日内")));
    // The 2023 number of the retrial article rests on one source: the quote says so.
    QVERIFY(QuotedArticleText({"民事诉讼法", 216}).contains(QStringLiteral("未核实")));
    // The legal-basis window shows every article a deadline may apply.
    const auto shown = law::ArticlesForScreen(u"DeadlineForm");
    // Month-counting articles are checked for every rule, whatever its own unit, as well as its
    // own setBy and counting articles.
    for (const DeadlineRule& rule : DeadlineRules())
        for (const ArticleRef& ref :
             rule.setBy + rule.countingArticles(rule.unit) + rule.countingArticles(PeriodUnit::Month))
            QVERIFY2(std::any_of(shown.begin(), shown.end(),
                                 [&](const ArticleRef& s) {
                                     // Keys are compared as bytes, because comparing the char
                                     // pointers would depend on where each literal is stored.
                                     return s.number == ref.number && QByteArray(s.key) == QByteArray(ref.key);
                                 }),
                     qPrintable(ArticleName(ref)));
    // The check also runs the other way: every article on the screen must have its text quoted.
    for (const ArticleRef& ref : shown)
        QVERIFY2(IsQuoted(ref), qPrintable(ArticleName(ref)));
}

void TestDeadlineCalc::readsDates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::newRow("iso") << "2026-09-11" << D("2026-09-11");
    QTest::newRow("short") << "2026-9-1" << D("2026-09-01");
    QTest::newRow("slashes, as a spreadsheet saves") << "2027/1/1" << D("2027-01-01");
    QTest::newRow("chinese") << "2026年9月11日" << D("2026-09-11");
    QTest::newRow("compact") << "20260911" << D("2026-09-11");
    QTest::newRow("full-width") << QStringLiteral("２０２６－０９－１１") << D("2026-09-11");
    // A date that does not exist is refused like any other bad text, not rolled over into March.
    QTest::newRow("no such day") << "2026-02-30" << QDate();
    QTest::newRow("words") << "明天" << QDate();
    QTest::newRow("empty") << "" << QDate();
}

void TestDeadlineCalc::readsDates()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    // value_or turns a refused text into an invalid QDate, so good and bad rows share one column.
    QCOMPARE(ReadDate(text).value_or(QDate()), date);
}

QTEST_GUILESS_MAIN(TestDeadlineCalc)
#include "tst_deadline_calc.moc"
