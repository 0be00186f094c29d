// The monthly income tax screen: taxable base and tax from income,
// contributions and threshold.
#include "common/ShowMessage.h"
#include "lawyerfees/IncomeTaxForm.h"
#include "shell/Navigator.h"

#include "support/ScreenDriver.h"

#include <QTest>

using namespace driver;

namespace {
// Object names of the fields and of the calculate button.
const QString kIncome = QStringLiteral("个人收入");
const QString kContributions = QStringLiteral("五险一金之和");
const QString kThreshold = QStringLiteral("个税起征点");
const QString kBase = QStringLiteral("税基");
const QString kTax = QStringLiteral("应缴税额");
const QString kCompute = QStringLiteral("计算按钮");

// Types the income and clicks calculate; the other fields keep whatever they held, so callers set
// them first.
void Compute(IncomeTaxForm& form, const QString& income)
{
    driver::Type(&form, kIncome, income);
    Click(&form, kCompute);
}
} // namespace

class IncomeTaxScreenTest : public QObject {
    Q_OBJECT
private slots:
    void baseAndTax_data()
    {
        QTest::addColumn<QString>("income");
        QTest::addColumn<QString>("contributions");
        QTest::addColumn<QString>("threshold");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("tax");
        // The base is income − contributions − threshold, taxed here on the 2011 brackets: 1500
        // tops the 3% bracket, 1500 × 3% = 45.
        QTest::newRow("top of the 3% bracket") << "5000"
                                               << ""
                                               << "3500"
                                               << "1500"
                                               << "45";
        // One fen more adds 0.01 × 10% = 0.001.
        QTest::newRow("just into the 10% bracket") << "5000.01"
                                                   << ""
                                                   << "3500"
                                                   << "1500.01"
                                                   << "45.001";
        // 8000 − 1000 − 3500 = 3500, taxed 45 + 2000 × 10% = 245.
        QTest::newRow("contributions deducted") << "8000"
                                                << "1000"
                                                << "3500"
                                                << "3500"
                                                << "245";
        // 4500.01 taxes its last fen at 20%: 345 + 0.002.
        QTest::newRow("just into the 20% bracket") << "8000.01"
                                                   << ""
                                                   << "3500"
                                                   << "4500.01"
                                                   << "345.002";
        // 10000 − 1200 − 3500 = 5300, taxed 345 + 800 × 20% = 505.
        QTest::newRow("20% bracket") << "10000"
                                     << "1200"
                                     << "3500"
                                     << "5300"
                                     << "505";
        QTest::newRow("top of the 20% bracket") << "12500"
                                                << ""
                                                << "3500"
                                                << "9000"
                                                << "1245";
        // Each top-of-bracket row adds a full bracket: 7745 = 1245 + 26000 × 25%, then + 20000 ×
        // 30% = 13745, then + 25000 × 35% = 22495.
        QTest::newRow("top of the 25% bracket") << "38500"
                                                << ""
                                                << "3500"
                                                << "35000"
                                                << "7745";
        QTest::newRow("top of the 30% bracket") << "58500"
                                                << ""
                                                << "3500"
                                                << "55000"
                                                << "13745";
        QTest::newRow("top of the 35% bracket") << "83500"
                                                << ""
                                                << "3500"
                                                << "80000"
                                                << "22495";
        // 96500 reaches 45%: 22495 + 16500 × 45% = 29920.
        QTest::newRow("45% bracket") << "100000"
                                     << ""
                                     << "3500"
                                     << "96500"
                                     << "29920";
        // 5000 − 2000 = 3000, taxed 45 + 1500 × 10% = 195.
        QTest::newRow("threshold typed as 2000") << "5000"
                                                 << ""
                                                 << "2000"
                                                 << "3000"
                                                 << "195";
        // Blanks around the threshold are trimmed: 5000 − 3000 = 2000, tax 45 + 500 × 10% = 95.
        QTest::newRow("threshold with blanks around") << "5000"
                                                      << ""
                                                      << " 3000 "
                                                      << "2000"
                                                      << "95";
        // Income and contributions accept a unit after the number, with or without a blank before
        // it.
        QTest::newRow("amounts with units") << "8000元"
                                            << "1000 元"
                                            << "3500"
                                            << "3500"
                                            << "245";
        // Contributions given in words count as 0: 10000 − 3500 = 6500, taxed 345 + 2000 × 20% =
        // 745.
        QTest::newRow("contributions in words read as 0") << "10000"
                                                          << "无"
                                                          << "3500"
                                                          << "6500"
                                                          << "745";
    }
    void baseAndTax()
    {
        QFETCH(QString, income);
        QFETCH(QString, contributions);
        QFETCH(QString, threshold);
        QFETCH(QString, base);
        QFETCH(QString, tax);
        IncomeTaxForm form;
        form.show();
        driver::Type(&form, kContributions, contributions);
        driver::Type(&form, kThreshold, threshold);
        Compute(form, income);
        QCOMPARE(Text(&form, kBase), base);
        QCOMPARE(Text(&form, kTax), tax);
    }

