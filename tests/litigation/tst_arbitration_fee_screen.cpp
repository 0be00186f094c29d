// The arbitration fee screen: acceptance fee, handling fee and their total
// from the amount in dispute.
#include "litigation/ArbitrationFeeForm.h"

#include "support/ScreenDriver.h"

#include <QTest>

using namespace driver;

// Each test types into 争议金额 on a fresh form, clicks 计算按钮 and reads the 受理费, 处理费 and 合计 fields as
// text.
class ArbitrationFeeScreenTest : public QObject {
    Q_OBJECT
private slots:
    void feesAndTotalOfAnAmount_data()
    {
        // Amounts and fees are kept as the texts the fields hold, so formatting such as "100.025"
        // or an empty field is compared exactly.
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("acceptance");
        QTest::addColumn<QString>("handling");
        QTest::addColumn<QString>("total");
        // Up to 1000 the acceptance fee is a fixed 100, and handling stays at 5000 through 200000.
        QTest::newRow("500, both fixed fees") << "500"
                                              << "100"
                                              << "5000"
                                              << "5100";
        QTest::newRow("1000") << "1000"
                              << "100"
                              << "5000"
                              << "5100";
        // The half yuan above 1000 adds 0.025, which is 5% of 0.5. The fee is shown to three
        // decimals, not rounded to fen.
        QTest::newRow("1000.5") << "1000.5"
                                << "100.025"
                                << "5000"
                                << "5100.025";
        // 100 + (50000 − 1000) × 5% = 2550.
        QTest::newRow("50000") << "50000"
                               << "2550"
                               << "5000"
                               << "7550";
        // 2550 + 50000 × 4% = 4550.
        QTest::newRow("100000") << "100000"
                                << "4550"
                                << "5000"
                                << "9550";
        // 4550 + 50000 × 3% = 6050.
        QTest::newRow("150000") << "150000"
                                << "6050"
                                << "5000"
                                << "11050";
        QTest::newRow("200000") << "200000"
                                << "7550"
                                << "5000"
                                << "12550";
        // Acceptance is 7550 + 100000 × 2% = 9550. Handling starts rising above 200000: 5000 +
        // 100000 × 2% = 7000.
        QTest::newRow("300000") << "300000"
                                << "9550"
                                << "7000"
                                << "16550";
        // Acceptance is 9550 + 200000 × 2% = 13550, and handling is 7000 + 200000 × 2% = 11000.
        QTest::newRow("500000") << "500000"
                                << "13550"
                                << "11000"
                                << "24550";
        // Acceptance is 13550 + 500000 × 1% = 18550, and handling is 11000 + 500000 × 1% = 16000.
        QTest::newRow("1 million") << "1000000"
                                   << "18550"
                                   << "16000"
                                   << "34550";
        // Acceptance adds 3000 over the second million (0.3%), and handling adds 4000 (0.4%).
        QTest::newRow("2 million") << "2000000"
                                   << "21550"
                                   << "20000"
                                   << "41550";
        QTest::newRow("10 million") << "10000000"
                                    << "45550"
                                    << "47000"
                                    << "92550";
        // Between 10 and 40 million, acceptance adds 90000, which is 0.3% of 30 million.
        QTest::newRow("40 million") << "40000000"
                                    << "135550"
                                    << "112000"
                                    << "247550";
        // Over the last 10 million, acceptance adds 30000 (0.3%) and handling adds 10000 (0.1%).
        QTest::newRow("50 million") << "50000000"
                                    << "165550"
                                    << "122000"
                                    << "287550";
        // A trailing 元 is read as part of the amount and gives the same fees as 300000.
        QTest::newRow("amount with a unit") << "300000元"
                                            << "9550"
                                            << "7000"
                                            << "16550";
        // With no amount, the fee fields stay empty and the total comes out as "0", because the
        // total adds up the fee fields as shown.
        QTest::newRow("empty amount: fees untouched") << ""
                                                      << ""
                                                      << ""
                                                      << "0";
        // A negative amount is treated like an empty one: nothing is computed and the total is
        // "0".
        QTest::newRow("negative amount: fees untouched") << "-300000"
                                                         << ""
                                                         << ""
                                                         << "0";
    }
    void feesAndTotalOfAnAmount()
    {
        QFETCH(QString, amount);
        QFETCH(QString, acceptance);
        QFETCH(QString, handling);
        QFETCH(QString, total);
        ArbitrationFeeForm form;
        form.show();
        driver::Type(&form, QStringLiteral("争议金额"), amount);
        Click(&form, QStringLiteral("计算按钮"));
        QCOMPARE(Text(&form, QStringLiteral("受理费")), acceptance);
        QCOMPARE(Text(&form, QStringLiteral("处理费")), handling);
        QCOMPARE(Text(&form, QStringLiteral("合计")), total);
    }

    // With no amount the fees stay as shown and the total adds them up again,
    // also fees the lawyer typed over.
    void totalAddsTheFeesAsShown()
    {
        // The first calculation leaves 9550 in 受理费. The second uses an amount of 0, so 受理费 keeps
        // that 9550 while the typed 1000.5元 replaces handling: 9550 + 1000.5 = 10550.5.
        ArbitrationFeeForm form;
        form.show();
        driver::Type(&form, QStringLiteral("争议金额"), QStringLiteral("300000"));
        Click(&form, QStringLiteral("计算按钮"));
        driver::Type(&form, QStringLiteral("争议金额"), QStringLiteral("0"));
        driver::Type(&form, QStringLiteral("处理费"), QStringLiteral("1000.5元"));
        Click(&form, QStringLiteral("计算按钮"));
        QCOMPARE(Text(&form, QStringLiteral("受理费")), QStringLiteral("9550"));
        QCOMPARE(Text(&form, QStringLiteral("合计")), QStringLiteral("10550.5"));
    }

    // The print text is the four fields as "label:value" lines joined by CRLF, empty before the
    // first calculation. It is printed twice to show that printing leaves the fields as they were.
    void printShowsTheFourFields()
    {
        ArbitrationFeeForm form;
        form.show();
        QCOMPARE(PrintText(&form), QStringLiteral("争议金额:\r\n受理费:\r\n处理费:\r\n合计:"));
        driver::Type(&form, QStringLiteral("争议金额"), QStringLiteral("1000.5"));
        Click(&form, QStringLiteral("计算按钮"));
        const QString printed = QStringLiteral("争议金额:1000.5\r\n受理费:100.025\r\n处理费:5000\r\n合计:5100.025");
        QCOMPARE(PrintText(&form), printed);
        // No activation defaults: closing the print screen changes nothing.
        QCOMPARE(PrintText(&form), printed);
    }
};

// QTEST_MAIN creates the application object that ArbitrationFeeForm needs.
QTEST_MAIN(ArbitrationFeeScreenTest)
#include "tst_arbitration_fee_screen.moc"
