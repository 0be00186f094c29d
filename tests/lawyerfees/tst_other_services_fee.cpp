// The other services fee screen, driven as a lawyer uses it.
#include "lawyerfees/FeeEstimateTestKit.h"
#include "lawyerfees/OtherServicesFeeForm.h"

#include <QTest>

using namespace driver;

namespace {
// These are the four lists, in the order every picks row gives its choices.
const QStringList kLists{QStringLiteral("写诉状"), QStringLiteral("审合同"), QStringLiteral("律师函"),
                         QStringLiteral("商务谈判")};
// The result fields are index-aligned with kLists, so a price at position i belongs to the list at
// position i.
const QStringList kResults{QStringLiteral("写诉状费"), QStringLiteral("审合同费"), QStringLiteral("律师函费"),
                           QStringLiteral("商务谈判费")};
// Four empty texts serve both as "nothing picked" and as "no price shown".
const QStringList kNothing{QString(), QString(), QString(), QString()};
} // namespace

// Each test drives a fresh OtherServicesFeeForm: it picks in the four lists, clicks 计算按钮 and reads
// the four price fields or the print text.
class OtherServicesFeeTest : public QObject {
    Q_OBJECT
private slots:
    void listsOfferTheirItemsOnly_data();
    void listsOfferTheirItemsOnly();
    void looksUpEachPrice_data();
    void looksUpEachPrice();
    void serviceSetBackToEmptyLosesItsPrice();
    void printsTheFourPricesAndKeepsTheLists();
};

// Every list starts with an empty item, and the rows give the items in the order the combo box
// holds them.
void OtherServicesFeeTest::listsOfferTheirItemsOnly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("statement of claim") << kLists[0] << QStringList{"", "需要计算", "需要判断法律关系", "一般"};
    QTest::newRow("contract review") << kLists[1]
                                     << QStringList{"", "三页一下", "四到八页", "八到十五页", "十六页以上"};
    QTest::newRow("lawyer's letter") << kLists[2] << QStringList{"", "违约类", "侵权类"};
    QTest::newRow("negotiation") << kLists[3] << QStringList{"", "协同谈判", "主谈"};
}

// A fresh screen sits on the empty item, and the list is not editable, so only the listed items
// can be chosen.
void OtherServicesFeeTest::listsOfferTheirItemsOnly()
{
    QFETCH(QString, name);
    QFETCH(QStringList, items);
    OtherServicesFeeForm form;
    form.show();
    QCOMPARE(driver::Items(&form, name), items);
    QCOMPARE(Text(&form, name), QString());
    QVERIFY(!Child<QComboBox>(&form, name)->isEditable());
}

// The picks and prices columns follow the order of kLists and kResults. An empty pick must leave
// its price empty.
void OtherServicesFeeTest::looksUpEachPrice_data()
{
    QTest::addColumn<QStringList>("picks");
    QTest::addColumn<QStringList>("prices");

    QTest::newRow("nothing picked") << kNothing << kNothing;
    // The dearest kinds show that a price can be a plain sum (600, 1200) or a text with a rate in
    // it.
    QTest::newRow("all four, dearest kinds")
        << QStringList{"需要判断法律关系", "十六页以上", "侵权类", "主谈"}
        << QStringList{"600", "十六页以上，每页600元", "1200", "主谈每小时不少于500元"};
    QTest::newRow("all four, first kinds") << QStringList{"需要计算", "三页一下", "违约类", "协同谈判"}
                                           << QStringList{"500", "三页一下，每页300元", "1000", "协同谈判每小时500元"};
    // An empty pick next to real picks stays empty; it does not take a price from a neighbouring
    // list.
    QTest::newRow("ordinary claim and a mid-length contract")
        << QStringList{"一般", "四到八页", "", ""} << QStringList{"400", "四到八页，每页400元", "", ""};
    QTest::newRow("long contract only") << QStringList{"", "八到十五页", "", ""}
                                        << QStringList{"", "八到十五页，每页500元", "", ""};
    QTest::newRow("breach letter only") << QStringList{"", "", "违约类", ""} << QStringList{"", "", "1000", ""};
}

// ChooseAll sets each list to the pick at its index, and a single click of 计算按钮 fills all four
// results.
void OtherServicesFeeTest::looksUpEachPrice()
{
    QFETCH(QStringList, picks);
    QFETCH(QStringList, prices);
    OtherServicesFeeForm form;
    form.show();
    feekit::ChooseAll(&form, kLists, picks);
    Click(&form, QStringLiteral("计算按钮"));
    QCOMPARE(driver::Texts(&form, kResults), prices);
}

// After the first calculation, 写诉状 is set back to empty and computed again. Only its own price
// clears; the other three keep theirs.
void OtherServicesFeeTest::serviceSetBackToEmptyLosesItsPrice()
{
    OtherServicesFeeForm form;
    form.show();
    feekit::ChooseAll(&form, kLists, {"需要判断法律关系", "十六页以上", "侵权类", "主谈"});
    Click(&form, QStringLiteral("计算按钮"));
    Choose(&form, QStringLiteral("写诉状"), QString());
    Click(&form, QStringLiteral("计算按钮"));
    QCOMPARE(driver::Texts(&form, kResults),
             (QStringList{"", "十六页以上，每页600元", "1200", "主谈每小时不少于500元"}));
}

// Printing gives one "label:value" line per result, joined by CRLF, and lists none of the four
// lists. Before any calculation every value is empty.
void OtherServicesFeeTest::printsTheFourPricesAndKeepsTheLists()
{
    OtherServicesFeeForm form;
    form.show();
    QCOMPARE(PrintText(&form), QStringLiteral("写诉状费:\r\n审合同费:\r\n律师函费:\r\n商务谈判费:"));

    feekit::ChooseAll(&form, kLists, {"需要计算", "四到八页", "", "主谈"});
    Click(&form, QStringLiteral("计算按钮"));
    QCOMPARE(PrintText(&form), QStringLiteral("写诉状费:500\r\n审合同费:四到八页，每页400元\r\n律师函费:\r\n"
                                              "商务谈判费:主谈每小时不少于500元"));

    // Printing must not change the screen: the picks and prices read the same afterwards.
    QCOMPARE(driver::Texts(&form, kLists), (QStringList{"需要计算", "四到八页", "", "主谈"}));
    QCOMPARE(driver::Texts(&form, kResults), (QStringList{"500", "四到八页，每页400元", "", "主谈每小时不少于500元"}));
}

// QTEST_MAIN creates the application object that the form needs.
QTEST_MAIN(OtherServicesFeeTest)
#include "tst_other_services_fee.moc"
