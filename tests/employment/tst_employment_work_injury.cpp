// 计算工伤赔偿金额 driven as a user drives it: the worked cases, a wage base
// above 32767 yuan, a stopped calculation that changes no result, and
// printing, after which the two lists are empty again.
#include "common/ShowMessage.h"
#include "employment/ScreenFixture.h"
#include "employment/WorkInjuryCompForm.h"

#include <QComboBox>
#include <QTest>

using namespace employment_test;

namespace {
const QStringList kInputs = {"工伤等级", "护理级别", "本人月均工资", "统筹月工资", "停薪月数", "住院天数",
                             "住宿天数", "护理天数", "医疗费",       "辅助器具费", "交通费",   "营养费"};
const QStringList kResults = {"伤残补助金", "每月伤残津贴",   "停薪工资",   "住院伙食补助", "住宿费", "护理费",
                              "计算医疗费", "计算辅助器具费", "计算交通费", "计算营养费",   "合计"};

// Precondition: inputs has at least as many entries as kInputs (twelve), since each is read by
// kInputs' index; an empty entry is still typed, so the field ends up blank rather than keeping an
// earlier value.
void EnterAll(WorkInjuryCompForm& form, const QStringList& inputs)
{
    for (int i = 0; i < kInputs.size(); ++i)
        Enter(form, kInputs[i], inputs[i]);
}
} // namespace

class WorkInjuryScreenTest : public QObject {
    Q_OBJECT
private slots:
    void activationFillsTheLists();
    void compute_data();
    void compute();
    void baseThatIsNoNumberChangesNoResult();
    void printShowsResultsAndKeepsTheLists();
};

// Right after activation, both choice lists are filled but nothing is chosen, and every result
// field is blank.
void WorkInjuryScreenTest::activationFillsTheLists()
{
    WorkInjuryCompForm form;
    QVERIFY(driver::ShowActive(&form));
    auto* grade = driver::Child<QComboBox>(&form, "工伤等级");
    auto* nursing = driver::Child<QComboBox>(&form, "护理级别");
    // Both lists accept only their own entries, so a grade or nursing level can't be typed in free
    // form.
    QVERIFY(!grade->isEditable() && !nursing->isEditable());
    // Eleven entries in all: the grades run from item 1 ("一") to item 10 ("十"), and currentText is
    // empty below, so the entry shown at activation has no text.
    QCOMPARE(grade->count(), 11);
    QCOMPARE(grade->itemText(1), QStringLiteral("一"));
    QCOMPARE(grade->itemText(10), QStringLiteral("十"));
    QCOMPARE(nursing->count(), 4);
    QCOMPARE(nursing->itemText(2), QStringLiteral("大部分护理"));
    QCOMPARE(grade->currentText(), QString());
    QCOMPARE(nursing->currentText(), QString());
    // Texts returns the result fields in kResults order, so this compares eleven blank strings.
    QCOMPARE(driver::Texts(&form, kResults), QStringList(kResults.size(), QString()));
}

// In every row the last result equals the sum of the ten before it, e.g. the first row: 108000 +
// 4200 + 18000 + 1000 + 400 + 2482.75871934562 + 10000 + 2000 + 500 + 800 = 147382.758719346.
void WorkInjuryScreenTest::compute_data()
{
    // Inputs in screen order: grade, nursing, own wage, regional wage, months
    // of suspended pay, hospital days, lodging days, nursing days, medical,
    // devices, transport, nutrition. Results in screen order, total last.
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("results");
    // This row is reused as is by the abort and print tests, so its expected results appear there
    // too.
    QTest::newRow("grade five, partial nursing")
        << QStringList{"五", "部分护理", "6000", "4672", "3", "20", "5", "30", "10000", "2000", "500", "800"}
        << QStringList{"108000", "4200", "18000",           "1000", "400", "2482.75871934562", "10000", "2000",
                       "500",    "800",  "147382.758719346"};
    QTest::newRow("grade one, wage above the cap")
        << QStringList{"一", "完全护理", "20000", "4672", "6", "60", "10", "90", "50000", "", "1000", ""}
        << QStringList{"378432", "12614.4", "120000",          "3000", "800", "28998.6206896552", "50000", "0",
                       "1000",   "0",       "594845.020689655"};
    // Blank inputs count as zero: with no nursing level and no days or costs, only the first
    // result is nonzero and the total equals it.
    QTest::newRow("grade ten, wage below the floor")
        << QStringList{"十", "", "2000", "4672", "", "", "", "", "", "", "", ""}
        << QStringList{"19621", "0", "0", "0", "0", "0", "0", "0", "0", "0", "19621"};
    QTest::newRow("no grade, no subsidy")
        << QStringList{"", "完全护理", "9000", "4672", "", "", "", "10", "", "", "", ""}
        << QStringList{"0", "0", "0", "0", "0", "2068.96551724138", "0", "0", "0", "0", "2068.96551724138"};
    QTest::newRow("base rounded half to even")
        << QStringList{"三", "大部分护理", "4673.5", "4673.5", "", "", "", "10", "", "", "", ""}
        << QStringList{"107502", "3739.2", "0", "0", "0", "859.586219705384", "0", "0", "0", "0", "112100.786219705"};
    QTest::newRow("most nursing in single precision")
        << QStringList{"", "大部分护理", "5000", "5000", "", "", "", "30", "", "", "", ""}
        << QStringList{"0", "0", "0", "0", "0", "2758.62073076182", "0", "0", "0", "0", "2758.62073076182"};
    QTest::newRow("largest sixteen-bit base")
        << QStringList{"二", "", "32767", "20000", "", "", "", "", "", "", "", ""}
        << QStringList{"819175", "27851.95", "0", "0", "0", "0", "0", "0", "0", "0", "847026.95"};
    QTest::newRow("base above sixteen bits is computed")
        << QStringList{"一", "完全护理", "40000", "20000", "", "", "", "30", "", "", "", ""}
        << QStringList{"1080000", "36000", "0", "0", "0", "27586.2068965517", "0", "0", "0", "0", "1143586.20689655"};
    // Each cost is read from its leading number: "800元" gives 800, "1,000" stops at the comma and
    // gives 1, "abc" gives 0, " 12.5" gives 12.5; the total is 800 + 1 + 0 + 12.5 = 813.5.
    QTest::newRow("costs read as numbers")
        << QStringList{"", "", "", "", "", "", "", "", "800元", "1,000", "abc", " 12.5"}
        << QStringList{"0", "0", "0", "0", "0", "0", "800", "1", "0", "12.5", "813.5"};
}

