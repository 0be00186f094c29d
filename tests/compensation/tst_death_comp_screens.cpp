// The urban and rural death compensation screens, driven as a user drives
// them.
#include "common/Clock.h"
#include "common/ShowMessage.h"
#include "compensation/CompScreenTest.h"

#include <QTest>

namespace {
// Screen names handed to driver::OpenScreen and CreateScreen. Every data row begins with one of
// them.
const QString kUrban = QStringLiteral("UrbanDeathCompForm");
const QString kRural = QStringLiteral("RuralDeathCompForm");

// Every result field of the death screens. comp::Marked turns this list into a map for zerosBut,
// and the list is also handed to comp::CheckEmptyDatePartStops.
const QStringList kResultFields = {"死亡赔偿金",  "人员1的护理费", "人员2的护理费", "住院伙食补助", "误工费",
                                   "住宿费",      "扶养费孩子1",   "扶养费孩子2",   "扶养费孩子3",  "扶养费孩子4",
                                   "扶养费孩子5", "扶养费孩子6",   "扶养费老人1",   "扶养费老人2",  "扶养费老人3",
                                   "扶养费老人4", "扶养费合计",    "计算交通费",    "计算医疗费",   "计算营养费",
                                   "丧葬费",      "合计"};

// Every result "0" but the funeral allowance and those given.
QVariantMap zerosBut(const QVariantMap& results)
{
    // Each row starts from every field at "0", so it only has to name what differs. The funeral
    // allowance goes in next because it is 25206 in every row whose accident year is known. Values
    // from `results` are inserted last and replace both; the unknown-year row uses this to set 丧葬费
    // back to "0".
    QVariantMap all = comp::Marked(kResultFields, QStringLiteral("0"));
    all.insert(QStringLiteral("丧葬费"), QStringLiteral("25206"));
    all.insert(results);
    return all;
}

// The worked example: urban victim born 1950-6-1, accident 2012-6-1.
const QVariantMap kExampleInputs = {{"受害人生日年", "1950"},
                                    {"受害人生日月", "6"},
                                    {"受害人生日日", "1"},
                                    {"事故发生日年", "2012"},
                                    {"事故发生日月", "6"},
                                    {"事故发生日日", "1"},
                                    {"护理人员1的工资", "100"},
                                    {"人员1的护理天数", "10"},
                                    {"住院天数", "10"},
                                    {"误工天数", "20"},
                                    {"最近三年日平均收入", "150"},
                                    {"住宿天数", "4"},
                                    {"夫妻或单亲", "夫妻"},
                                    {"孩子1年龄", "5"},
                                    {"孩子2年龄", "12"},
                                    {"兄弟姐妹人数", "2"},
                                    {"老人1年龄", "85"},
                                    {"老人2年龄", "70"},
                                    {"交通费", "800"},
                                    {"医疗费", "30000"},
                                    {"营养费", "500"}};
// Carer fee 1000 is 100 × 10 days, lost work 3000 is 20 days × 150, and lodging 200 and food 500
// are 4 and 10 days at 50. The death amount 592254 is 18 × 32903, where 32903 is 658060 / 20 for
// 2012, and 18 is 20 − (62 − 60) for a victim aged 62. The support total 318768 is the four shares
// summed. 合计 972228 adds every line, the 25206 funeral allowance included.
const QVariantMap kExampleResults = zerosBut({{"死亡赔偿金", "592254"},
                                              {"人员1的护理费", "1000"},
                                              {"住院伙食补助", "500"},
                                              {"误工费", "3000"},
                                              {"住宿费", "200"},
                                              {"扶养费孩子1", "142896"},
                                              {"扶养费孩子2", "65952"},
                                              {"扶养费老人1", "36640"},
                                              {"扶养费老人2", "73280"},
                                              {"扶养费合计", "318768"},
                                              {"计算交通费", "800"},
                                              {"计算医疗费", "30000"},
                                              {"计算营养费", "500"},
                                              {"合计", "972228"}});
// The lines in print order. 交通费, 医疗费 and 营养费 print the computed values under the typed names. The
// second carer's fee prints even when it is 0.
const QStringList kExampleLines = {"死亡赔偿金:592254", "误工费:3000",      "人员1的护理费:1000", "人员2的护理费:0",
                                   "扶养费合计:318768", "住院伙食补助:500", "住宿费:200",         "交通费:800",
                                   "医疗费:30000",      "营养费:500",       "丧葬费:25206",       "合计:972228"};
} // namespace

