// The urban and rural disability compensation screens, driven as a user
// drives them.
#include "common/Clock.h"
#include "common/ShowMessage.h"
#include "compensation/CompScreenTest.h"

#include <QTest>

namespace {
// Screen names handed to driver::OpenScreen and CreateScreen.
const QString kUrban = QStringLiteral("UrbanDisabilityCompForm");
const QString kRural = QStringLiteral("RuralDisabilityCompForm");

// The same shape as the death list, but with 伤残赔偿金 in place of the death amount and 计算残疾辅助器具 in
// place of the funeral allowance.
const QStringList kResultFields = {"伤残赔偿金",       "人员1的护理费", "人员2的护理费", "住院伙食补助", "误工费",
                                   "住宿费",           "扶养费孩子1",   "扶养费孩子2",   "扶养费孩子3",  "扶养费孩子4",
                                   "扶养费孩子5",      "扶养费孩子6",   "扶养费老人1",   "扶养费老人2",  "扶养费老人3",
                                   "扶养费老人4",      "扶养费合计",    "计算交通费",    "计算医疗费",   "计算营养费",
                                   "计算残疾辅助器具", "合计"};

// What activation puts in the lists, the grade list showing `grade`.
QVariantMap presetsWithGrade(const QString& grade)
{
    // The grade is laid over the shared presets because the urban screen preselects 一 while the
    // rural one leaves the grade empty. activationFillsTheLists_data checks both.
    QVariantMap presets = comp::ListPresets();
    presets.insert(QStringLiteral("伤残等级"), grade);
    return presets;
}

// Every result "0" but those given.
QVariantMap zerosBut(const QVariantMap& results)
{
    // Unlike the death screens there is no funeral allowance, so every field not given stays "0".
    // Inserted results replace those zeros.
    QVariantMap all = comp::Marked(kResultFields, QStringLiteral("0"));
    all.insert(results);
    return all;
}

// The worked example: urban victim, accident 2012-11-11, born 1988-8-8,
// grade three, two carers, two children and two elders.
const QVariantMap kExampleInputs = {
    {"事故发生日年", "2012"},  {"伤残等级", "三"},         {"最近三年日平均收入", "200"},
    {"误工天数", "90"},        {"护理人员1的工资", "100"}, {"人员1的护理天数", "30"},
    {"护理人员2的工资", "80"}, {"人员2的护理天数", "20"},  {"住院天数", "25"},
    {"住宿天数", "10"},        {"夫妻或单亲", "夫妻"},     {"孩子1年龄", "10"},
    {"孩子2年龄", "17.5"},     {"兄弟姐妹人数", "1"},      {"老人1年龄", "65"},
    {"老人2年龄", "80"},       {"交通费", "1000"},         {"医疗费", "50000"},
    {"营养费", "2000"},        {"残疾辅助器具", "3000"}};
const QVariantMap kExampleResults = zerosBut({{"伤残赔偿金", "526448"},
                                              {"人员1的护理费", "3000"},
                                              {"人员2的护理费", "1600"},
                                              {"住院伙食补助", "1250"},
                                              {"误工费", "18000"},
                                              {"住宿费", "500"},
                                              {"扶养费孩子1", "70348.8"},
                                              {"扶养费老人1", "131904"},
                                              {"扶养费老人2", "43968"},
                                              {"扶养费合计", "246220.8"},
                                              {"计算交通费", "1000"},
                                              {"计算医疗费", "50000"},
                                              {"计算营养费", "2000"},
                                              {"计算残疾辅助器具", "3000"},
                                              {"合计", "853018.8"}});

// Text appended after the urban 伤残赔偿金 value in print, whether computed or not. Rural lines carry
// no such note.
const QString kUrbanNote = QStringLiteral("元，为城镇居民人均可支配收入 * 年限 * 伤残等级系数");
} // namespace

