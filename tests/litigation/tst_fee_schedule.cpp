// The court and arbitration fee brackets as data: every schedule is
// continuous, charges nothing on an amount of 0 or less, and the preservation
// fee stops at the statutory 5000 yuan.
#include "litigation/FeeSchedule.h"

#include <QTest>
#include <cmath>
#include <limits>

// Checks the fee schedules both as data and through their look-ups, and checks the double fee, the
// exact fen fee and the per-bracket parts against one another. Most slots are data-driven over the
// seven schedules that addSchedules adds, each fetched as a const FeeSchedule pointer, so that
// pointer type is registered as a metatype here. The helpers recompute a bracket's fee from its
// fields alone, test whether a scaled figure is whole within a small tolerance, and build amounts
// in fen that sit on and around the bracket bounds.
Q_DECLARE_METATYPE(const FeeSchedule*)

namespace {
double feeAt(const FeeBracket& bracket, double amount)
{
    return bracket.fixedFee ? *bracket.fixedFee : (amount - bracket.base) * bracket.rate + bracket.addend;
}

// Each _data slot that calls this runs its test once per row, so once for each of the seven
// schedules.
void addSchedules()
{
    QTest::addColumn<const FeeSchedule*>("schedule");
    QTest::newRow("acceptance") << &AcceptanceFeeSchedule;
    QTest::newRow("enforcement") << &EnforcementFeeSchedule;
    QTest::newRow("preservation") << &PreservationFeeSchedule;
    QTest::newRow("arbitration acceptance") << &ArbitrationAcceptanceFeeSchedule;
    QTest::newRow("arbitration handling") << &ArbitrationHandlingFeeSchedule;
    QTest::newRow("divorce property") << &DivorcePropertyFeeSchedule;
    QTest::newRow("personality damages") << &PersonalityDamagesFeeSchedule;
}

bool isWhole(double value)
{
    // The 1e-6 tolerance absorbs binary rounding after scaling, since a product such as rate ×
    // 100000 need not come out exactly whole in double.
    return std::abs(value - std::round(value)) < 1e-6;
}

// Amounts in fen across every bracket, whole yuan and with fen.
QList<std::int64_t> sampleAmountsFen()
{
    QList<std::int64_t> amounts;
    // Each yuan figure is tried 1 fen below, exactly, 1 fen above and with 37 fen. A bound such as
    // 10000 yuan is therefore sampled as 999999, 1000000 and 1000001 fen. The largest figure, 10
    // billion yuan, is 1e12 fen.
    for (std::int64_t yuan :
         {1LL,          999LL,        1'000LL,       1'001LL,         9'999LL,     10'000LL,    10'001LL,
          15'000LL,     49'999LL,     50'000LL,      80'000LL,        100'000LL,   123'456LL,   200'000LL,
          300'000LL,    500'000LL,    896'000LL,     1'000'000LL,     2'000'000LL, 5'000'000LL, 10'000'000LL,
          20'000'000LL, 40'000'000LL, 123'456'789LL, 10'000'000'000LL})
        for (std::int64_t fen : {-1LL, 0LL, 1LL, 37LL})
            if (yuan * 100 + fen > 0)
                amounts << yuan * 100 + fen;
    return amounts;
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
        // Only the last bracket may be open-ended; the loop requires an upper bound on every
        // earlier one.
        QVERIFY(!brackets.back().upper);
        for (std::size_t i = 0; i + 1 < brackets.size(); ++i) {
            QVERIFY(brackets[i].upper);
            const double bound = *brackets[i].upper;
            // Brackets must be contiguous: each starts exactly where the previous one ends.
            QCOMPARE(brackets[i + 1].lower, bound);
            // Both brackets' formulas are evaluated at the shared bound. QCOMPARE on doubles is a
            // fuzzy comparison, so tiny rounding differences pass.
            QCOMPARE(feeAt(brackets[i], bound), feeAt(brackets[i + 1], bound));
        }
    }

    void nothingIsChargedOnNoAmount_data() { addSchedules(); }
    void nothingIsChargedOnNoAmount()
    {
        QFETCH(const FeeSchedule*, schedule);
        // Zero, one fen below zero, a large negative and negative infinity must all give an empty
        // optional, not a fee of 0.
        for (double amount : {0.0, -0.01, -50000.0, -std::numeric_limits<double>::infinity()})
            QVERIFY2(!LookUpFee(*schedule, amount), qPrintable(QString::number(amount)));
        // One fen is the smallest positive amount and must already give a fee, so the cut-off lies
        // exactly at zero.
        QVERIFY(LookUpFee(*schedule, 0.01));
    }

    void preservationFeeStopsAtStatutoryMaximum_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("fee");
        // These rows straddle the point where the uncapped fee reaches 5000. At 895000 it is 4995
        // and at 896000 exactly 5000; every larger amount stays at 5000.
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

    // The exact look-ups read the brackets' figures as integers: bounds and
    // fees in fen, rates in 1/100000. Every figure must be such an integer.
    void bracketFiguresAreExactDecimals_data() { addSchedules(); }
    void bracketFiguresAreExactDecimals()
    {
        QFETCH(const FeeSchedule*, schedule);
        for (const FeeBracket& bracket : schedule->brackets) {
            // Each figure is scaled to its integer unit and must come out whole: yuan figures by
            // 100 into fen, the rate by 100000.
            QVERIFY(isWhole(bracket.lower * 100));
            QVERIFY(!bracket.upper || isWhole(*bracket.upper * 100));
            QVERIFY(!bracket.fixedFee || isWhole(*bracket.fixedFee * 100));
            QVERIFY(isWhole(bracket.rate * 100'000));
            QVERIFY(isWhole(bracket.base * 100));
            QVERIFY(isWhole(bracket.addend * 100));
        }
    }

    // The exact fee is the fee the double look-up gives, from the same table.
    void exactFeeIsTheScheduleFee_data() { addSchedules(); }
    void exactFeeIsTheScheduleFee()
    {
        QFETCH(const FeeSchedule*, schedule);
        for (std::int64_t amount : sampleAmountsFen()) {
            // Dividing by 100.0 turns fen into yuan for the double look-up.
            const std::optional<double> fee = LookUpFee(*schedule, amount / 100.0);
            const std::optional<std::int64_t> units = LookUpExactFee(*schedule, amount);
            QVERIFY(fee && units);
            // The exact result is in fee units. Dividing it by kFeeUnitsPerFen gives fen, which is
            // compared with the double fee × 100 to within 1e-4 fen. The message shows the amount,
            // the double fee to six places and the raw units.
            QVERIFY2(std::abs(*fee * 100 - double(*units) / kFeeUnitsPerFen) < 1e-4,
                     qPrintable(QStringLiteral("%1 fen: %2 / %3").arg(amount).arg(*fee, 0, 'f', 6).arg(*units)));
        }
        // The exact look-up also refuses zero, negative amounts and anything above
        // kMaxFeeAmountFen.
        QVERIFY(!LookUpExactFee(*schedule, 0));
        QVERIFY(!LookUpExactFee(*schedule, -100));
        QVERIFY(!LookUpExactFee(*schedule, kMaxFeeAmountFen + 1));
    }

    // The shares bracket by bracket, as the working lists them, add up to the
    // fee (schedules without a maximum).
    void partsAddUpToTheFee_data() { addSchedules(); }
    void partsAddUpToTheFee()
    {
        QFETCH(const FeeSchedule*, schedule);
        // A capped total can be less than the sum of its bracket shares, as with preservation, so
        // capped schedules are skipped.
        if (schedule->maximumFee)
            QSKIP("a capped fee is not the sum of its shares");
        for (std::int64_t amount : sampleAmountsFen()) {
            std::int64_t sum = 0;
            std::int64_t covered = 0;
            // The parts' units must add up to the exact fee, and their fen to the whole amount, so
            // no stretch of the amount is lost or counted twice.
            for (const FeePart& part : FeeParts(*schedule, amount)) {
                sum += part.feeUnits;
                covered += part.partFen;
            }
            QCOMPARE(sum, *LookUpExactFee(*schedule, amount));
            QCOMPARE(covered, amount);
        }
    }

    void exactFeesRoundHalfUp_data()
    {
        QTest::addColumn<const FeeSchedule*>("schedule");
        QTest::addColumn<qint64>("amountFen");
        QTest::addColumn<qint64>("feeFen");
        QTest::newRow("acceptance 1,000,000") << &AcceptanceFeeSchedule << qint64(100'000'000) << qint64(1'380'000);
        // 10001 yuan is 1000100 fen. A fee of 50.025 yuan is 5002.5 fen, which rounds half up to
        // 5003.
        QTest::newRow("acceptance 10,001: 50.025 up") << &AcceptanceFeeSchedule << qint64(1'000'100) << qint64(5003);
        QTest::newRow("acceptance 123,456.78") << &AcceptanceFeeSchedule << qint64(12'345'678) << qint64(276'914);
        QTest::newRow("divorce 500,000") << &DivorcePropertyFeeSchedule << qint64(50'000'000) << qint64(150'000);
        // A row may expect a present fee of 0 fen, not an empty result.
        QTest::newRow("divorce 200,000") << &DivorcePropertyFeeSchedule << qint64(20'000'000) << qint64(0);
        QTest::newRow("personality 200,000") << &PersonalityDamagesFeeSchedule << qint64(20'000'000) << qint64(100'000);
        QTest::newRow("personality 80,000") << &PersonalityDamagesFeeSchedule << qint64(8'000'000) << qint64(30'000);
        QTest::newRow("preservation capped") << &PreservationFeeSchedule << qint64(100'000'000) << qint64(500'000);
    }
    void exactFeesRoundHalfUp()
    {
        QFETCH(const FeeSchedule*, schedule);
        QFETCH(qint64, amountFen);
        QFETCH(qint64, feeFen);
        // The result is dereferenced directly, so every row must hold an amount the look-up
        // accepts.
        QCOMPARE(*LookUpFeeFen(*schedule, amountFen), feeFen);
    }
};

QTEST_APPLESS_MAIN(FeeScheduleTest)
#include "tst_fee_schedule.moc"
