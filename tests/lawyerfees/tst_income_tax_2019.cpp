// The income-tax screen's choice of schedule: "2011年税率表" as it always was,
// "2019年税率表" with its threshold 5000 and the brackets in force since 2019.
#include "common/ShowMessage.h"
#include "lawyerfees/IncomeTaxForm.h"
#include "lawyerfees/IncomeTaxSchedule.h"

#include "support/ScreenDriver.h"

#include <QTest>

using namespace driver;

class IncomeTax2019Test : public QObject {
    Q_OBJECT
private slots:
    // Every upper bound gives the same tax in both neighbouring brackets.
    void schedule2019IsContinuous_data()
    {
        QTest::addColumn<double>("bound");
        QTest::addColumn<double>("tax");
        // Tax at each upper bound: 90 is 3000 × 3%, and each later value adds the next bracket's
        // rate over its width, e.g. 990 = 90 + 9000 × 10%.
        QTest::newRow("3000") << 3000.0 << 90.0;
        QTest::newRow("12000") << 12000.0 << 990.0;
        QTest::newRow("25000") << 25000.0 << 3590.0;
        QTest::newRow("35000") << 35000.0 << 6090.0;
        QTest::newRow("55000") << 55000.0 << 12090.0;
        QTest::newRow("80000") << 80000.0 << 20840.0;
    }
    void schedule2019IsContinuous()
    {
        QFETCH(double, bound);
        QFETCH(double, tax);
        // LookUpTax gives something that dereferences to the tax and tests false when there is no
        // tax.
        QCOMPARE(*LookUpTax(MonthlyWageTaxSchedule2019, bound), tax);
        // Just above the bound: the next bracket, whose formula meets it.
        for (const TaxBracket& bracket : MonthlyWageTaxSchedule2019)
            if (bracket.lower == bound)
                QCOMPARE(bound * bracket.rate - bracket.quickDeduction, tax);
        // A fen past the bound must cost more, and a base of 0 yields no tax at all.
        QVERIFY(*LookUpTax(MonthlyWageTaxSchedule2019, bound + 0.01) > tax);
        QVERIFY(!LookUpTax(MonthlyWageTaxSchedule2019, 0));
    }

    void screen_data()
    {
        QTest::addColumn<QString>("income");
        QTest::addColumn<QString>("contributions");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("tax");
        // 10000 − 0 − 5000 = 5000, taxed 90 + 2000 × 10% = 290; the top row taxes 95000 as 20840 +
        // 15000 × 45% = 27590.
        QTest::newRow("10000") << "10000"
                               << "0"
                               << "5000"
                               << "290";
        QTest::newRow("40000 less 2000") << "40000"
                                         << "2000"
                                         << "33000"
                                         << "5590";
        QTest::newRow("top bracket") << "100000"
                                     << ""
                                     << "95000"
                                     << "27590";
        // A base of exactly 0 leaves the tax field empty rather than showing 0.
        QTest::newRow("at the threshold") << "5000"
                                          << ""
                                          << "0"
                                          << "";
    }
    void screen()
    {
        QFETCH(QString, income);
        QFETCH(QString, contributions);
        QFETCH(QString, base);
        QFETCH(QString, tax);
        MessageCapture capture;
        auto form = OpenScreen(QStringLiteral("IncomeTaxForm"));
        // The screen opens on the 2011 schedule with threshold 3500; choosing 2019 sets the
        // threshold to 5000.
        QCOMPARE(Items(form.get(), "税率表"), (QStringList{"2011年税率表", "2019年税率表"}));
        QCOMPARE(Text(form.get(), "税率表"), QStringLiteral("2011年税率表"));
        QCOMPARE(Text(form.get(), "个税起征点"), QStringLiteral("3500"));
        Choose(form.get(), "税率表", "2019年税率表");
        QCOMPARE(Text(form.get(), "个税起征点"), QStringLiteral("5000"));
        Type(form.get(), "个人收入", income);
        Type(form.get(), "五险一金之和", contributions);
        Click(form.get(), "计算按钮");
        QCOMPARE(Text(form.get(), "税基"), base);
        QCOMPARE(Text(form.get(), "应缴税额"), tax);
        // A valid calculation raises no message.
        QCOMPARE(capture.messages(), QStringList());
    }

    // The print names the 2019 schedule on a first line; closing the print
    // screen keeps the chosen schedule and its threshold.
    void printAndActivation()
    {
        auto form = OpenScreen(QStringLiteral("IncomeTaxForm"));
        Choose(form.get(), "税率表", "2019年税率表");
        Type(form.get(), "个人收入", "10000");
        Click(form.get(), "计算按钮");
        QCOMPARE(PrintText(form.get()), QStringLiteral("税率表:2019年税率表\r\n税基:5000\r\n应缴税额:290"));
        QCOMPARE(Text(form.get(), "税率表"), QStringLiteral("2019年税率表"));
        QCOMPARE(Text(form.get(), "个税起征点"), QStringLiteral("5000"));
        // Calculating again after the print gives the same print.
        Click(form.get(), "计算按钮");
        QCOMPARE(PrintText(form.get()), QStringLiteral("税率表:2019年税率表\r\n税基:5000\r\n应缴税额:290"));
    }

    // A typed threshold is used as typed, and still read strictly.
    void typedThreshold()
    {
        MessageCapture capture;
        auto form = OpenScreen(QStringLiteral("IncomeTaxForm"));
        Choose(form.get(), "税率表", "2019年税率表");
        Type(form.get(), "个税起征点", "6000");
        Type(form.get(), "个人收入", "10000");
        Click(form.get(), "计算按钮");
        // Threshold 6000: 10000 − 6000 = 4000, taxed 90 + 1000 × 10% = 190.
        QCOMPARE(Text(form.get(), "税基"), QStringLiteral("4000"));
        QCOMPARE(Text(form.get(), "应缴税额"), QStringLiteral("190"));
        // A comma in the threshold is refused with one message, and the earlier base stays.
        Type(form.get(), "个税起征点", "3,500");
        Click(form.get(), "计算按钮");
        QCOMPARE(capture.messages().size(), 1);
        QCOMPARE(Text(form.get(), "税基"), QStringLiteral("4000"));
    }
};

QTEST_MAIN(IncomeTax2019Test)
#include "tst_income_tax_2019.moc"