class DisabilityCompScreensTest : public QObject {
    Q_OBJECT
private slots:
    // Every test here sees 2013-6-1 as today, except where accidentYearsReachBackTo2011 changes it
    // briefly. Clock::reset restores the real clock at the end.
    void initTestCase() { Clock::setToday(QDate(2013, 6, 1)); }
    void cleanupTestCase() { Clock::reset(); }

    void compute_data();
    void compute();
    void emptyDatePartStops_data();
    void emptyDatePartStops();
    void siblingsMinusOneStopsAtTheElders_data();
    void siblingsMinusOneStopsAtTheElders();
    void activationFillsTheLists_data();
    void activationFillsTheLists();
    void accidentYearsReachBackTo2011_data();
    void accidentYearsReachBackTo2011();
    void screensDiffer_data();
    void screensDiffer();
    void printsTwelveLines_data();
    void printsTwelveLines();
    void printingKeepsTheListChoices_data();
    void printingKeepsTheListChoices();
};

void DisabilityCompScreensTest::compute_data()
{
    comp::AddComputeColumns();

    QTest::newRow("urban worked example") << kUrban << kExampleInputs << kExampleResults << QStringList();
    // Presets only means grade 一 and accident year 2011, so 581460 is the full 2011 amount. With
    // no funeral allowance it is also 合计.
    QTest::newRow("urban presets only, 2011")
        << kUrban << QVariantMap() << zerosBut({{"伤残赔偿金", "581460"}, {"合计", "581460"}}) << QStringList();
    // Grade two scales by 0.9: 523314 = 581460 × 0.9. The rural row gives 238716 = 265240 × 0.9.
    QTest::newRow("urban presets, grade two")
        << kUrban << QVariantMap{{"伤残等级", "二"}} << zerosBut({{"伤残赔偿金", "523314"}, {"合计", "523314"}})
        << QStringList();
    QTest::newRow("rural presets, grade two")
        << kRural << QVariantMap{{"伤残等级", "二"}} << zerosBut({{"伤残赔偿金", "238716"}, {"合计", "238716"}})
        << QStringList();
    // The rural grade preset is empty, so with no inputs every result is 0 and no message is
    // expected.
    QTest::newRow("rural presets, empty grade") << kRural << QVariantMap() << zerosBut({}) << QStringList();
    // The grade scales the support as well: nothing is owed on the empty grade.
    QTest::newRow("rural child without a grade")
        << kRural << QVariantMap{{"孩子1年龄", "5"}, {"误工天数", "2"}, {"最近三年日平均收入", "100"}}
        << zerosBut({{"误工费", "200"}, {"合计", "200"}}) << QStringList();
    // The same traces as the urban example, with rural figures. 235776 is 294720 × 0.8, and the
    // support shares use 11078 a year, e.g. 35449.6 = 8 × 11078 / 2 × 0.8 and 66468 = 15 × 11078 /
    // 2 × 0.8.
    QTest::newRow("rural worked inputs") << kRural << kExampleInputs
                                         << zerosBut({{"伤残赔偿金", "235776"},
                                                      {"人员1的护理费", "3000"},
                                                      {"人员2的护理费", "1600"},
                                                      {"住院伙食补助", "1250"},
                                                      {"误工费", "18000"},
                                                      {"住宿费", "500"},
                                                      {"扶养费孩子1", "35449.6"},
                                                      {"扶养费老人1", "66468"},
                                                      {"扶养费老人2", "22156"},
                                                      {"扶养费合计", "124073.6"},
                                                      {"计算交通费", "1000"},
                                                      {"计算医疗费", "50000"},
                                                      {"计算营养费", "2000"},
                                                      {"计算残疾辅助器具", "3000"},
                                                      {"合计", "440199.6"}})
                                         << QStringList();
    // Aged 61 in 2011 gives 19 years: 552387 = 19 × 29073, where 29073 is 581460 / 20. At 74 the
    // amount is 6 years, 174438, and at 75 it is 5 years, 145365.
    QTest::newRow("aged 61 gets 19 years") << kUrban << QVariantMap{{"受害人生日年", "1950"}}
                                           << zerosBut({{"伤残赔偿金", "552387"}, {"合计", "552387"}}) << QStringList();
    QTest::newRow("aged 74 gets 6 years") << kUrban << QVariantMap{{"受害人生日年", "1937"}}
                                          << zerosBut({{"伤残赔偿金", "174438"}, {"合计", "174438"}}) << QStringList();
    QTest::newRow("aged 75 gets 5 years") << kUrban << QVariantMap{{"受害人生日年", "1936"}}
                                          << zerosBut({{"伤残赔偿金", "145365"}, {"合计", "145365"}}) << QStringList();
    // Born in the accident year, the victim gets a disability amount of 0, yet the other items are
    // computed: carer fee 300 = 100 × 3.
    QTest::newRow("born within the year, other items still computed")
        << kUrban
        << QVariantMap{{"受害人生日年", "2011"},
                       {"受害人生日月", "1"},
                       {"护理人员1的工资", "100"},
                       {"人员1的护理天数", "3"}}
        << zerosBut({{"人员1的护理费", "300"}, {"合计", "300"}}) << QStringList();
    // A birth after the accident does not stop the calculation: hospital food 200 = 4 days × 50.
    QTest::newRow("born after the accident") << kUrban << QVariantMap{{"受害人生日年", "2013"}, {"住院天数", "4"}}
                                             << zerosBut({{"住院伙食补助", "200"}, {"合计", "200"}}) << QStringList();
    // A child of 0.5 with a single parent is owed 395712 = 18 × 21984 in full, at grade 一's factor
    // of 1.
    QTest::newRow("child aged 0.5, single parent")
        << kUrban << QVariantMap{{"事故发生日年", "2012"}, {"夫妻或单亲", "单亲"}, {"孩子3年龄", "0.5"}}
        << zerosBut(
               {{"伤残赔偿金", "658060"}, {"扶养费孩子3", "395712"}, {"扶养费合计", "395712"}, {"合计", "1053772"}})
        << QStringList();
    // Ages 18 and 0 both give no support, so only the preset amount remains.
    QTest::newRow("children aged 18 and 0 get nothing")
        << kUrban << QVariantMap{{"孩子1年龄", "18"}, {"孩子2年龄", "0"}}
        << zerosBut({{"伤残赔偿金", "581460"}, {"合计", "581460"}}) << QStringList();
    // Two siblings make three sharers: an elder of 65 gets 109920 = 15 × 21984 / 3.
    QTest::newRow("two siblings share an elder by three")
        << kUrban << QVariantMap{{"事故发生日年", "2012"}, {"兄弟姐妹人数", "2"}, {"老人4年龄", "65"}}
        << zerosBut({{"伤残赔偿金", "658060"}, {"扶养费老人4", "109920"}, {"扶养费合计", "109920"}, {"合计", "767980"}})
        << QStringList();
    // Grade 十 gives 58146, a tenth of 581460. The costs show how typed text becomes a number:
    // "1,000" stops at the comma and reads 1, "abc" reads 0, "800元" reads 800, and " 2.50" reads
    // and shows as 2.5. 合计 58949.5 is these plus 58146.
    QTest::newRow("typed costs read as numbers") << kUrban
                                                 << QVariantMap{{"伤残等级", "十"},
                                                                {"交通费", "1,000"},
                                                                {"医疗费", "abc"},
                                                                {"营养费", "800元"},
                                                                {"残疾辅助器具", " 2.50"}}
                                                 << zerosBut({{"伤残赔偿金", "58146"},
                                                              {"计算交通费", "1"},
                                                              {"计算营养费", "800"},
                                                              {"计算残疾辅助器具", "2.5"},
                                                              {"合计", "58949.5"}})
                                                 << QStringList();
    // A year the table lacks: the user is told, the standard items are 0 and
    // the rest is computed.
    QTest::newRow("unknown accident year")
        << kUrban << QVariantMap{{"事故发生日年", "2013"}, {"住院天数", "10"},  {"住宿天数", "3"},
                                 {"孩子1年龄", "5"},       {"老人1年龄", "70"}, {"护理人员2的工资", "90"},
                                 {"人员2的护理天数", "2"}, {"医疗费", "700"}}
        << zerosBut({{"人员2的护理费", "180"}, {"计算医疗费", "700"}, {"合计", "880"}})
        << QStringList{QStringLiteral("请升级")};
}

