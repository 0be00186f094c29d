// The civil litigation agency fee screen, driven as a lawyer uses it.
#include "lawyerfees/CivilLitigationFeeForm.h"
#include "lawyerfees/FeeEstimateTestKit.h"

#include <QTest>

using namespace driver;

namespace {
// Object names of the eight choice lists, in the order every picks list below follows.
const QStringList kLists{QStringLiteral("立案难度"),   QStringLiteral("交通状况"), QStringLiteral("诉讼保全"),
                         QStringLiteral("调查取证"),   QStringLiteral("管辖异议"), QStringLiteral("有无反诉"),
                         QStringLiteral("结果关联度"), QStringLiteral("通信能力")};
// The item each list shows on opening, in kLists order; rows with an empty picks list run with
// these.
const QStringList kPresets{QStringLiteral("难"),       QStringLiteral("方便"), QStringLiteral("有"),
                           QStringLiteral("有"),       QStringLiteral("有"),   QStringLiteral("有"),
                           QStringLiteral("不包结果"), QStringLiteral("面谈")};
} // namespace

class CivilFeeTest : public QObject {
    Q_OBJECT
private slots:
    void listsOfferTheirItemsOnly_data();
    void listsOfferTheirItemsOnly();
    void computesTheAgencyFee_data();
    void computesTheAgencyFee();
    void printsTheFeeAsShown();
    void printingKeepsTheListsAndTheTexts();
};

void CivilFeeTest::listsOfferTheirItemsOnly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("filing difficulty") << kLists[0] << QStringList{"难", "易"};
    QTest::newRow("travel") << kLists[1] << QStringList{"方便", "不方便"};
    QTest::newRow("preservation") << kLists[2] << QStringList{"有", "无"};
    QTest::newRow("investigation") << kLists[3] << QStringList{"有", "无"};
    QTest::newRow("jurisdiction objection") << kLists[4] << QStringList{"有", "无"};
    QTest::newRow("counterclaim") << kLists[5] << QStringList{"有", "无"};
    QTest::newRow("tie to the outcome") << kLists[6] << QStringList{"不包结果", "胜诉额", "回款额"};
    QTest::newRow("communication") << kLists[7] << QStringList{"面谈", "电话", "网络"};
}

// Each list offers exactly its items in this order, opens on the first, and is not editable, so no
// other value can be entered.
void CivilFeeTest::listsOfferTheirItemsOnly()
{
    QFETCH(QString, name);
    QFETCH(QStringList, items);
    CivilLitigationFeeForm form;
    form.show();
    QCOMPARE(driver::Items(&form, name), items);
    QCOMPARE(Text(&form, name), items.first());
    QVERIFY(!Child<QComboBox>(&form, name)->isEditable());
}

// Expected fees as the shown text. The rows imply the fee adds a part from the base to a part from
// the amount: base 10000 gives 10553, amount 1000000 with base 0 gives 10000, both give 20553; and
// the base part scales with the base, -1000 giving -1055.3.
void CivilFeeTest::computesTheAgencyFee_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QStringList>("picks"); // empty: the presets
    QTest::addColumn<QString>("fee");

    // Empty fields compute to 0 rather than leaving the result blank.
    QTest::newRow("nothing typed") << ""
                                   << "" << QStringList{} << "0";
    QTest::newRow("base only, presets") << "10000"
                                        << "" << QStringList{} << "10553";
    QTest::newRow("base and amount, presets") << "10000"
                                              << "1000000" << QStringList{} << "20553";
    QTest::newRow("amount only") << "0"
                                 << "1000000" << QStringList{} << "10000";
    QTest::newRow("lightest circumstances")
        << "10000"
        << "" << QStringList{"易", "方便", "无", "无", "无", "无", "不包结果", "网络"} << "10301";
    QTest::newRow("heaviest circumstances, tied to money recovered")
        << "10000"
        << "" << QStringList{"难", "不方便", "有", "有", "有", "有", "回款额", "面谈"} << "13603";
    QTest::newRow("tied to the sum won, by telephone")
        << "10000"
        << "" << QStringList{"难", "方便", "有", "有", "有", "有", "胜诉额", "电话"} << "11552";
    // The result is shown unrounded, here with six decimal places.
    QTest::newRow("odd base and amount") << "12345.67"
                                         << "2345678.9" << QStringList{} << "36485.174551";
    QTest::newRow("negative base") << "-1000"
                                   << "" << QStringList{} << "-1055.3";
    // Reading stops at the comma, so the base counts as 10 and the fee is a thousandth of 10553.
    QTest::newRow("thousands separator ends the number") << "10,000"
                                                         << "" << QStringList{} << "10.553";
}

void CivilFeeTest::computesTheAgencyFee()
{
    QFETCH(QString, base);
    QFETCH(QString, amount);
    QFETCH(QStringList, picks);
    QFETCH(QString, fee);
    CivilLitigationFeeForm form;
    form.show();
    Type(&form, QStringLiteral("基本费用"), base);
    Type(&form, QStringLiteral("标的额"), amount);
    feekit::ChooseAll(&form, kLists, picks);
    Click(&form, QStringLiteral("计算按钮"));
    QCOMPARE(Text(&form, QStringLiteral("应收代理费")), fee);
}

void CivilFeeTest::printsTheFeeAsShown()
{
    CivilLitigationFeeForm form;
    form.show();
    // Before any calculation the print text is just the label and a colon.
    QCOMPARE(PrintText(&form), QStringLiteral("应收代理费:"));
    Type(&form, QStringLiteral("基本费用"), QStringLiteral("10000"));
    Click(&form, QStringLiteral("计算按钮"));
    QCOMPARE(PrintText(&form), QStringLiteral("应收代理费:10553"));
    // The field is printed as it stands, even when edited by hand.
    Type(&form, QStringLiteral("应收代理费"), QStringLiteral("10553.00 yuan"));
    QCOMPARE(PrintText(&form), QStringLiteral("应收代理费:10553.00 yuan"));
}

void CivilFeeTest::printingKeepsTheListsAndTheTexts()
{
    CivilLitigationFeeForm form;
    form.show();
    Type(&form, QStringLiteral("基本费用"), QStringLiteral("10000"));
    Type(&form, QStringLiteral("标的额"), QStringLiteral("1000000"));
    feekit::ChooseAll(&form, kLists, {"易", "不方便", "无", "无", "无", "无", "回款额", "网络"});
    Click(&form, QStringLiteral("计算按钮"));
    const QString fee = Text(&form, QStringLiteral("应收代理费"));
    // Printing gives the label, a colon and the fee exactly as shown.
    QCOMPARE(PrintText(&form), QStringLiteral("应收代理费:") + fee);

    // Printing must leave every list pick and every typed field unchanged.
    QCOMPARE(driver::Texts(&form, kLists), QStringList({"易", "不方便", "无", "无", "无", "无", "回款额", "网络"}));
    QCOMPARE(Text(&form, QStringLiteral("基本费用")), QStringLiteral("10000"));
    QCOMPARE(Text(&form, QStringLiteral("标的额")), QStringLiteral("1000000"));
    QCOMPARE(Text(&form, QStringLiteral("应收代理费")), fee);
    // A second calculation from the kept inputs yields the same fee, confirming printing altered
    // none of them.
    Click(&form, QStringLiteral("计算按钮"));
    QCOMPARE(Text(&form, QStringLiteral("应收代理费")), fee);
}

QTEST_MAIN(CivilFeeTest)
#include "tst_civil_fee.moc"