class DeathCompScreensTest : public QObject {
    Q_OBJECT
private slots:
    // Every test in this class sees 2013-6-1 as today, so date lists and ages do not move with the
    // real date. cleanupTestCase restores the real clock through Clock::reset.
    void initTestCase() { Clock::setToday(QDate(2013, 6, 1)); }
    void cleanupTestCase() { Clock::reset(); }

    void compute_data();
    void compute();
    void emptyDatePartStops_data();
    void emptyDatePartStops();
    void activationFillsTheLists_data();
    void activationFillsTheLists();
    void monthsBelongToTheScreen();
    void printsTwelveLines_data();
    void printsTwelveLines();
    void printingKeepsTheListChoices_data();
    void printingKeepsTheListChoices();
};

void DeathCompScreensTest::compute_data()
{
    // Each row gives a screen, the inputs to enter, every expected result and the messages
    // expected while computing, in that column order.
    comp::AddComputeColumns();

    QTest::newRow("urban worked example") << kUrban << kExampleInputs << kExampleResults << QStringList();
    // With no inputs only the activation presets apply, accident year 2011 among them. 606666 is
    // 581460 plus the 25206 funeral allowance.
    QTest::newRow("urban presets only, 2011")
        << kUrban << QVariantMap() << zerosBut({{"死亡赔偿金", "581460"}, {"合计", "606666"}}) << QStringList();
    QTest::newRow("rural presets only, 2011")
        << kRural << QVariantMap() << zerosBut({{"死亡赔偿金", "265240"}, {"合计", "290446"}}) << QStringList();
    // The children's shares add up to 1055232; their total is capped at
    // 20 years of consumption while each share stays as computed.
    QTest::newRow("urban 2012 ceiling") << kUrban
                                        << QVariantMap{{"事故发生日年", "2012"},
                                                       {"夫妻或单亲", "单亲"},
                                                       {"孩子1年龄", "1"},
                                                       {"孩子2年龄", "2"},
                                                       {"孩子3年龄", "3"}}
                                        << zerosBut({{"死亡赔偿金", "658060"},
                                                     {"扶养费孩子1", "373728"},
                                                     {"扶养费孩子2", "351744"},
                                                     {"扶养费孩子3", "329760"},
                                                     {"扶养费合计", "439680"},
                                                     {"合计", "1122946"}})
                                        << QStringList();
    // A single child of 10 at the 2012 accident gets 87936, half of 8 × 21984. 21984 is the 2012
    // cap 439680 divided by 20 years, so this share stays well under the cap.
    QTest::newRow("urban 2012 below the ceiling")
        << kUrban << QVariantMap{{"事故发生日年", "2012"}, {"孩子6年龄", "10"}}
        << zerosBut({{"死亡赔偿金", "658060"}, {"扶养费孩子6", "87936"}, {"扶养费合计", "87936"}, {"合计", "771202"}})
        << QStringList();
    // The same three children under 2011 rural figures. Each share is years to 18 times 10109
    // (202180 / 20), e.g. 171853 = 17 × 10109, and the total stops at 202180.
    QTest::newRow("rural 2011 ceiling")
        << kRural << QVariantMap{{"夫妻或单亲", "单亲"}, {"孩子1年龄", "1"}, {"孩子2年龄", "2"}, {"孩子3年龄", "3"}}
        << zerosBut({{"死亡赔偿金", "265240"},
                     {"扶养费孩子1", "171853"},
                     {"扶养费孩子2", "161744"},
                     {"扶养费孩子3", "151635"},
                     {"扶养费合计", "202180"},
                     {"合计", "492626"}})
        << QStringList();
    // Born 1939, the victim is 72 in the preset 2011 accident year, so 106096 is 8 years of 13262
    // (265240 / 20).
    QTest::newRow("rural 2011 aged 72") << kRural << QVariantMap{{"受害人生日年", "1939"}}
                                        << zerosBut({{"死亡赔偿金", "106096"}, {"合计", "131302"}}) << QStringList();
    // A victim born in the accident year gets no death amount, yet 合计 still carries the 25206
    // funeral allowance.
    QTest::newRow("born within the year, funeral still paid")
        << kUrban << QVariantMap{{"受害人生日年", "2011"}, {"受害人生日月", "1"}} << zerosBut({{"合计", "25206"}})
        << QStringList();
    // A birth after the accident zeroes the death amount without stopping the calculation. Lost
    // work 300 (3 days × 100) plus the funeral allowance gives 25506.
    QTest::newRow("born after the accident")
        << kRural << QVariantMap{{"受害人生日年", "2013"}, {"误工天数", "3"}, {"最近三年日平均收入", "100"}}
        << zerosBut({{"误工费", "300"}, {"合计", "25506"}}) << QStringList();
    // With one parent, the child of 17.5 gets 10992, half a year of 21984 unhalved. The child of
    // 18 gets nothing.
    QTest::newRow("child 17.5 single parent, child 18")
        << kUrban
        << QVariantMap{{"事故发生日年", "2012"}, {"夫妻或单亲", "单亲"}, {"孩子1年龄", "17.5"}, {"孩子2年龄", "18"}}
        << zerosBut({{"死亡赔偿金", "658060"}, {"扶养费孩子1", "10992"}, {"扶养费合计", "10992"}, {"合计", "694258"}})
        << QStringList();
    // With no sibling count entered, the elder of 18 takes 20 full years, 439680 = 20 × 21984. The
    // elder of 74.5 gets 109920 = 5 × 21984. The two shares add to 549600, but the total stays at
    // the 439680 cap.
    QTest::newRow("elders aged 18 and 74.5")
        << kUrban << QVariantMap{{"事故发生日年", "2012"}, {"老人1年龄", "18"}, {"老人2年龄", "74.5"}}
        << zerosBut({{"死亡赔偿金", "658060"},
                     {"扶养费老人1", "439680"},
                     {"扶养费老人2", "109920"},
                     {"扶养费合计", "439680"},
                     {"合计", "1122946"}})
        << QStringList();
    // A count of -1 siblings leaves no one to divide by: the elder rows are 0
    // and the calculation goes on.
    QTest::newRow("siblings -1")
        << kUrban << QVariantMap{{"兄弟姐妹人数", "-1"}, {"老人1年龄", "65"}, {"孩子1年龄", "10"}, {"营养费", "100"}}
        << zerosBut({{"死亡赔偿金", "581460"},
                     {"扶养费孩子1", "79736"},
                     {"扶养费合计", "79736"},
                     {"计算营养费", "100"},
                     {"合计", "686502"}})
        << QStringList();
    // Accident year 2013 is outside the tables, so 请升级 is the expected message. The funeral
    // allowance, child support, hospital food and lodging all come out 0, while typed items are
    // still computed: carer fee 300 = 60 × 5, and "1,500" reads as 1, giving 合计 301.
    QTest::newRow("unknown accident year")
        << kRural
        << QVariantMap{{"事故发生日年", "2013"},  {"孩子1年龄", "5"},       {"住院天数", "2"},  {"住宿天数", "2"},
                       {"护理人员1的工资", "60"}, {"人员1的护理天数", "5"}, {"交通费", "1,500"}}
        << zerosBut({{"丧葬费", "0"}, {"人员1的护理费", "300"}, {"计算交通费", "1"}, {"合计", "301"}})
        << QStringList{QStringLiteral("请升级")};
}