void DisabilityCompScreensTest::compute()
{
    comp::CheckCompute();
}

void DisabilityCompScreensTest::emptyDatePartStops_data()
{
    // The rows cover every date part across the two screens. The accident message here reads
    // 请选择事故发生日., unlike the death screens' 请输入事故发生日.
    comp::AddEmptyDatePartColumns();
    QTest::newRow("urban birth year") << kUrban << "受害人生日年"
                                      << "请选择受害人生日.";
    QTest::newRow("urban birth month") << kUrban << "受害人生日月"
                                       << "请选择受害人生日.";
    QTest::newRow("rural birth day") << kRural << "受害人生日日"
                                     << "请选择受害人生日.";
    QTest::newRow("urban accident year") << kUrban << "事故发生日年"
                                         << "请选择事故发生日.";
    QTest::newRow("rural accident month") << kRural << "事故发生日月"
                                          << "请选择事故发生日.";
    QTest::newRow("urban accident day") << kUrban << "事故发生日日"
                                        << "请选择事故发生日.";
}

void DisabilityCompScreensTest::emptyDatePartStops()
{
    comp::CheckEmptyDatePartStops(kResultFields);
}

void DisabilityCompScreensTest::siblingsMinusOneStopsAtTheElders_data()
{
    // compensation and child1 are the only expected results that are neither the old mark nor 0.
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("compensation");
    QTest::addColumn<QString>("child1");
    // 358812 is 18 × 19934 for the child of 0.5 at grade 一 under 2011 urban figures. The rural
    // 181962 is 18 × 10109.
    QTest::newRow("urban") << kUrban << "581460"
                           << "358812";
    QTest::newRow("rural") << kRural << "265240"
                           << "181962";
}

