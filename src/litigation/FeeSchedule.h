#pragma once
#include <optional>
#include <span>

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
