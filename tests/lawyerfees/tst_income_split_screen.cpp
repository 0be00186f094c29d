// The income split screen: what the firm keeps and what the lawyer draws
// from a client's payment.
#include "lawyerfees/LawyerIncomeSplitForm.h"

#include "support/ScreenDriver.h"

#include <QTest>

using namespace driver;

namespace {
// Object names of the payment field, the share list, the tax-rate field and the two result fields.
const QString kPayment = QStringLiteral("当事人交款额");
const QString kShare = QStringLiteral("律所税前收钱比例");
const QString kRate = QStringLiteral("律所交税税率");
const QString kLawyer = QStringLiteral("律师提取金额");
const QString kFirm = QStringLiteral("所里收钱金额");
} // namespace

class IncomeSplitScreenTest : public QObject {
    Q_OBJECT
private slots:
    // The share list must be non-editable, hold exactly these seven shares in order and start at
    // 0, while the rate field opens at 0.1445.
    void activationFillsShareAndRate()
    {
        LawyerIncomeSplitForm form;
        form.show();
        auto* share = Child<QComboBox>(&form, kShare);
        QVERIFY(share && !share->isEditable());
        QCOMPARE(Items(&form, kShare), QStringList({"0", "0.045", "0.09", "0.1", "0.15", "0.2", "0.25"}));
        QCOMPARE(share->currentText(), QStringLiteral("0"));
        QCOMPARE(Text(&form, kRate), QStringLiteral("0.1445"));
    }

    void splitOfAPayment_data()
    {
        QTest::addColumn<QString>("payment");
        QTest::addColumn<QString>("share");
        QTest::addColumn<QString>("rate"); // empty: the default rate stays
        QTest::addColumn<QString>("firm");
        QTest::addColumn<QString>("lawyer");
        // Expected results follow firm = payment × (share + rate) and lawyer = payment − firm:
        // with the defaults 10000 × (0 + 0.1445) = 1445 and 10000 − 1445 = 8555.
        QTest::newRow("defaults") << "10000"
                                  << "0"
                                  << ""
                                  << "1445"
                                  << "8555";
        // 10000 × (0.1 + 0.1445) = 2445, leaving 7555; with share 0.25 the factor is 0.3945.
        QTest::newRow("share 0.1") << "10000"
                                   << "0.1"
                                   << ""
                                   << "2445"
                                   << "7555";
        QTest::newRow("share 0.25") << "10000"
                                    << "0.25"
                                    << ""
                                    << "3945"
                                    << "6055";
        // A typed rate replaces the default: 10000 × (0.1 + 0.06) = 1600.
        QTest::newRow("rate typed as 0.06") << "10000"
                                            << "0.1"
                                            << "0.06"
                                            << "1600"
                                            << "8400";
        // 12345.67 × (0.045 + 0.1445) = 2339.504465 exactly; results are shown unrounded.
        QTest::newRow("payment with cents") << "12345.67"
                                            << "0.045"
                                            << ""
                                            << "2339.504465"
                                            << "10006.165535";
        // 8888 × 0.3445 = 3061.916, leaving 5826.084.
        QTest::newRow("share 0.2") << "8888"
                                   << "0.2"
                                   << ""
                                   << "3061.916"
                                   << "5826.084";
        // An empty payment gives 0 for both amounts.
        QTest::newRow("empty payment") << ""
                                       << "0.25"
                                       << ""
                                       << "0"
                                       << "0";
        // The unit after the amount is ignored, so the result matches the defaults row.
        QTest::newRow("payment with a unit") << "10000元"
                                             << "0"
                                             << ""
                                             << "1445"
                                             << "8555";
        // Nothing caps share plus rate: 10000 × 1.15 = 11500 for the firm and −1500 for the
        // lawyer.
        QTest::newRow("rate and share above 1") << "10000"
                                                << "0.25"
                                                << "0.9"
                                                << "11500"
                                                << "-1500";
        // A negative payment is not refused; both results just turn negative.
        QTest::newRow("negative payment") << "-10000"
                                          << "0.1"
                                          << ""
                                          << "-2445"
                                          << "-7555";
    }
    void splitOfAPayment()
    {
        QFETCH(QString, payment);
        QFETCH(QString, share);
        QFETCH(QString, rate);
        QFETCH(QString, firm);
        QFETCH(QString, lawyer);
        LawyerIncomeSplitForm form;
        form.show();
        driver::Type(&form, kPayment, payment);
        Choose(&form, kShare, share);
        // Only a non-empty rate is typed, so otherwise the rate field keeps 0.1445.
        if (!rate.isEmpty())
            driver::Type(&form, kRate, rate);
        Click(&form, QStringLiteral("计算按钮"));
        QCOMPARE(Text(&form, kFirm), firm);
        QCOMPARE(Text(&form, kLawyer), lawyer);
    }

    // The firm's amount is printed first; closing the print screen changes
    // no input: share, rate, payment and results stay as they were.
    void printShowsFirmThenLawyerAndKeepsTheInputs()
    {
        LawyerIncomeSplitForm form;
        form.show();
        // Before a calculation both labels print with empty values, the firm first, joined by
        // CRLF.
        QCOMPARE(PrintText(&form), QStringLiteral("所里收钱金额:\r\n律师提取金额:"));

        driver::Type(&form, kPayment, QStringLiteral("10000"));
        Choose(&form, kShare, QStringLiteral("0.1"));
        driver::Type(&form, kRate, QStringLiteral("0.06"));
        Click(&form, QStringLiteral("计算按钮"));
        QCOMPARE(PrintText(&form), QStringLiteral("所里收钱金额:1600\r\n律师提取金额:8400"));
        QCOMPARE(Text(&form, kRate), QStringLiteral("0.06"));
        QCOMPARE(Text(&form, kShare), QStringLiteral("0.1"));
        // Still seven shares: printing must not refill or extend the list.
        QCOMPARE(Child<QComboBox>(&form, kShare)->count(), 7);
        QCOMPARE(Text(&form, kPayment), QStringLiteral("10000"));
        QCOMPARE(Text(&form, kFirm), QStringLiteral("1600"));
        QCOMPARE(Text(&form, kLawyer), QStringLiteral("8400"));
    }
};

QTEST_MAIN(IncomeSplitScreenTest)
#include "tst_income_split_screen.moc"
