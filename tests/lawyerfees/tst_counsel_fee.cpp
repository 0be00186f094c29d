// The legal counsel retainer fee screen, driven as a lawyer uses it.
#include "lawyerfees/CounselRetainerFeeForm.h"
#include "lawyerfees/FeeEstimateTestKit.h"

#include <QTest>

using namespace driver;

namespace {
// Object names of the four lists, in the order feekit::ChooseAll pairs them with a list of picks;
// the data rows below reach them as kLists[0] to kLists[3].
const QStringList kLists{QStringLiteral("注册资本"), QStringLiteral("成立年限"), QStringLiteral("服务方式"),
                         QStringLiteral("行业类型")};
const QStringList kPresets{QStringLiteral("30万一下"), QStringLiteral("新企业"), QStringLiteral("有固定坐班"),
                           QStringLiteral("生产")};
} // namespace

class CounselFeeTest : public QObject {
    Q_OBJECT
private slots:
    void listsOfferTheirItemsOnly_data();
    void listsOfferTheirItemsOnly();
    void computesTheRetainerFee_data();
    void computesTheRetainerFee();
    void printingKeepsTheListsAndTheTexts();
};

// Each row names one list and the exact items it must hold, in order; the first item is also what
// the list shows when the screen opens.
void CounselFeeTest::listsOfferTheirItemsOnly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("registered capital") << kLists[0] << QStringList{"30万一下", "30-100万", "100万以上"};
    QTest::newRow("years since founding") << kLists[1] << QStringList{"新企业", "2-5年", "6年以上"};
    QTest::newRow("manner of service") << kLists[2] << QStringList{"有固定坐班", "有事联系"};
    QTest::newRow("line of business") << kLists[3] << QStringList{"生产", "销售", "服务", "中介"};
}

void CounselFeeTest::listsOfferTheirItemsOnly()
{
    QFETCH(QString, name);
    QFETCH(QStringList, items);
    CounselRetainerFeeForm form;
    form.show();
    QCOMPARE(driver::Items(&form, name), items);
    QCOMPARE(Text(&form, name), items.first());
    // A non-editable combo box lets the lawyer pick only the listed items, never type another
    // value.
    QVERIFY(!Child<QComboBox>(&form, name)->isEditable());
}

void CounselFeeTest::computesTheRetainerFee_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QStringList>("picks"); // empty: the presets
    QTest::addColumn<QString>("fee");

    // With no base typed the fee is 0, whatever the lists hold.
    QTest::newRow("nothing typed") << "" << QStringList{} << "0";
    // Each expected fee is the base times a factor set by the picks: 10700 is 10000 × 1.07 for the
    // presets, the lowest picks give 1.04 (10400) and the highest 1.098 (10980).
    QTest::newRow("presets") << "10000" << QStringList{} << "10700";
    QTest::newRow("lowest weights") << "10000" << QStringList{"100万以上", "新企业", "有事联系", "生产"} << "10400";
    QTest::newRow("highest weights") << "10000" << QStringList{"30万一下", "6年以上", "有固定坐班", "中介"} << "10980";
    // 20000 × 1.064 = 21280; the next row gives 36000 × 1.076 = 38736.
    QTest::newRow("mid-sized sales company")
        << "20000" << QStringList{"30-100万", "2-5年", "有事联系", "销售"} << "21280";
    QTest::newRow("large old service company")
        << "36000" << QStringList{"100万以上", "6年以上", "有固定坐班", "服务"} << "38736";
}

void CounselFeeTest::computesTheRetainerFee()
{
    QFETCH(QString, base);
    QFETCH(QStringList, picks);
    QFETCH(QString, fee);
    CounselRetainerFeeForm form;
    form.show();
    Type(&form, QStringLiteral("基本费用"), base);
    // Picks go to the lists in kLists order, so their order in each row must match it.
    feekit::ChooseAll(&form, kLists, picks);
    Click(&form, QStringLiteral("计算按钮"));
    QCOMPARE(Text(&form, QStringLiteral("应收顾问费")), fee);
}

void CounselFeeTest::printingKeepsTheListsAndTheTexts()
{
    CounselRetainerFeeForm form;
    form.show();
    // Before any calculation the print shows the label with nothing after it.
    QCOMPARE(PrintText(&form), QStringLiteral("应收顾问费:"));

    Type(&form, QStringLiteral("基本费用"), QStringLiteral("36000"));
    feekit::ChooseAll(&form, kLists, {"100万以上", "6年以上", "有固定坐班", "服务"});
    Click(&form, QStringLiteral("计算按钮"));
    QCOMPARE(PrintText(&form), QStringLiteral("应收顾问费:38736"));

    // Printing must leave every list on its pick, the typed base as typed and the computed fee as
    // computed.
    QCOMPARE(driver::Texts(&form, kLists), QStringList({"100万以上", "6年以上", "有固定坐班", "服务"}));
    QCOMPARE(Text(&form, QStringLiteral("基本费用")), QStringLiteral("36000"));
    QCOMPARE(Text(&form, QStringLiteral("应收顾问费")), QStringLiteral("38736"));
}

QTEST_MAIN(CounselFeeTest)
#include "tst_counsel_fee.moc"