void DeathCompScreensTest::compute()
{
    comp::CheckCompute();
}

void DeathCompScreensTest::emptyDatePartStops_data()
{
    // Rows give the screen, the date list left empty, and the one message expected. The death
    // screens word the accident message 请输入事故发生日., while the disability screens use 请选择事故发生日.
    comp::AddEmptyDatePartColumns();
    QTest::newRow("urban birth year") << kUrban << "受害人生日年"
                                      << "请选择受害人生日.";
    QTest::newRow("rural birth month") << kRural << "受害人生日月"
                                       << "请选择受害人生日.";
    QTest::newRow("urban birth day") << kUrban << "受害人生日日"
                                     << "请选择受害人生日.";
    QTest::newRow("rural accident year") << kRural << "事故发生日年"
                                         << "请输入事故发生日.";
    QTest::newRow("urban accident month") << kUrban << "事故发生日月"
                                          << "请输入事故发生日.";
    QTest::newRow("rural accident day") << kRural << "事故发生日日"
                                        << "请输入事故发生日.";
}

void DeathCompScreensTest::emptyDatePartStops()
{
    comp::CheckEmptyDatePartStops(kResultFields);
}

void DeathCompScreensTest::activationFillsTheLists_data()
{
    // caption is compared with the window title, title with the text of the 标题 widget.
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    QTest::newRow("urban") << kUrban << "计算北京城镇死亡赔偿金额"
                           << "北京城镇死亡赔偿金额计算";
    QTest::newRow("rural") << kRural << "计算北京农村死亡赔偿金额"
                           << "计算北京农村死亡赔偿金额";
}

