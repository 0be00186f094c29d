// 计算工亡赔偿金额 driven as a user drives it: the worked cases (fresh lists,
// capped pensions, typed counts and years), the two spouse lists excluding
// each other by focus, and printing, after which the lists are fresh again.
#include "common/ShowMessage.h"
#include "employment/ScreenFixture.h"
#include "employment/WorkDeathCompForm.h"

#include <QComboBox>
#include <QTest>

using namespace employment_test;

namespace {
// The six editable lists in screen order. kFreshLists holds, index for index, the text each list
// shows after activation.
const QStringList kLists = {"统筹地区上年度职工月平均工资", "全年城镇居民人均可支配收入", "有无配偶",
                            "配偶是不是孤寡老人",           "孤寡老人和孤儿人数",         "生前供养的其他亲属人数"};
const QStringList kFreshLists = {"2011年", "2011年", "0", "是", "0", "0"};
// The result fields read back after a compute, in the order compute() compares them.
const QStringList kResults = {"丧葬费",
                              "一次性工亡补助金",
                              "配偶每月抚恤金",
                              "配偶是孤寡老人的每月抚恤金",
                              "孤寡老人或者孤儿每月抚恤金",
                              "生前供养的其他亲属每月抚恤金",
                              "抚恤金合计",
                              "合计"};
} // namespace

class WorkDeathScreenTest : public QObject {
    Q_OBJECT
private slots:
    void activationFillsTheLists();
    void compute_data();
    void compute();
    void typedListTextCountsAsTyped_data();
    void typedListTextCountsAsTyped();
    void spouseListsExcludeEachOtherByFocus();
    void printShowsGrantsAndKeepsTheLists();
};

void WorkDeathScreenTest::activationFillsTheLists()
{
    WorkDeathCompForm form;
    // The lists are checked only after the form is shown active, and every test shows it before
    // touching fields.
    QVERIFY(driver::ShowActive(&form));
    QCOMPARE(driver::Texts(&form, kLists), kFreshLists);
    QCOMPARE(driver::Text(&form, "本人月工资"), QStringLiteral("0"));
    for (const QString& name : kLists)
        QVERIFY2(driver::Child<QComboBox>(&form, name)->isEditable(), qPrintable(name));
    auto* years = driver::Child<QComboBox>(&form, "全年城镇居民人均可支配收入");
    // The income years run 2011, 2010, 2009, newest first.
    QCOMPARE(years->count(), 3);
    QCOMPARE(years->itemText(2), QStringLiteral("2009年"));
    QCOMPARE(driver::Child<QComboBox>(&form, "生前供养的其他亲属人数")->count(), 5);
}

