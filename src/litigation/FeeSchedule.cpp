#include "litigation/FeeSchedule.h"

#include <algorithm>

namespace {

bool covers(const FeeBracket& bracket, double amount)
{
    const bool aboveLower = bracket.lowerIncluded ? amount >= bracket.lower : amount > bracket.lower;
    if (!aboveLower)
        return false;
    if (!bracket.upper)
        return true;
    return bracket.upperIncluded ? amount <= *bracket.upper : amount < *bracket.upper;
}

double feeOf(const FeeBracket& bracket, double amount)
{
    if (bracket.fixedFee)
        return *bracket.fixedFee;
    return (amount - bracket.base) * bracket.rate + bracket.addend;
}

constexpr std::optional<double> kOpenEnded = std::nullopt;

// Amounts above `lower` up to and including `upper` pay a fixed fee.
constexpr FeeBracket Fixed(double lower, double upper, double fee)
{
    FeeBracket bracket;
    bracket.lower = lower;
    bracket.upper = upper;
    bracket.fixedFee = fee;
    return bracket;
}

// Amounts above `lower` up to and including `upper` pay amount * rate + addend.
constexpr FeeBracket Rated(double lower, std::optional<double> upper, double rate, double addend)
{
    FeeBracket bracket;
    bracket.lower = lower;
    bracket.upper = upper;
    bracket.rate = rate;
    bracket.addend = addend;
    return bracket;
}

// Marginal bracket: the fee at `lower` plus the rate on the part above it.
constexpr FeeBracket Marginal(double lower, std::optional<double> upper, double rate, double feeAtLower)
{
    FeeBracket bracket = Rated(lower, upper, rate, feeAtLower);
    bracket.base = lower;
    return bracket;
}

constexpr FeeBracket IncludingLower(FeeBracket bracket)
{
    bracket.lowerIncluded = true;
    return bracket;
}

constexpr FeeBracket ExcludingUpper(FeeBracket bracket)
{
    bracket.upperIncluded = false;
    return bracket;
}

// Case acceptance fee on a money claim.
constexpr FeeBracket kAcceptance[] = {
    Fixed(0, 10'000, 50),
    Rated(10'000, 100'000, 0.025, -200),
    Rated(100'000, 200'000, 0.02, 300),
    Rated(200'000, 500'000, 0.015, 1300),
    Rated(500'000, 1'000'000, 0.01, 3800),
    Rated(1'000'000, 2'000'000, 0.009, 4800),
    Rated(2'000'000, 5'000'000, 0.008, 6800),
    Rated(5'000'000, 10'000'000, 0.007, 11800),
    Rated(10'000'000, 20'000'000, 0.006, 21800),
    Rated(20'000'000, kOpenEnded, 0.005, 41800),
};

// Application for enforcement. The first bracket stops short of 10,000, which
// the second takes; 500,000 belongs to the second bracket although the third
// also admits it (the fee is 7400 either way).
constexpr FeeBracket kEnforcement[] = {
    ExcludingUpper(Fixed(0, 10'000, 50)),
    IncludingLower(Rated(10'000, 500'000, 0.015, -100)),
    IncludingLower(Rated(500'000, 5'000'000, 0.01, 2400)),
    Rated(5'000'000, 10'000'000, 0.005, 27400),
    Rated(10'000'000, kOpenEnded, 0.001, 67400),
};

// Application for preservation of property.
constexpr FeeBracket kPreservation[] = {
    Fixed(0, 1'000, 30),
    Rated(1'000, 100'000, 0.01, 20),
    Rated(100'000, kOpenEnded, 0.005, 520),
};

// Arbitration acceptance fee.
constexpr FeeBracket kArbitrationAcceptance[] = {
    Fixed(0, 1'000, 100),
    Marginal(1'000, 50'000, 0.05, 100),
    Marginal(50'000, 100'000, 0.04, 2550),
    Marginal(100'000, 200'000, 0.03, 4550),
    Marginal(200'000, 500'000, 0.02, 7550),
    Marginal(500'000, 1'000'000, 0.01, 13550),
    Marginal(1'000'000, kOpenEnded, 0.003, 18550),
};

// Arbitration handling fee.
constexpr FeeBracket kArbitrationHandling[] = {
    Fixed(0, 200'000, 5000),
    Marginal(200'000, 500'000, 0.02, 5000),
    Marginal(500'000, 1'000'000, 0.01, 11000),
    Marginal(1'000'000, 5'000'000, 0.004, 16000),
    Marginal(5'000'000, 10'000'000, 0.003, 32000),
    Marginal(10'000'000, 20'000'000, 0.0025, 47000),
    Marginal(20'000'000, 40'000'000, 0.002, 72000),
    Marginal(40'000'000, kOpenEnded, 0.001, 112000),
};

} // namespace

std::optional<double> LookUpFee(const FeeSchedule& schedule, double amount)
{
    for (const FeeBracket& bracket : schedule.brackets) {
        if (!covers(bracket, amount))
            continue;
        const double fee = feeOf(bracket, amount);
        return schedule.maximumFee ? std::min(fee, *schedule.maximumFee) : fee;
    }
    return std::nullopt;
}

const FeeSchedule AcceptanceFeeSchedule{kAcceptance, std::nullopt};
const FeeSchedule EnforcementFeeSchedule{kEnforcement, std::nullopt};
// The measures cap the fee for one application for preservation at 5000 yuan,
// reached at an amount of 896,000.
const FeeSchedule PreservationFeeSchedule{kPreservation, 5000.0};
const FeeSchedule ArbitrationAcceptanceFeeSchedule{kArbitrationAcceptance, std::nullopt};
const FeeSchedule ArbitrationHandlingFeeSchedule{kArbitrationHandling, std::nullopt};
