// The wage-tax table of the calculation sheet, from the core alone: the
// brackets taxed part by part add up to the tax of the quick deduction.
#include "lawyerfees/IncomeTaxRecord.h"

#include <QTest>

class IncomeTaxRecordTest : public QObject {
    Q_OBJECT
private slots:
    void progressiveTable_data()
    {
        QTest::addColumn<bool>("of2019");
        QTest::addColumn<double>("base");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("lastRow");
        QTest::newRow("2019, third bracket")
            << true << 13000.0 << 3 << QStringList{"3", "超过12000元至25000元的部分", "1000", "20%", "200"};
        QTest::newRow("2011, top of the first bracket")
            << false << 1500.0 << 1 << QStringList{"1", "不超过1500元的", "1500", "3%", "45"};
        // One fen into the 2011 second bracket adds a row taxing 0.01 at 10%.
        QTest::newRow("2011, a fen into the second bracket")
            << false << 1500.01 << 2 << QStringList{"2", "超过1500元至4500元的部分", "0.01", "10%", "0.001"};
        QTest::newRow("2019, one fen") << true << 0.01 << 1
                                       << QStringList{"1", "不超过3000元的", "0.01", "3%", "0.0003"};
        QTest::newRow("2019, top bracket")
            << true << 100000.0 << 7 << QStringList{"7", "超过80000元的部分", "20000", "45%", "9000"};
        // A negative base gives an empty table.
        QTest::newRow("nothing taxable") << true << -500.0 << 0 << QStringList{};
    }

    void progressiveTable()
    {
        QFETCH(bool, of2019);
        QFETCH(double, base);
        QFETCH(int, rows);
        QFETCH(QStringList, lastRow);
        const TaxSchedule schedule = of2019 ? MonthlyWageTaxSchedule2019 : MonthlyWageTaxSchedule;
        const calc::Table table = ProgressiveTaxTable(schedule, base);
        QCOMPARE(table.rows.size(), rows);
        // Stops before last(), which an empty row list cannot give.
        if (rows == 0)
            return;
        QCOMPARE(table.rows.last(), lastRow);
        // Part by part gives what the quick deduction gives.
        double sum = 0;
        for (const QStringList& row : table.rows)
            sum += row.last().toDouble();
        // A small tolerance absorbs rounding from adding decimal parts.
        QVERIFY(qAbs(sum - *LookUpTax(schedule, base)) < 1e-6);
    }
};

QTEST_MAIN(IncomeTaxRecordTest)
#include "tst_income_tax_record.moc"
