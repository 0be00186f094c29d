// The contracting fee screen: the latest minimum wage times a multiple that
// the lawyer picks or types.
#include "lawyerfees/LawyerContractingFeeForm.h"

#include "support/ScreenDriver.h"

#include <QTest>

using namespace driver;

namespace {
// Object names of the wage field, the editable multiple list and the result field.
const QString kWage = QStringLiteral("最新的最低工资");
const QString kMultiple = QStringLiteral("交费比例");
const QString kFee = QStringLiteral("承包费结果");

// Types into the editable multiple list as a user would.
void TypeMultiple(QWidget* form, const QString& text)
{
    // Types into the list's own line edit, unlike Choose, which picks one of its items.
    driver::TypeInto(Child<QComboBox>(form, kMultiple)->lineEdit(), text);
}
} // namespace

class ContractingFeeScreenTest : public QObject {
    Q_OBJECT
private slots:
    // Seven fixed multiples from 5 to 30, with 5 shown on opening; the list is editable so other
    // multiples can be typed.
    void activationOffersTheMultiples()
    {
        LawyerContractingFeeForm form;
        form.show();
        auto* multiple = Child<QComboBox>(&form, kMultiple);
        QVERIFY(multiple && multiple->isEditable());
        QCOMPARE(Items(&form, kMultiple), QStringList({"5", "8", "10", "15", "20", "25", "30"}));
        QCOMPARE(multiple->currentText(), QStringLiteral("5"));
    }

    // Each row sets a picked item, a typed text or neither; the expected fee is wage times
    // multiple.
    void feeOfAMinimumWage_data()
    {
        QTest::addColumn<QString>("wage");
        QTest::addColumn<QString>("picked"); // empty: nothing picked
        QTest::addColumn<QString>("typed");  // empty: nothing typed
        QTest::addColumn<QString>("fee");
        // 1260 × 5 = 6300, with nothing picked or typed.
        QTest::newRow("default multiple 5") << "1260"
                                            << ""
                                            << ""
                                            << "6300";
        QTest::newRow("picked 30") << "1260"
                                   << "30"
                                   << ""
                                   << "37800";
        // 1260 × 12.5 = 15750, a multiple not in the list.
        QTest::newRow("typed 12.5") << "1260"
                                    << ""
                                    << "12.5"
                                    << "15750";
        // A trailing unit is ignored: "12.5倍" reads as 12.5.
        QTest::newRow("typed 12.5 with a unit") << "1260"
                                                << ""
                                                << "12.5倍"
                                                << "15750";
        // Typed "3" must not be completed to the item "30": 1260 × 3 = 3780, not 37800.
        QTest::newRow("typed 3 stays 3, not the item 30") << "1260"
                                                          << ""
                                                          << "3"
                                                          << "3780";
        QTest::newRow("typed 2 stays 2, not the item 20") << "1000"
                                                          << ""
                                                          << "2"
                                                          << "2000";
        // Text without leading digits reads as 0, so the fee is 0.
        QTest::newRow("typed words read as 0") << "1260"
                                               << ""
                                               << "五倍"
                                               << "0";
        QTest::newRow("empty minimum wage") << ""
                                            << ""
                                            << ""
                                            << "0";
        // "1260元" reads as 1260: 1260 × 8 = 10080.
        QTest::newRow("minimum wage with a unit") << "1260元"
                                                  << "8"
                                                  << ""
                                                  << "10080";
    }
    void feeOfAMinimumWage()
    {
        QFETCH(QString, wage);
        QFETCH(QString, picked);
        QFETCH(QString, typed);
        QFETCH(QString, fee);
        LawyerContractingFeeForm form;
        // Active, as for a user: only then does a list complete what is typed.
        QVERIFY(ShowActive(&form));
        driver::Type(&form, kWage, wage);
        // Choose runs before typing; no row sets both.
        if (!picked.isEmpty())
            Choose(&form, kMultiple, picked);
        if (!typed.isEmpty())
            TypeMultiple(&form, typed);
        Click(&form, QStringLiteral("计算按钮"));
        QCOMPARE(Text(&form, kFee), fee);
    }

    // The multiple is not printed; closing the print screen keeps the typed
    // multiple, the wage and the fee.
    void printShowsWageAndFeeAndKeepsTheMultiple()
    {
        LawyerContractingFeeForm form;
        form.show();
        // The print joins "label:value" lines with "\r\n"; the multiple has no line, and empty
        // fields print the bare label.
        QCOMPARE(PrintText(&form), QStringLiteral("最新的最低工资:\r\n承包费结果:"));

        driver::Type(&form, kWage, QStringLiteral("1260"));
        TypeMultiple(&form, QStringLiteral("12.5"));
        Click(&form, QStringLiteral("计算按钮"));
        QCOMPARE(PrintText(&form), QStringLiteral("最新的最低工资:1260\r\n承包费结果:15750"));
        // After printing, the typed 12.5 stays as the list's text and is not added as an eighth
        // item.
        QCOMPARE(Text(&form, kMultiple), QStringLiteral("12.5"));
        QCOMPARE(Child<QComboBox>(&form, kMultiple)->count(), 7);
        QCOMPARE(Text(&form, kWage), QStringLiteral("1260"));
        QCOMPARE(Text(&form, kFee), QStringLiteral("15750"));
    }
};

QTEST_MAIN(ContractingFeeScreenTest)
#include "tst_contracting_fee_screen.moc"
