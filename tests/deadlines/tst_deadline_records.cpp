// The calculation record of the deadline and date-span screens, checked
// against what the screen shows: every result field as shown, the entries,
// the steps of the counting, each rest day passed over with the file its
// arrangement comes from, the arrangement of each year looked at, the
// articles; no money, so no total.
#include "common/Clock.h"
#include "deadlines/HolidayFile.h"
#include "frame/ToolForm.h"
#include "law/LawLibrary.h"
#include "support/ScreenDriver.h"
#include "support/StandardsFolders.h"

#include <QCheckBox>
#include <QDir>
#include <QTest>

using namespace driver;
using standards::Folder;
using standards::TestFolders;

namespace {
// Expected table rows and source lines end in this label, so it must match the built-in 2026
// source label character for character.
const QString kBuiltIn2026 = QStringLiteral("程序内置数据（国务院办公厅国办发明电〔2025〕7号）");
// Result fields of the deadline screen, in the order the record's results must list them; only
// 距今天数 ends in 天数, so it alone is given the unit 天 in the comparison.
const QStringList kDeadlineResults{"起算日", "自然届满日", "期间届满日", "顺延说明", "距今天数", "法律依据"};
// Result fields of the span screen in result order; all three end in 天数, so each is compared with
// the unit 天.
const QStringList kSpanResults{"相隔天数", "工作日天数", "休息日天数"};

// Inputs as "name=value": a list is chosen from, a check box ticked with "1",
// a field typed into, in the order given.
void Enter(QWidget* screen, const QStringList& inputs)
{
    // Inputs are applied in list order, which matters where one control depends on another, as 在押
    // is enabled only once a criminal 事由 is chosen.
    for (const QString& input : inputs) {
        // The split is at the first '=' only: "a=b=c" gives the name "a" and the value "b=c".
        const QString name = input.section(u'=', 0, 0);
        const QString value = input.section(u'=', 1);
        // The control's type decides how the value is entered; a check box is ticked for "1" and
        // unticked for any other value.
        QWidget* control = Child<QWidget>(screen, name);
        if (auto* box = qobject_cast<QCheckBox*>(control))
            box->setChecked(value == QLatin1String("1"));
        else if (qobject_cast<QComboBox*>(control))
            Choose(screen, name, value);
        else
            Type(screen, name, value);
    }
}

// "label=value|unit".
QStringList ItemTexts(const QList<calc::Item>& items)
{
    // An item without a unit still ends in "|", which is why expected items such as
    // "起算事件日=2026-09-11|" end that way.
    QStringList texts;
    for (const calc::Item& item : items)
        texts << item.label + u'=' + item.value + u'|' + item.unit;
    return texts;
}

QStringList StepLines(const calc::Record& record)
{
    // Steps with empty text add no line, so expected steps are matched only against worded lines.
    QStringList lines;
    for (const calc::Step& step : record.steps)
        if (!step.text.isEmpty())
            lines << step.text;
    return lines;
}

// The rows of the record's one table, cells joined by "|"; none without a table.
QStringList TableRows(const calc::Record& record)
{
    // Rows are gathered from every step that has a table, in step order; with no table the list is
    // empty and matches an empty expected table.
    QStringList rows;
    for (const calc::Step& step : record.steps)
        if (step.table)
            for (const QStringList& row : step.table->rows)
                rows << row.join(u'|');
    return rows;
}

QStringList Replaced(QStringList texts, const QString& userFile)
{
    // The user's file path is shown with native separators, so "{user}" is replaced the same way;
    // with no user file the placeholder becomes empty, which only affects rows that contain it.
    texts.replaceInStrings(QStringLiteral("{user}"), QDir::toNativeSeparators(userFile));
    return texts;
}
} // namespace

class DeadlineRecordsTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Today is fixed so every 距今天数 can be stated: 2026-09-28 − 2026-09-12 = 16.
        Clock::setToday(QDate(2026, 9, 12));
        TestFolders::clear();
        // Test mode points standard paths at test locations, away from the real user's folders.
        QStandardPaths::setTestModeEnabled(true);
        ForgetReportedHolidayProblems();
    }
    void cleanup()
    {
        // Restoring the clock and clearing the folders keeps one row's user holiday file from
        // reaching the next row.
        Clock::reset();
        TestFolders::clear();
    }

    void recordMatchesTheScreen_data()
    {
        // Items and steps only have to appear somewhere in the record; the table, sources and
        // notes must match exactly, and so must articles when given.
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QByteArray>("userHolidays"); // the user's own 法定节假日.csv, when not empty
        QTest::addColumn<QStringList>("items");       // inputs of the record, "label=value|unit"
        QTest::addColumn<QStringList>("steps");       // lines of the working, whole
        QTest::addColumn<QStringList>("table");       // the days table, "日期|星期|安排|来源"
        QTest::addColumn<QStringList>("sources");     // exactly ("{user}": the user's file)
        QTest::addColumn<QStringList>("articles");    // exactly, "民事诉讼法171"; empty: the screen's list
        QTest::addColumn<QStringList>("notes");
        const QString deadline = QStringLiteral("DeadlineForm");
        const QString span = QStringLiteral("DateSpanForm");
        const QString judgment = QStringLiteral("民事判决上诉期（15日，民事诉讼法第一百七十一条）");
        const QString retrial = QStringLiteral("申请再审期限（6个月，民事诉讼法第二百一十六条）");
        const QString criminal = QStringLiteral("刑事判决上诉期（10日，刑事诉讼法第二百三十条）");
        // Five rest days in a row, 2027-05-01 to 05-05, written as the user's file for a year the
        // built-in data does not cover.
        const QByteArray mayDay2027("日期,安排,节日\n2027-05-01,休息,劳动节\n2027-05-02,休息,劳动节\n"
                                    "2027-05-03,休息,劳动节\n2027-05-04,休息,劳动节\n2027-05-05,休息,劳动节\n");

        // 2026-09-11 + 15 days = 2026-09-26, a Saturday of the mid-autumn rest; 09-26 and 09-27
        // are passed over and become the two table rows, so the end moves to Monday 2026-09-28.
        QTest::newRow("moved off the mid-autumn holiday")
            << deadline << QStringList{"事由=" + judgment, "起算事件日=2026-09-11"} << QByteArray()
            << QStringList{"事由=" + judgment + "|", "期间长度=15|日", "起算事件日=2026-09-11|", "法定休假日顺延=是|"}
            << QStringList{"起算日 = 判决书送达之日2026-09-11的次日 = 2026-09-12（期间开始的当日不计入期间）",
                           "自然届满日 = 起算事件日2026-09-11 + 15日 = 2026-09-26（周六，中秋节休息）",
                           "期间届满日 = 2026-09-28（周一）", "距今天数 = 期间届满日2026-09-28 − 今天2026-09-12 = 16天"}
            << QStringList{"2026-09-26|周六|中秋节休息|" + kBuiltIn2026, "2026-09-27|周日|中秋节休息|" + kBuiltIn2026}
            << QStringList{"2026年法定节假日安排（" + kBuiltIn2026 + "）"}
            << QStringList{"民事诉讼法171", "民事诉讼法85"} << QStringList();
        // 2025-08-31 + 6 months reaches 2026-02-31, which does not exist, so the month's last day,
        // 2026-02-28, is taken; it is a working Saturday, so nothing is moved and the table is
        // empty.
        QTest::newRow("months end on the month's last day, a working Saturday")
            << deadline << QStringList{"事由=" + retrial, "起算事件日=2025-08-31"} << QByteArray()
            << QStringList{"期间长度=6|个月", "起算事件日=2025-08-31|"}
            << QStringList{"自然届满日 = 起算事件日2025-08-31 + 6个月 = 2026-02-28（周六，春节调休上班）"
                           "（到期月的对应日；没有对应日的，为该月的最后一日）",
                           "期间届满日 = 2026-02-28（周六，春节调休上班）"}
            << QStringList() << QStringList{"2026年法定节假日安排（" + kBuiltIn2026 + "）"}
            << QStringList{"民事诉讼法216", "民事诉讼法85", "民法典202"} << QStringList();
        // 10 days from 2026-09-16 end on Saturday 2026-09-26; with 在押 ticked the day stands even
        // though 法定休假日顺延 is still 是, so no days are passed over.
        QTest::newRow("in custody: not extended")
            << deadline << QStringList{"事由=" + criminal, "起算事件日=2026-09-16", "在押=1"} << QByteArray()
            << QStringList{"在押=是|", "法定休假日顺延=是|"}
            << QStringList{"期间届满日 = 2026-09-26（周六，中秋节休息）"} << QStringList()
            << QStringList{"2026年法定节假日安排（" + kBuiltIn2026 + "）"}
            << QStringList{"刑事诉讼法230", "刑事诉讼法105"} << QStringList();
        // 2027-04-21 + 10 days = 2027-05-01; the user's file makes 05-01 to 05-05 rest days, so
        // the end is Thursday 2027-05-06 and each row names the user's file.
        QTest::newRow("a year the firm entered itself")
            << deadline << QStringList{"事由=自定义期间", "期间长度=10", "期间单位=日", "起算事件日=2027-04-21"}
            << mayDay2027 << QStringList{"事由=自定义期间|", "期间长度=10|日"}
            << QStringList{"期间届满日 = 2027-05-06（周四）"}
            << QStringList{"2027-05-01|周六|劳动节休息|用户录入，标准数据文件 {user}",
                           "2027-05-02|周日|劳动节休息|用户录入，标准数据文件 {user}",
                           "2027-05-03|周一|劳动节休息|用户录入，标准数据文件 {user}",
                           "2027-05-04|周二|劳动节休息|用户录入，标准数据文件 {user}",
                           "2027-05-05|周三|劳动节休息|用户录入，标准数据文件 {user}"}
            << QStringList{"2027年法定节假日安排（用户录入，标准数据文件 {user}）"}
            << QStringList{"民法典201", "民法典203"} << QStringList();
        // With no user file, only the weekend 2027-05-01/02 is passed over, ending Monday
        // 2027-05-03; a note replaces any 2027 source.
        QTest::newRow("a year not entered: weekends only, said so")
            << deadline << QStringList{"事由=自定义期间", "期间长度=10", "期间单位=日", "起算事件日=2027-04-21"}
            << QByteArray() << QStringList{"期间长度=10|日"} << QStringList{"期间届满日 = 2027-05-03（周一）"}
            << QStringList{"2027-05-01|周六|周末休息|节假日安排未列入，按周六、周日休息",
                           "2027-05-02|周日|周末休息|节假日安排未列入，按周六、周日休息"}
            << QStringList() << QStringList{"民法典201", "民法典203"}
            << QStringList{"2027年节假日安排尚未录入，仅按周末计算"};

        // 13 days apart, 14 counted inclusive; the weekend days 10-03, 10-04, 10-10 and 10-11 give
        // 4, less the working Saturday 10-10, plus the weekday holidays 10-01, 02, 05, 06 and 07,
        // give 8 rest days and 6 working days.
        QTest::newRow("span over the National Day week")
            << span << QStringList{"开始日期=2026-09-28", "结束日期=2026-10-11"} << QByteArray()
            << QStringList{"开始日期=2026-09-28|", "结束日期=2026-10-11|"}
            << QStringList{"相隔天数 = 结束日期2026-10-11 − 开始日期2026-09-28 = 13天",
                           "工作日和休息日按2026-09-28至2026-10-11计数，含开始、结束两日，共14天",
                           "休息日天数 = 周六、周日4天 − 其中调休上班1天 + 周一至周五放假5天 = 8天",
                           "工作日天数 = 14天 − 休息日8天 = 6天"}
            << QStringList{"2026-10-01|周四|国庆节休息|" + kBuiltIn2026,
                           "2026-10-02|周五|国庆节休息|" + kBuiltIn2026,
                           "2026-10-03|周六|国庆节休息|" + kBuiltIn2026,
                           "2026-10-04|周日|国庆节休息|" + kBuiltIn2026,
                           "2026-10-05|周一|国庆节休息|" + kBuiltIn2026,
                           "2026-10-06|周二|国庆节休息|" + kBuiltIn2026,
                           "2026-10-07|周三|国庆节休息|" + kBuiltIn2026,
                           "2026-10-10|周六|国庆节调休上班|" + kBuiltIn2026}
            << QStringList{"2026年法定节假日安排（" + kBuiltIn2026 + "）"} << QStringList() << QStringList();
        // A start after the end gives −13, but days are counted from the earlier date; 2027 has no
        // arrangement, so only its two weekends count, a note says so, and only the 2026 source is
        // listed.
        QTest::newRow("span backwards into a year not entered")
            << span << QStringList{"开始日期=2027-01-10", "结束日期=2026-12-28"} << QByteArray()
            << QStringList{"开始日期=2027-01-10|", "结束日期=2026-12-28|"}
            << QStringList{"相隔天数 = 结束日期2026-12-28 − 开始日期2027-01-10 = -13天",
                           "工作日和休息日按2026-12-28至2027-01-10计数，含开始、结束两日，共14天",
                           "休息日天数 = 周六、周日4天 − 其中调休上班0天 + 周一至周五放假0天 = 4天"}
            << QStringList() << QStringList{"2026年法定节假日安排（" + kBuiltIn2026 + "）"} << QStringList()
            << QStringList{"2027年节假日安排尚未录入，仅按周末计算"};
    }

    void recordMatchesTheScreen()
    {
        QFETCH(QString, screen);
        QFETCH(QStringList, inputs);
        QFETCH(QByteArray, userHolidays);
        QFETCH(QStringList, items);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, table);
        QFETCH(QStringList, sources);
        QFETCH(QStringList, articles);
        QFETCH(QStringList, notes);
        // The file is written only for rows that supply bytes; its path fills "{user}" in the
        // expected rows and sources.
        const QString userFile =
            userHolidays.isEmpty() ? QString() : TestFolders::write(Folder::User, kHolidayFileName, userHolidays);

        const auto form = OpenScreen(screen);
        QVERIFY(form);
        Enter(form.get(), inputs);
        Click(form.get(), QStringLiteral("计算按钮"));
        // The record is read after the calculate click, so it reflects the inputs just entered.
        const calc::Record& record = static_cast<ToolForm*>(form.get())->calculationRecord();
        QVERIFY(!record.empty());
        QCOMPARE(record.screenCaption, form->windowTitle());
        QVERIFY(!record.total); // no money

        // Every result field, as shown; counts of days in 天.
        QStringList shown;
        // The expected results are built from the texts the screen shows, so the record must equal
        // the display field by field, in the fixed order.
        for (const QString& name : screen == QLatin1String("DeadlineForm") ? kDeadlineResults : kSpanResults)
            shown << name + u'=' + Text(form.get(), name) + u'|' +
                         (name.endsWith(QStringLiteral("天数")) ? QStringLiteral("天") : QString());
        QCOMPARE(ItemTexts(record.results), shown);

        const QStringList recordItems = ItemTexts(record.inputs);
        // On failure the message shows the missing item, then every item the record has.
        for (const QString& item : items)
            QVERIFY2(recordItems.contains(item), qPrintable(item + "\n---\n" + recordItems.join(u'\n')));
        const QStringList lines = StepLines(record);
        for (const QString& line : steps)
            QVERIFY2(lines.contains(line), qPrintable(line + "\n---\n" + lines.join(u'\n')));
        // The 顺延说明 text shown on the deadline screen must also appear verbatim as one step line.
        if (screen == QLatin1String("DeadlineForm"))
            QVERIFY(lines.contains(Text(form.get(), QStringLiteral("顺延说明"))));
        QCOMPARE(TableRows(record), Replaced(table, userFile));
        QCOMPARE(record.sources, Replaced(sources, userFile));
        QCOMPARE(record.notes, notes);

        QStringList applied;
        // Each article must resolve in the law library, and a failure names its citation; the key
        // and number then form texts such as "民事诉讼法171".
        for (const law::ArticleRef& ref : record.articles) {
            QVERIFY2(law::Resolve(ref), qPrintable(law::RefCitation(ref)));
            applied << QString::fromUtf8(ref.key) + QString::number(ref.number);
        }
        // Rows without expected articles only require the record to name at least one.
        if (!articles.isEmpty())
            QCOMPARE(applied, articles);
        else
            QVERIFY(!applied.isEmpty()); // the screen's own list
    }
};

QTEST_MAIN(DeadlineRecordsTest)
#include "tst_deadline_records.moc"