// Each elder row divides by siblings + 1; -1 siblings cannot be divided by,
// so the calculation stops there: the fields before it are written, the
// elders, the totals and the costs keep what they showed.
void DisabilityCompScreensTest::siblingsMinusOneStopsAtTheElders()
{
    QFETCH(QString, screen);
    QFETCH(QString, compensation);
    QFETCH(QString, child1);
    // capture collects the messages the screen shows, which are compared once calculate has been
    // pressed.
    MessageCapture capture;
    auto form = driver::OpenScreen(screen);
    // Every result is first marked 旧, so the check can tell which fields the stopped calculation
    // wrote and which it left alone.
    comp::Enter(form.get(), comp::Marked(kResultFields, QStringLiteral("旧")));
    // Grade 一 keeps the factor at 1. 交通费 10 is typed so that its result keeping 旧 shows the costs
    // after the elders were never reached.
    comp::Enter(form.get(), {{"伤残等级", "一"},
                             {"孩子1年龄", "0.5"},
                             {"夫妻或单亲", "单亲"},
                             {"兄弟姐妹人数", "-1"},
                             {"老人1年龄", "65"},
                             {"交通费", "10"}});
    driver::Click(form.get(), QStringLiteral("计算按钮"));
    QCOMPARE(capture.messages(), QStringList{QStringLiteral("计算中止：“兄弟姐妹人数”不能为-1。")});
    // Expected: 旧 everywhere, then the fields written before the elders. The carer, food, lost
    // work and lodging fees and children 2 to 6 are 0; the compensation and child 1 carry their
    // row values.
    QVariantMap expected = comp::Marked(kResultFields, QStringLiteral("旧"));
    expected.insert(comp::Marked({"人员1的护理费", "人员2的护理费", "住院伙食补助", "误工费", "住宿费", "扶养费孩子2",
                                  "扶养费孩子3", "扶养费孩子4", "扶养费孩子5", "扶养费孩子6"},
                                 QStringLiteral("0")));
    expected.insert(QStringLiteral("伤残赔偿金"), compensation);
    expected.insert(QStringLiteral("扶养费孩子1"), child1);
    const QString wrong = comp::Mismatches(form.get(), expected);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void DisabilityCompScreensTest::activationFillsTheLists_data()
{
    QTest::addColumn<QString>("screen");
    // grades is the full expected item list; grade is the text activation leaves selected.
    QTest::addColumn<QStringList>("grades");
    QTest::addColumn<QString>("grade");
    const QStringList grades = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
    QTest::newRow("urban") << kUrban << grades << "一";
    // The rural list begins with an empty entry, which activation leaves selected. The urban list
    // begins at 一.
    QTest::newRow("rural") << kRural << (QStringList{QString()} + grades) << "";
}

void DisabilityCompScreensTest::activationFillsTheLists()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, grades);
    QFETCH(QString, grade);
    auto form = driver::OpenScreen(screen);
    QWidget* w = form.get();
    QCOMPARE(driver::Items(w, "伤残等级"), grades);
    comp::CheckActivatedLists(w, presetsWithGrade(grade));
}

