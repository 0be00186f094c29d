// The criminal defence fee screen, driven as a lawyer uses it.
#include "lawyerfees/CriminalDefenseFeeForm.h"
#include "lawyerfees/FeeEstimateTestKit.h"

#include "shell/Navigator.h"

#include <QPointer>
#include <QTest>

using namespace driver;

namespace {
// Object names of the six lists, in the order ChooseAll pairs them with picks; kPresets holds what
// each of them shows when the screen opens, in the same order.
const QStringList kLists{QStringLiteral("羁押地区"), QStringLiteral("涉案人数"), QStringLiteral("罪名"),
                         QStringLiteral("阶段"),     QStringLiteral("取保候审"), QStringLiteral("会见难度")};
const QStringList kPresets{QStringLiteral("北京"), QStringLiteral("三人一下"), QStringLiteral("传统犯罪"),
                           QStringLiteral("侦查"), QStringLiteral("需要"),     QStringLiteral("难")};
} // namespace

class CriminalFeeTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithTheUsualBaseFee();
    void listsOfferTheirItemsOnly_data();
    void listsOfferTheirItemsOnly();
    void computesTheDefenceFee_data();
    void computesTheDefenceFee();
    void printingKeepsTheInputsAndTheFee();
    void clearingBringsBackThePresetsAndAnEmptyFee();
};

void CriminalFeeTest::opensWithTheUsualBaseFee()
{
    CriminalDefenseFeeForm form;
    form.show();
    // A fresh screen holds base 8000, the presets and an empty fee.
    QCOMPARE(Text(&form, QStringLiteral("基本费用")), QStringLiteral("8000"));
    QCOMPARE(driver::Texts(&form, kLists), kPresets);
    QCOMPARE(Text(&form, QStringLiteral("刑事辩护费")), QString());
    // Computing without touching anything uses these defaults: 12080 is 8000 × 1.51.
    Click(&form, QStringLiteral("计算按钮"));
    QCOMPARE(Text(&form, QStringLiteral("刑事辩护费")), QStringLiteral("12080"));
}

// Items of each list in the order shown; the first one is what the list shows on opening.
void CriminalFeeTest::listsOfferTheirItemsOnly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("place of detention") << kLists[0] << QStringList{"北京", "北京以外城市", "北京以外城镇"};
    QTest::newRow("people involved") << kLists[1] << QStringList{"三人一下", "四到八人", "八到十五人", "十六人以上"};
    QTest::newRow("kind of offence") << kLists[2] << QStringList{"传统犯罪", "经济犯罪", "高科技犯罪"};
    QTest::newRow("stages") << kLists[3]
                            << QStringList{"侦查",          "审查起诉", "一审", "二审", "侦查和审查起诉和一审",
                                           "审查起诉和一审"};
    QTest::newRow("bail") << kLists[4] << QStringList{"需要", "无需"};
    QTest::newRow("meeting the client") << kLists[5] << QStringList{"难", "一般"};
}

void CriminalFeeTest::listsOfferTheirItemsOnly()
{
    QFETCH(QString, name);
    QFETCH(QStringList, items);
    CriminalDefenseFeeForm form;
    form.show();
    QCOMPARE(driver::Items(&form, name), items);
    QCOMPARE(Text(&form, name), items.first());
    // Non-editable: only the listed items can be chosen.
    QVERIFY(!Child<QComboBox>(&form, name)->isEditable());
}

