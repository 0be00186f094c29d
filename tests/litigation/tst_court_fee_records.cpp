// The fee tables and figures of the calculation sheets, from the core alone:
// a fee's brackets part by part, summing to the fee the screens show.
#include "litigation/CourtFeeRecords.h"
#include "litigation/FeeWording.h"

#include <QTest>

namespace {
const FeeSchedule& ScheduleNamed(const QString& name)
{
    if (name == QLatin1String("enforcement"))
        return EnforcementFeeSchedule;
    if (name == QLatin1String("handling"))
        return ArbitrationHandlingFeeSchedule;
    if (name == QLatin1String("arbitration"))
        return ArbitrationAcceptanceFeeSchedule;
    return AcceptanceFeeSchedule;
}
} // namespace

class CourtFeeRecordsTest : public QObject {
    Q_OBJECT
private slots:
    void bracketTable_data()
    {
        QTest::addColumn<QString>("schedule");
        QTest::addColumn<qint64>("amountFen");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("lastRow");
        QTest::newRow("acceptance 2500000") << "acceptance" << qint64(250'000'000) << 7
                                            << QStringList{"超过200万元至500万元的部分", "500000", "0.8%", "4000"};
        QTest::newRow("acceptance with fen, fee unrounded")
            << "acceptance" << qint64(1'234'567) << 2
            << QStringList{"超过1万元至10万元的部分", "2345.67", "2.5%", "58.64175"};
        QTest::newRow("acceptance within the fixed fee")
            << "acceptance" << qint64(1) << 1 << QStringList{"不超过1万元的", "0.01", "每件", "50"};
        QTest::newRow("enforcement on the third bracket's lower bound")
            << "enforcement" << qint64(50'000'000) << 2
            << QStringList{"超过1万元至50万元的部分", "490000", "1.5%", "7350"};
        QTest::newRow("enforcement at 10000: no empty part")
            << "enforcement" << qint64(1'000'000) << 1 << QStringList{"不超过1万元的", "10000", "每件", "50"};
        QTest::newRow("arbitration handling 300000")
            << "handling" << qint64(30'000'000) << 2 << QStringList{"超过20万元至50万元的部分", "100000", "2%", "2000"};
        QTest::newRow("arbitration per mille")
            << "arbitration" << qint64(200'000'000) << 7 << QStringList{"超过100万元的部分", "1000000", "0.3%", "3000"};
    }

    // The rows end with the bracket the amount reaches, and their fees add
    // up to the schedule's fee.
    void bracketTable()
    {
        QFETCH(QString, schedule);
        QFETCH(qint64, amountFen);
        QFETCH(int, rows);
        QFETCH(QStringList, lastRow);
        const calc::Table table = FeeBracketTable(ScheduleNamed(schedule), amountFen);
        QCOMPARE(table.header.size(), 4);
        QCOMPARE(table.rows.size(), rows);
        QCOMPARE(table.rows.last(), lastRow);
        std::int64_t units = 0;
        for (const FeePart& part : FeeParts(ScheduleNamed(schedule), amountFen))
            units += part.feeUnits;
        QCOMPARE(units, *LookUpExactFee(ScheduleNamed(schedule), amountFen));
    }

    void feeUnitsYuan_data()
    {
        QTest::addColumn<qint64>("units");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole yuan") << qint64(23'000'000'000) << "2300";
        QTest::newRow("fen") << qint64(1'234'500'000) << "123.45";
        QTest::newRow("below a fen") << qint64(586'417'500) << "58.64175";
        QTest::newRow("smallest unit") << qint64(1) << "0.0000001";
        QTest::newRow("negative") << qint64(-150'000) << "-0.015";
        QTest::newRow("zero") << qint64(0) << "0";
    }

    void feeUnitsYuan()
    {
        QFETCH(qint64, units);
        QFETCH(QString, text);
        QCOMPARE(FeeUnitsYuan(units), text);
    }

    // An amount with digits below the fen has no parts in whole fen that add
    // up to the fee shown: the sheet gives the fee without them.
    void amountBelowTheFenListsNoParts()
    {
        const calc::Record record =
            CourtFeeRecord({QStringLiteral("受理费"), &AcceptanceFeeSchedule, QStringLiteral("10000.005"), 10000.005,
                            true, QStringLiteral("50.000125"), QStringLiteral("25.0000625")});
        QCOMPARE(record.steps.size(), 2);
        QVERIFY(!record.steps.first().table);
        QVERIFY(record.steps.first().text.contains(QStringLiteral("受理费 = 50.000125元")));
    }

    // The sheet of a fee the screen did not compute says so and keeps the
    // figure in the field.
    void uncomputedFeeKeepsTheField()
    {
        const calc::Record record = CourtFeeRecord({QStringLiteral("受理费"), &AcceptanceFeeSchedule, QString(), 0,
                                                    false, QStringLiteral("800"), QStringLiteral("400")});
        QCOMPARE(record.steps.size(), 2);
        QVERIFY(record.steps.first().text.contains(QStringLiteral("沿用栏内数额800")));
        QCOMPARE(record.steps.last().text, QStringLiteral("受理费减半 = 800 ÷ 2 = 400元"));
        QCOMPARE(record.total->yuan, QStringLiteral("800"));
    }
};

QTEST_MAIN(CourtFeeRecordsTest)
#include "tst_court_fee_records.moc"
