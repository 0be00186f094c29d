// The court and arbitration fee brackets as data: every schedule is
// continuous, charges nothing on an amount of 0 or less, and the preservation
// fee stops at the statutory 5000 yuan.
#include "litigation/FeeSchedule.h"

#include <QTest>
#include <limits>

Q_DECLARE_METATYPE(const FeeSchedule*)

namespace {
double feeAt(const FeeBracket& bracket, double amount)
{
    return bracket.fixedFee ? *bracket.fixedFee : (amount - bracket.base) * bracket.rate + bracket.addend;
}

void addSchedules()
{
    QTest::addColumn<const FeeSchedule*>("schedule");
    QTest::newRow("acceptance") << &AcceptanceFeeSchedule;
    QTest::newRow("enforcement") << &EnforcementFeeSchedule;
    QTest::newRow("preservation") << &PreservationFeeSchedule;
    QTest::newRow("arbitration acceptance") << &ArbitrationAcceptanceFeeSchedule;
    QTest::newRow("arbitration handling") << &ArbitrationHandlingFeeSchedule;
}
} // namespace

class FeeScheduleTest : public QObject {
    Q_OBJECT
private slots:
    // At every bound the two neighbouring brackets charge the same fee, so
    // which bracket takes the bound never changes the result.
    void bracketsMeetAtEveryBound_data() { addSchedules(); }
    void bracketsMeetAtEveryBound()
    {
        QFETCH(const FeeSchedule*, schedule);
        const auto& brackets = schedule->brackets;
        QVERIFY(!brackets.empty());
        QVERIFY(!brackets.back().upper);
        for (std::size_t i = 0; i + 1 < brackets.size(); ++i) {
            QVERIFY(brackets[i].upper);
            const double bound = *brackets[i].upper;
            QCOMPARE(brackets[i + 1].lower, bound);
            QCOMPARE(feeAt(brackets[i], bound), feeAt(brackets[i + 1], bound));
        }
    }

    void nothingIsChargedOnNoAmount_data() { addSchedules(); }
    void nothingIsChargedOnNoAmount()
    {
        QFETCH(const FeeSchedule*, schedule);
        for (double amount : {0.0, -0.01, -50000.0, -std::numeric_limits<double>::infinity()})
            QVERIFY2(!LookUpFee(*schedule, amount), qPrintable(QString::number(amount)));
        QVERIFY(LookUpFee(*schedule, 0.01));
    }

    void preservationFeeStopsAtStatutoryMaximum_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("fee");
        QTest::newRow("just below the cap") << 895'000.0 << 4995.0;
        QTest::newRow("reaches the cap") << 896'000.0 << 5000.0;
        QTest::newRow("one million") << 1'000'000.0 << 5000.0;
        QTest::newRow("one hundred million") << 100'000'000.0 << 5000.0;
    }
    void preservationFeeStopsAtStatutoryMaximum()
    {
        QFETCH(double, amount);
        QFETCH(double, fee);
        const std::optional<double> charged = LookUpFee(PreservationFeeSchedule, amount);
        QVERIFY(charged);
        QCOMPARE(*charged, fee);
    }
};

QTEST_APPLESS_MAIN(FeeScheduleTest)
#include "tst_fee_schedule.moc"