void CriminalFeeTest::computesTheDefenceFee_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QStringList>("picks");
    QTest::addColumn<QString>("fee");

    // Each fee is the base times a factor set by the picks: presets 1.51, no added weight 1.0,
    // appeal alone 0.8 (6400), the next row 8000 × 2.22 = 17760 and the heaviest case 8000 × 3.89
    // = 31120.
    QTest::newRow("presets") << "8000" << kPresets << "12080";
    QTest::newRow("nothing added") << "8000" << QStringList{"北京", "三人一下", "传统犯罪", "侦查", "无需", "一般"}
                                   << "8000";
    QTest::newRow("appeal only") << "8000" << QStringList{"北京", "三人一下", "传统犯罪", "二审", "无需", "一般"}
                                 << "6400";
    QTest::newRow("other city, two stages")
        << "8000" << QStringList{"北京以外城市", "四到八人", "经济犯罪", "审查起诉和一审", "需要", "一般"} << "17760";
    QTest::newRow("heaviest circumstances")
        << "8000" << QStringList{"北京以外城镇", "十六人以上", "传统犯罪", "侦查和审查起诉和一审", "需要", "难"}
        << "31120";
    // 10000 × 1.75 = 17500; the next row, 12345.6 × 1.66 = 20493.696, shows the fee is given with
    // all its decimals rather than rounded to cents.
    QTest::newRow("typed base, first instance")
        << "10000" << QStringList{"北京以外城市", "八到十五人", "传统犯罪", "一审", "无需", "难"} << "17500";
    QTest::newRow("odd base, appeal") << "12345.6"
                                      << QStringList{"北京以外城镇", "八到十五人", "传统犯罪", "二审", "需要", "难"}
                                      << "20493.696";
    // Only the offence kind differs from the presets, and the fee stays 12080.
    QTest::newRow("kind of offence weighs nothing")
        << "8000" << QStringList{"北京", "三人一下", "高科技犯罪", "侦查", "需要", "难"} << "12080";
    // The unit after the number is ignored, so 800 gives 800 × 1.51 = 1208; with an empty base the
    // fee is 0 even under the heaviest picks.
    QTest::newRow("base with a unit") << "800元" << kPresets << "1208";
    QTest::newRow("empty base") << "" << QStringList{"北京以外城镇",         "十六人以上", "经济犯罪",
                                                     "侦查和审查起诉和一审", "需要",       "难"}
                                << "0";
}

void CriminalFeeTest::computesTheDefenceFee()
{
    QFETCH(QString, base);
    QFETCH(QStringList, picks);
    QFETCH(QString, fee);
    CriminalDefenseFeeForm form;
    form.show();
    Type(&form, QStringLiteral("基本费用"), base);
    feekit::ChooseAll(&form, kLists, picks);
    Click(&form, QStringLiteral("计算按钮"));
    QCOMPARE(Text(&form, QStringLiteral("刑事辩护费")), fee);
}

void CriminalFeeTest::printingKeepsTheInputsAndTheFee()
{
    CriminalDefenseFeeForm form;
    form.show();
    // Before a calculation the print shows only the label.
    QCOMPARE(PrintText(&form), QStringLiteral("刑事辩护费:"));

    Type(&form, QStringLiteral("基本费用"), QStringLiteral("10000"));
    feekit::ChooseAll(&form, kLists, {"北京以外城市", "八到十五人", "经济犯罪", "一审", "无需", "难"});
    Click(&form, QStringLiteral("计算按钮"));
    QCOMPARE(PrintText(&form), QStringLiteral("刑事辩护费:17500"));

    // The fee, the base it came from and the lists all stay as they were.
    QCOMPARE(Text(&form, QStringLiteral("刑事辩护费")), QStringLiteral("17500"));
    QCOMPARE(Text(&form, QStringLiteral("基本费用")), QStringLiteral("10000"));
    QCOMPARE(driver::Texts(&form, kLists),
             QStringList({"北京以外城市", "八到十五人", "经济犯罪", "一审", "无需", "难"}));
}

// "清空" loads the screen anew: the usual base fee, the presets and no fee.
void CriminalFeeTest::clearingBringsBackThePresetsAndAnEmptyFee()
{
    // Opened through Navigator rather than built on the stack, since clearing replaces the screen;
    // the QPointer turns null once the old widget is destroyed.
    QPointer<QWidget> form = Navigator::OpenTool(QStringLiteral("CriminalDefenseFeeForm"));
    QVERIFY(form);
    Type(form, QStringLiteral("基本费用"), QStringLiteral("12345.6"));
    feekit::ChooseAll(form, kLists, {"北京以外城镇", "八到十五人", "高科技犯罪", "二审", "需要", "难"});
    Click(form, QStringLiteral("计算按钮"));
    QCOMPARE(Text(form, QStringLiteral("刑事辩护费")), QStringLiteral("20493.696"));

    // Clearing must destroy this screen and open a new one of the same kind, which FindScreen then
    // looks up by name.
    Click(form, QStringLiteral("清空按钮"));
    Settle();
    QVERIFY(!form);
    QWidget* fresh = FindScreen(QStringLiteral("CriminalDefenseFeeForm"));
    QVERIFY(fresh);
    // The new screen must hold the defaults again: base 8000, the presets and an empty fee.
    QCOMPARE(Text(fresh, QStringLiteral("基本费用")), QStringLiteral("8000"));
    QCOMPARE(driver::Texts(fresh, kLists), kPresets);
    QCOMPARE(Text(fresh, QStringLiteral("刑事辩护费")), QString());
    fresh->close();
    Settle();
}

QTEST_MAIN(CriminalFeeTest)
#include "tst_criminal_fee.moc"