void DeathCompScreensTest::activationFillsTheLists()
{
    QFETCH(QString, screen);
    QFETCH(QString, caption);
    QFETCH(QString, title);
    // form owns the screen; w only borrows it and must not outlive form.
    auto form = driver::OpenScreen(screen);
    QWidget* w = form.get();
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(driver::Text(w, "标题"), title);
    // Neither the grade list nor the aids field exists on the death screens, so both lookups must
    // come back null.
    QVERIFY(!w->findChild<QComboBox*>("伤残等级"));
    QVERIFY(!w->findChild<QWidget*>("残疾辅助器具"));
    // Each of 年, 月 and 日 is expected on exactly two labels, matching the birth and accident dates.
    for (const char* unit : {"年", "月", "日"})
        QCOMPARE(comp::LabelsWithText(w, QString::fromUtf8(unit)), 2);
    // After activation the lists must show the shared presets from comp::ListPresets.
    comp::CheckActivatedLists(w, comp::ListPresets());
}

// The month lists are part of the screen, there before any activation.
void DeathCompScreensTest::monthsBelongToTheScreen()
{
    // CreateScreen builds the form without OpenScreen's activation. The months 1 to 12 are already
    // present, while the birth-year list is still empty.
    for (const QString& screen : {kUrban, kRural}) {
        std::unique_ptr<QWidget> form(CreateScreen(screen));
        QCOMPARE(driver::Items(form.get(), "受害人生日月"), comp::Numbers(1, 12));
        QCOMPARE(driver::Items(form.get(), "事故发生日月"), comp::Numbers(1, 12));
        QCOMPARE(driver::Items(form.get(), "受害人生日年"), QStringList());
    }
}

void DeathCompScreensTest::printsTwelveLines_data()
{
    // Rows give the screen, whether to compute before printing, and the twelve expected lines.
    comp::AddPrintColumns();
    // Before computing, each label prints with nothing after the colon.
    const QStringList empty = {
        "死亡赔偿金:", "误工费:", "人员1的护理费:", "人员2的护理费:", "扶养费合计:", "住院伙食补助:",
        "住宿费:",     "交通费:", "医疗费:",        "营养费:",        "丧葬费:",     "合计:"};
    QTest::newRow("urban before computing") << kUrban << false << empty;
    QTest::newRow("rural before computing") << kRural << false << empty;
    QTest::newRow("urban worked example") << kUrban << true << kExampleLines;
    // Same inputs on the rural screen: only the death amount, the support total and 合计 differ from
    // the urban lines. 265248 is 18 years of 14736.
    QStringList rural = {"死亡赔偿金:265248", "误工费:3000",      "人员1的护理费:1000", "人员2的护理费:0",
                         "扶养费合计:160631", "住院伙食补助:500", "住宿费:200",         "交通费:800",
                         "医疗费:30000",      "营养费:500",       "丧葬费:25206",       "合计:487085"};
    QTest::newRow("rural worked inputs") << kRural << true << rural;
}

void DeathCompScreensTest::printsTwelveLines()
{
    comp::CheckPrintedLines(kExampleInputs);
}

void DeathCompScreensTest::printingKeepsTheListChoices_data()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("urban") << kUrban;
    QTest::newRow("rural") << kRural;
}

// Closing the print screen runs activation again: dates and family status
// return to their presets, while what was typed and the results stay.
void DeathCompScreensTest::printingKeepsTheListChoices()
{
    QFETCH(QString, screen);
    // The death screens pass no extra list choices, and the lists are expected back at
    // comp::ListPresets after printing.
    comp::CheckPrintingKeepsChoices(screen, kExampleInputs, {}, comp::ListPresets());
}

QTEST_MAIN(DeathCompScreensTest)
#include "tst_death_comp_screens.moc"