void DisabilityCompScreensTest::accidentYearsReachBackTo2011_data()
{
    // today is set while the screen opens; years and preset are the expected accident-year items
    // and selection.
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QStringList>("years");
    QTest::addColumn<QString>("preset");
    // In 2011 the list also offers 2010. From 2012 on it counts down from today's year to 2011.
    QTest::newRow("in 2011") << QDate(2011, 3, 1) << QStringList{"2011", "2010"} << "2011";
    QTest::newRow("in 2012") << QDate(2012, 12, 31) << QStringList{"2012", "2011"} << "2011";
    QTest::newRow("in 2026") << QDate(2026, 1, 1) << comp::Numbers(2026, 2011) << "2011";
}

// Both years of the table stay selectable whatever today's year.
void DisabilityCompScreensTest::accidentYearsReachBackTo2011()
{
    QFETCH(QDate, today);
    QFETCH(QStringList, years);
    QFETCH(QString, preset);
    // The lists are filled from Clock when the screen opens, so today is set just before
    // OpenScreen. The date goes back to 2013-6-1 right after, so later tests keep the fixed date
    // even if a comparison below fails.
    Clock::setToday(today);
    auto form = driver::OpenScreen(kUrban);
    Clock::setToday(QDate(2013, 6, 1));
    QCOMPARE(driver::Items(form.get(), "事故发生日年"), years);
    QCOMPARE(driver::Text(form.get(), "事故发生日年"), preset);
    // The birth-year list counts down from the opening year to 1920.
    QCOMPARE(driver::Items(form.get(), "受害人生日年"), comp::Numbers(today.year(), 1920));
}

void DisabilityCompScreensTest::screensDiffer_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    // unitLabels is how many labels each of 年, 月 and 日 has: 2 on the urban screen, none on the
    // rural one.
    QTest::addColumn<int>("unitLabels");
    QTest::newRow("urban") << kUrban << "计算北京城镇伤残赔偿金额"
                           << "北京城镇伤残赔偿金额计算" << 2;
    QTest::newRow("rural") << kRural << "计算北京农村伤残赔偿金额"
                           << "北京农村伤残赔偿金额计算" << 0;
}