    // A base of 0 or less is not taxed: the base is shown, the tax field keeps
    // whatever it held.
    void untaxedBaseLeavesTheTaxField()
    {
        IncomeTaxForm form;
        form.show();
        // Income equal to the threshold gives base 0; an empty income counts as 0, so the base
        // goes to −3500.
        Compute(form, QStringLiteral("3500"));
        QCOMPARE(Text(&form, kBase), QStringLiteral("0"));
        QCOMPARE(Text(&form, kTax), QString());
        Compute(form, QString());
        QCOMPARE(Text(&form, kBase), QStringLiteral("-3500"));
        QCOMPARE(Text(&form, kTax), QString());

        // After a taxed run the tax field keeps 745 when the next base, −500, is untaxed.
        Compute(form, QStringLiteral("10000"));
        Compute(form, QStringLiteral("3000"));
        QCOMPARE(Text(&form, kBase), QStringLiteral("-500"));
        QCOMPARE(Text(&form, kTax), QStringLiteral("745"));
    }

    // The threshold must be a number as a whole; otherwise the calculation
    // stops, the lawyer is told which field is wrong and nothing is written.
    void thresholdThatIsNoNumberStopsTheCalculation_data()
    {
        QTest::addColumn<QString>("threshold");
        QTest::newRow("empty") << "";
        QTest::newRow("only blanks") << "   ";
        QTest::newRow("letters") << "abc";
        // Income and contributions take a trailing unit, but the threshold is read whole, so this
        // is refused.
        QTest::newRow("number with a unit") << "3500元";
        QTest::newRow("two numbers") << "3500 2000";
    }
    void thresholdThatIsNoNumberStopsTheCalculation()
    {
        QFETCH(QString, threshold);
        IncomeTaxForm form;
        form.show();
        // A valid run first fills base 6500 and tax 745, which the failed run must leave
        // untouched; the capture starts after it so only the failed run's messages count.
        Compute(form, QStringLiteral("10000"));
        MessageCapture capture;
        driver::Type(&form, kThreshold, threshold);
        Compute(form, QStringLiteral("20000"));
        QCOMPARE(Text(&form, kBase), QStringLiteral("6500"));
        QCOMPARE(Text(&form, kTax), QStringLiteral("745"));
        QCOMPARE(capture.messages().size(), 1);
        // The message must name the threshold field and must not show a value read as NaN.
        QVERIFY2(capture.last().contains(kThreshold), qPrintable(capture.last()));
        QVERIFY(!capture.last().contains(QStringLiteral("nan")));
    }

    // Printing shows the base and the tax; closing the print screen changes
    // no field, the threshold typed included.
    void printShowsBaseAndTaxAndKeepsTheThreshold()
    {
        IncomeTaxForm form;
        form.show();
        QCOMPARE(Text(&form, kThreshold), QStringLiteral("3500"));
        // Empty results print as bare labels, one per line, joined by CRLF.
        QCOMPARE(PrintText(&form), QStringLiteral("税基:\r\n应缴税额:"));

        driver::Type(&form, kThreshold, QStringLiteral("2000"));
        driver::Type(&form, kContributions, QStringLiteral("500"));
        // 5500 − 500 − 2000 = 3000, taxed 45 + 1500 × 10% = 195.
        Compute(form, QStringLiteral("5500"));
        QCOMPARE(PrintText(&form), QStringLiteral("税基:3000\r\n应缴税额:195"));
        QCOMPARE(Text(&form, kThreshold), QStringLiteral("2000"));
        QCOMPARE(Text(&form, kIncome), QStringLiteral("5500"));
        QCOMPARE(Text(&form, kContributions), QStringLiteral("500"));
        QCOMPARE(Text(&form, kBase), QStringLiteral("3000"));
        QCOMPARE(Text(&form, kTax), QStringLiteral("195"));
    }

    void clearingStartsAgainWithTheDefaultThreshold()
    {
        // Built on the heap with delete-on-close, since clearing closes this screen and a new one
        // takes its place.
        auto* form = new IncomeTaxForm;
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
        driver::Type(form, kThreshold, QStringLiteral("2000"));
        Compute(*form, QStringLiteral("5000"));
        Click(form, QStringLiteral("清空按钮"));
        Settle();
        // The new screen is found by name and must hold the default threshold 3500 with the four
        // other fields empty.
        auto* fresh = FindScreen<IncomeTaxForm>(QStringLiteral("IncomeTaxForm"));
        QVERIFY(fresh);
        QCOMPARE(Text(fresh, kThreshold), QStringLiteral("3500"));
        for (const QString& name : {kIncome, kContributions, kBase, kTax})
            QCOMPARE(Text(fresh, name), QString());
        fresh->close();
        Settle();
        Navigator::UnloadHome();
    }
};

QTEST_MAIN(IncomeTaxScreenTest)
#include "tst_income_tax_screen.moc"