void WorkDeathScreenTest::compute_data()
{
    // List texts in screen order: wage year, income year, spouses, spouse is
    // a lone elder, lone elders and orphans, other relatives.
    QTest::addColumn<QString>("wage");
    QTest::addColumn<QStringList>("lists");
    QTest::addColumn<QStringList>("results");
    // For 2011, funeral pay is 4495 × 6 = 26970 and the grant is 21810 × 20 = 436200. Spouse count
    // 0 with lone elder "是" gives 5000 × 40% × 1.1 = 2200, for a total of 465370.
    QTest::newRow("fresh lists give the lone-elder spouse pension")
        << "5000" << kFreshLists << QStringList{"26970", "436200", "0", "2200", "0", "0", "2200", "465370"};
    // The spouse gets 2000, two lone elders or orphans get 5000 × 30% × 1.1 × 2 = 3300, and one
    // relative gets 5000 × 30% = 1500. That makes 6800, capped at 5000, so the total is 25206 +
    // 382180 + 5000 = 412386.
    QTest::newRow("pension sum capped at the wage")
        << "5000" << QStringList{"2010年", "2010年", "1", "0", "2", "1"}
        << QStringList{"25206", "382180", "2000", "0", "3300", "1500", "5000", "412386"};
    // "否" gives no lone-elder spouse pension. One lone elder gets 5000 × 30% × 1.1 = 1650, so the
    // total is 24222 + 343500 + 1650 = 369372.
    QTest::newRow("spouse not a lone elder") << "5000" << QStringList{"2009年", "2009年", "0", "否", "1", "0"}
                                             << QStringList{"24222", "343500", "0", "0", "1650", "0", "1650", "369372"};
    // 4321.5 × 40% = 1728.6; fractional amounts keep their decimal in the fields.
    QTest::newRow("ordinary spouse pension")
        << "4321.5" << QStringList{"2011年", "2011年", "1", "0", "0", "0"}
        << QStringList{"26970", "436200", "1728.6", "0", "0", "0", "1728.6", "464898.6"};
    // The wage year 2009 sets funeral pay at 24222 and the income year 2010 sets the grant at
    // 382180, each taken from its own list.
    QTest::newRow("years looked up independently") << "5000" << QStringList{"2009年", "2010年", "0", "否", "0", "0"}
                                                   << QStringList{"24222", "382180", "0", "0", "0", "0", "0", "406402"};
    // An unknown year makes both grants 0, and with no pensions the total is 0.
    QTest::newRow("typed year not offered") << "5000" << QStringList{"2012年", "2012年", "0", "否", "0", "0"}
                                            << QStringList{"0", "0", "0", "0", "0", "0", "0", "0"};
    // A wage of 0 zeroes every pension, the lone-elder one included, leaving only the grants:
    // 26970 + 436200.
    QTest::newRow("no wage, the grants only")
        << "0" << kFreshLists << QStringList{"26970", "436200", "0", "0", "0", "0", "0", "463170"};
    // The typed count multiplies the pension: 5000 × 40% × 2 = 4000.
    QTest::newRow("typed spouse count used as it reads")
        << "5000" << QStringList{"2011年", "2011年", "2", "0", "0", "0"}
        << QStringList{"26970", "436200", "4000", "0", "0", "0", "4000", "467170"};
    // A fraction and a count beyond the list's items are used as they read: 10000 × 30% × 1.1 ×
    // 1.5 = 4950 and 10000 × 30% × 7 = 21000. Together they are capped at the 10000 wage.
    QTest::newRow("typed dependant counts used as they read")
        << "10000" << QStringList{"2011年", "2011年", "0", "否", "1.5", "7"}
        << QStringList{"26970", "436200", "0", "0", "4950", "21000", "10000", "473170"};
    // 2000 + 5000 × 30% × 2 = 5000 equals the wage, and a sum equal to the wage is kept uncapped.
    QTest::newRow("sum exactly the wage is not capped")
        << "5000" << QStringList{"2011年", "2011年", "1", "否", "0", "2"}
        << QStringList{"26970", "436200", "2000", "0", "0", "3000", "5000", "468170"};
}

void WorkDeathScreenTest::compute()
{
    QFETCH(QString, wage);
    QFETCH(QStringList, lists);
    QFETCH(QStringList, results);
    WorkDeathCompForm form;
    QVERIFY(driver::ShowActive(&form));
    MessageCapture capture;
    Enter(form, "本人月工资", wage);
    for (int i = 0; i < kLists.size(); ++i)
        Enter(form, kLists[i], lists[i]);
    // The entered texts must stand unchanged before computing.
    QCOMPARE(driver::Texts(&form, kLists), lists);
    driver::Click(&form, "计算按钮");
    QCOMPARE(capture.messages(), QStringList());
    QCOMPARE(driver::Texts(&form, kResults), results);
}

void WorkDeathScreenTest::typedListTextCountsAsTyped_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("value");
    // "2010" without "年" is no offered year, so funeral pay is 0; with the unit it is 4201 × 6 =
    // 25206.
    QTest::newRow("wage year without its unit is no year") << "统筹地区上年度职工月平均工资"
                                                           << "2010"
                                                           << "丧葬费"
                                                           << "0";
    QTest::newRow("income year without its unit is no year") << "全年城镇居民人均可支配收入"
                                                             << "2009"
                                                             << "一次性工亡补助金"
                                                             << "0";
    QTest::newRow("typed year with its unit") << "统筹地区上年度职工月平均工资"
                                              << "2010年"
                                              << "丧葬费"
                                              << "25206";
}