void DisabilityCompScreensTest::screensDiffer()
{
    QFETCH(QString, screen);
    QFETCH(QString, caption);
    QFETCH(QString, title);
    QFETCH(int, unitLabels);
    auto form = driver::OpenScreen(screen);
    QCOMPARE(form->windowTitle(), caption);
    QCOMPARE(driver::Text(form.get(), "标题"), title);
    for (const char* unit : {"年", "月", "日"})
        QCOMPARE(comp::LabelsWithText(form.get(), QString::fromUtf8(unit)), unitLabels);
    // Both screens carry exactly one label saying the sibling count excludes the victim.
    QCOMPARE(comp::LabelsWithText(form.get(), "兄弟姐妹人数不含自己"), 1);
}

void DisabilityCompScreensTest::printsTwelveLines_data()
{
    comp::AddPrintColumns();
    // Before computing, the urban screen still prints kUrbanNote after the empty amount; every
    // other line is empty.
    QTest::newRow("urban before computing") << kUrban << false
                                            << QStringList{"伤残赔偿金:" + kUrbanNote,
                                                           "误工费:",
                                                           "人员1的护理费:",
                                                           "人员2的护理费:",
                                                           "扶养费合计:",
                                                           "住院伙食补助:",
                                                           "住宿费:",
                                                           "交通费:",
                                                           "医疗费:",
                                                           "营养费:",
                                                           "残疾辅助器具:",
                                                           "合计:"};
    // The rural print names the aids line 残疾辅助器具费 where the urban print uses 残疾辅助器具, and it adds
    // no note.
    QTest::newRow("rural before computing")
        << kRural << false
        << QStringList{"伤残赔偿金:", "误工费:", "人员1的护理费:", "人员2的护理费:", "扶养费合计:",     "住院伙食补助:",
                       "住宿费:",     "交通费:", "医疗费:",        "营养费:",        "残疾辅助器具费:", "合计:"};
    QTest::newRow("urban worked example") << kUrban << true
                                          << QStringList{"伤残赔偿金:526448" + kUrbanNote,
                                                         "误工费:18000",
                                                         "人员1的护理费:3000",
                                                         "人员2的护理费:1600",
                                                         "扶养费合计:246220.8",
                                                         "住院伙食补助:1250",
                                                         "住宿费:500",
                                                         "交通费:1000",
                                                         "医疗费:50000",
                                                         "营养费:2000",
                                                         "残疾辅助器具:3000",
                                                         "合计:853018.8"};
    // These values match the rural worked inputs row of compute_data.
    QTest::newRow("rural worked inputs") << kRural << true << QStringList{"伤残赔偿金:235776",   "误工费:18000",
                                                                          "人员1的护理费:3000",  "人员2的护理费:1600",
                                                                          "扶养费合计:124073.6", "住院伙食补助:1250",
                                                                          "住宿费:500",          "交通费:1000",
                                                                          "医疗费:50000",        "营养费:2000",
                                                                          "残疾辅助器具费:3000", "合计:440199.6"};
}

void DisabilityCompScreensTest::printsTwelveLines()
{
    comp::CheckPrintedLines(kExampleInputs);
}

void DisabilityCompScreensTest::printingKeepsTheListChoices_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("grade");
    QTest::newRow("urban") << kUrban << "一";
    QTest::newRow("rural") << kRural << "";
}

// Closing the print screen runs activation again: the lists return to their
// presets, while what was typed and the results stay.
void DisabilityCompScreensTest::printingKeepsTheListChoices()
{
    QFETCH(QString, screen);
    QFETCH(QString, grade);
    // These choices differ from the presets, so their return to presetsWithGrade(grade) after
    // printing is visible.
    const QVariantMap otherChoices = {{"受害人生日年", "1990"}, {"受害人生日月", "2"}, {"受害人生日日", "3"},
                                      {"事故发生日月", "4"},    {"事故发生日日", "5"}, {"夫妻或单亲", "单亲"}};
    comp::CheckPrintingKeepsChoices(screen, kExampleInputs, otherChoices, presetsWithGrade(grade));
}

QTEST_MAIN(DisabilityCompScreensTest)
#include "tst_disability_comp_screens.moc"