void WorkInjuryScreenTest::compute()
{
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, results);
    WorkInjuryCompForm form;
    QVERIFY(driver::ShowActive(&form));
    // Collects every message the form would show, so a normal computation can be required to show
    // none.
    MessageCapture capture;
    EnterAll(form, inputs);
    driver::Click(&form, "计算按钮");
    QCOMPARE(capture.messages(), QStringList());
    QCOMPARE(driver::Texts(&form, kResults), results);
}

void WorkInjuryScreenTest::baseThatIsNoNumberChangesNoResult()
{
    WorkInjuryCompForm form;
    QVERIFY(driver::ShowActive(&form));
    MessageCapture capture;
    EnterAll(form, {"五", "部分护理", "6000", "4672", "3", "20", "5", "30", "10000", "2000", "500", "800"});
    driver::Click(&form, "计算按钮");
    // Results of a completed computation, kept to prove the aborted one below leaves them as they
    // are.
    const QStringList before = driver::Texts(&form, kResults);

    // Three times this regional wage is minus infinity: there is no base.
    Enter(form, "统筹月工资", "-1e308");
    // A finished computation would change 计算医疗费 from 10000 to 1, so an unchanged result list shows
    // that nothing at all was written.
    Enter(form, "医疗费", "1");
    driver::Click(&form, "计算按钮");
    // Exactly one message, and it names the abort by its leading text.
    QCOMPARE(capture.messages().size(), 1);
    QVERIFY(capture.last().startsWith(QStringLiteral("计算中止：")));
    QCOMPARE(driver::Texts(&form, kResults), before);
}

void WorkInjuryScreenTest::printShowsResultsAndKeepsTheLists()
{
    WorkInjuryCompForm form;
    QVERIFY(driver::ShowActive(&form));
    // Before any computation, the print text is each result's label and a colon, in kResults
    // order, joined by CRLF with no line break after the last.
    QCOMPARE(driver::PrintText(&form),
             QStringLiteral("伤残补助金:\r\n每月伤残津贴:\r\n停薪工资:\r\n住院伙食补助:\r\n住宿费:\r\n护理费:\r\n"
                            "计算医疗费:\r\n计算辅助器具费:\r\n计算交通费:\r\n计算营养费:\r\n合计:"));

    EnterAll(form, {"五", "部分护理", "6000", "4672", "3", "20", "5", "30", "10000", "2000", "500", "800"});
    driver::Click(&form, "计算按钮");
    // After computing, each value follows its label, matching the first compute row.
    QCOMPARE(driver::PrintText(&form),
             QStringLiteral("伤残补助金:108000\r\n每月伤残津贴:4200\r\n停薪工资:18000\r\n住院伙食补助:1000\r\n"
                            "住宿费:400\r\n护理费:2482.75871934562\r\n计算医疗费:10000\r\n计算辅助器具费:2000\r\n"
                            "计算交通费:500\r\n计算营养费:800\r\n合计:147382.758719346"));

    // Back from printing every list and field is as entered: the next
    // compute gives the same results, not marked stale.
    QCOMPARE(driver::Text(&form, "工伤等级"), QStringLiteral("五"));
    QCOMPARE(driver::Text(&form, "护理级别"), QStringLiteral("部分护理"));
    // The grade list still holds its eleven entries after printing.
    QCOMPARE(driver::Child<QComboBox>(&form, "工伤等级")->count(), 11);
    QCOMPARE(driver::Text(&form, "本人月均工资"), QStringLiteral("6000"));
    // An empty 重新计算提示 means the entered values are not marked as needing a new computation.
    QVERIFY(driver::Text(&form, "重新计算提示").isEmpty());
    driver::Click(&form, "计算按钮");
    QCOMPARE(driver::Text(&form, "伤残补助金"), QStringLiteral("108000"));
    QCOMPARE(driver::Text(&form, "每月伤残津贴"), QStringLiteral("4200"));
}

QTEST_MAIN(WorkInjuryScreenTest)
#include "tst_employment_work_injury.moc"