void WorkDeathScreenTest::typedListTextCountsAsTyped()
{
    // Typed key by key into the list's text, as a user types: nothing is
    // completed to a neighbouring item.
    QFETCH(QString, list);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    QFETCH(QString, value);
    WorkDeathCompForm form;
    QVERIFY(driver::ShowActive(&form));
    driver::TypeInto(driver::Child<QComboBox>(&form, list)->lineEdit(), typed);
    // The list must show exactly what was typed.
    QCOMPARE(driver::Text(&form, list), typed);
    driver::Click(&form, "计算按钮");
    QCOMPARE(driver::Text(&form, result), value);
}

void WorkDeathScreenTest::spouseListsExcludeEachOtherByFocus()
{
    WorkDeathCompForm form;
    QVERIFY(driver::ShowActive(&form));
    auto* spouses = driver::Child<QComboBox>(&form, "有无配偶");
    auto* loneElder = driver::Child<QComboBox>(&form, "配偶是不是孤寡老人");
    Enter(form, "本人月工资", "5000");

    // Entering the spouse count: the lone-elder answer becomes "0", which
    // gives no lone-elder pension.
    spouses->setFocus();
    QCOMPARE(loneElder->currentText(), QStringLiteral("0"));
    // Index -1 shows that this "0" is text, not one of the list's items.
    QCOMPARE(loneElder->currentIndex(), -1);
    Enter(form, "有无配偶", "1");
    driver::Click(&form, "计算按钮");
    QCOMPARE(driver::Text(&form, "配偶每月抚恤金"), QStringLiteral("2000"));
    QCOMPARE(driver::Text(&form, "配偶是孤寡老人的每月抚恤金"), QStringLiteral("0"));

    // Entering the lone-elder answer: the spouse count goes back to its item "0".
    loneElder->setFocus();
    QCOMPARE(spouses->currentText(), QStringLiteral("0"));
    // Here the "0" is an item of the spouse list, its first.
    QCOMPARE(spouses->currentIndex(), 0);
    Enter(form, "配偶是不是孤寡老人", "是");
    driver::Click(&form, "计算按钮");
    QCOMPARE(driver::Text(&form, "配偶每月抚恤金"), QStringLiteral("0"));
    QCOMPARE(driver::Text(&form, "配偶是孤寡老人的每月抚恤金"), QStringLiteral("2200"));

    // Other controls leave both lists alone.
    driver::Child<QComboBox>(&form, "孤寡老人和孤儿人数")->setFocus();
    driver::Child<QLineEdit>(&form, "本人月工资")->setFocus();
    QCOMPARE(loneElder->currentText(), QStringLiteral("是"));
    QCOMPARE(spouses->currentText(), QStringLiteral("0"));
}

void WorkDeathScreenTest::printShowsGrantsAndKeepsTheLists()
{
    WorkDeathCompForm form;
    QVERIFY(driver::ShowActive(&form));
    Enter(form, "本人月工资", "5000");
    const QStringList chosen{"2010年", "2010年", "1", "0", "2", "1"};
    for (int i = 0; i < kLists.size(); ++i)
        Enter(form, kLists[i], chosen[i]);
    driver::Click(&form, "计算按钮");
    // The print text has four lines joined by "\r\n": funeral pay with its formula, the grant, the
    // pension total and the total. The single pensions are left out.
    QCOMPARE(driver::PrintText(&form),
             QStringLiteral("丧葬费:25206元，为统筹地区上年度职工月平均工资金额 * 6 \r\n一次性工亡补助金:382180\r\n"
                            "抚恤金合计:5000\r\n合计:412386"));

    // Back from printing the lists keep their choices; wage and results too.
    QCOMPARE(driver::Texts(&form, kLists), chosen);
    QCOMPARE(driver::Text(&form, "本人月工资"), QStringLiteral("5000"));
    QCOMPARE(driver::Text(&form, "配偶每月抚恤金"), QStringLiteral("2000"));
}

QTEST_MAIN(WorkDeathScreenTest)
#include "tst_employment_work_death.moc"
