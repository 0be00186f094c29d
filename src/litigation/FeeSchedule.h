#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// One bracket of a fee schedule: the amounts it covers and how it gives the fee.
// Amounts and fees are in yuan.
struct FeeBracket {
    double lower = 0;
    bool lowerIncluded = false;
    std::optional<double> upper; // none: the bracket is open-ended
    bool upperIncluded = true;
    std::optional<double> fixedFee; // when set, the bracket charges this fee whatever the amount
    // Otherwise fee = (amount - base) * rate + addend.
    double rate = 0;
    double base = 0;
    double addend = 0;
};

// The brackets in the order they are searched (the first that covers the
// amount gives the fee), and a statutory maximum where the law sets one.
struct FeeSchedule {
    std::span<const FeeBracket> brackets;
    std::optional<double> maximumFee;
};

// The fee that the schedule charges on the amount, or none when no bracket
// covers it (no schedule charges on an amount of 0 or less).
std::optional<double> LookUpFee(const FeeSchedule& schedule, double amount);

// Court fees on a money claim (诉讼费用交纳办法).
extern const FeeSchedule AcceptanceFeeSchedule;
extern const FeeSchedule EnforcementFeeSchedule;
extern const FeeSchedule PreservationFeeSchedule;

// Arbitration fees: marginal brackets, each starting from the fee at its lower bound.
extern const FeeSchedule ArbitrationAcceptanceFeeSchedule;
extern const FeeSchedule ArbitrationHandlingFeeSchedule;

// Divorce and personality-rights cases: what the property to be divided or
// the damages claimed add to the fee per case (诉讼费用交纳办法 art. 13(二)).
extern const FeeSchedule DivorcePropertyFeeSchedule;
extern const FeeSchedule PersonalityDamagesFeeSchedule;

// Exact fees from the same brackets, for amounts in whole fen. The brackets'
// figures are decimal constants of few places, taken here as the integers
// they stand for: bounds and fixed fees in fen, rates in 1/100000, and the
// fee before rounding in 1/100000 fen ("fee units"), so no rounding happens
// before the last step.
inline constexpr std::int64_t kFeeUnitsPerFen = 100'000;
// The largest amount the exact look-ups take: 10^13 yuan.
inline constexpr std::int64_t kMaxFeeAmountFen = 1'000'000'000'000'000;

// The fee before rounding, in fee units; none where no bracket covers the
// amount (0 or less) or the amount is above kMaxFeeAmountFen.
std::optional<std::int64_t> LookUpExactFee(const FeeSchedule& schedule, std::int64_t amountFen);
// Fee units as fen, rounded half up.
std::int64_t FeeUnitsToFen(std::int64_t units);
// The fee in fen, rounded half up.
std::optional<std::int64_t> LookUpFeeFen(const FeeSchedule& schedule, std::int64_t amountFen);

// A bracket's share of the fee on an amount, as the law states a schedule
// whose rates apply part by part ("超过1万元至10万元的部分，按照2.5%交纳").
struct FeePart {
    std::int64_t lowerFen = 0;
    std::optional<std::int64_t> upperFen;
    std::optional<std::int64_t> fixedFeeFen; // the fee per case of the lowest bracket
    std::int64_t ratePer100000 = 0;
    std::int64_t partFen = 0;  // the part of the amount within the bracket
    std::int64_t feeUnits = 0; // its fee, in fee units
};
// The shares of every bracket the amount reaches, lowest first. Their fees
// add up to LookUpExactFee for a schedule without a maximum whose brackets
// meet (the statutory schedules).
std::vector<FeePart> FeeParts(const FeeSchedule& schedule, std::int64_t amountFen);

// The amounts whose fee is a given fee: those whose fee is exactly it, or
// else those whose fee rounded to fen is it; none when no amount gives it.
struct AmountsForFee {
    enum Kind { None, Exact, Rounded };
    Kind kind = None;
    std::int64_t lowestFen = 0;
    std::int64_t highestFen = 0;
};
AmountsForFee AmountsGivingFee(const FeeSchedule& schedule, std::int64_t feeFen);
// The amounts whose fee rounded to fen is the given fee (kind Rounded), or none.
AmountsForFee AmountsRoundingToFee(const FeeSchedule& schedule, std::int64_t feeFen);
