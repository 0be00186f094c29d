#include "litigation/FeeSchedule.h"

#include <algorithm>
#include <cmath>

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

// Divorce: property to be divided up to 200,000 adds nothing, the part above
// it 0.5%.
constexpr FeeBracket kDivorceProperty[] = {
    Fixed(0, 200'000, 0),
    Marginal(200'000, kOpenEnded, 0.005, 0),
};

// Personality rights: damages up to 50,000 add nothing, the part above it up
// to 100,000 1%, the part above 100,000 0.5%.
constexpr FeeBracket kPersonalityDamages[] = {
    Fixed(0, 50'000, 0),
    Marginal(50'000, 100'000, 0.01, 0),
    Marginal(100'000, kOpenEnded, 0.005, 500),
};

// A bracket's decimal constants as the integers they stand for.
std::int64_t fenOf(double yuan)
{
    return std::llround(yuan * 100);
}

std::int64_t ratePer100000(double rate)
{
    return std::llround(rate * 100'000);
}

bool coversFen(const FeeBracket& bracket, std::int64_t amountFen)
{
    const std::int64_t lower = fenOf(bracket.lower);
    if (bracket.lowerIncluded ? amountFen < lower : amountFen <= lower)
        return false;
    if (!bracket.upper)
        return true;
    const std::int64_t upper = fenOf(*bracket.upper);
    return bracket.upperIncluded ? amountFen <= upper : amountFen < upper;
}

std::int64_t exactFeeOf(const FeeBracket& bracket, std::int64_t amountFen)
{
    if (bracket.fixedFee)
        return fenOf(*bracket.fixedFee) * kFeeUnitsPerFen;
    return (amountFen - fenOf(bracket.base)) * ratePer100000(bracket.rate) + fenOf(bracket.addend) * kFeeUnitsPerFen;
}

// The lowest amount in 1..kMaxFeeAmountFen whose exact fee is at least
// `units` (fees never fall as amounts rise), or kMaxFeeAmountFen + 1.
std::int64_t lowestAmountReaching(const FeeSchedule& schedule, std::int64_t units)
{
    std::int64_t low = 1;
    std::int64_t high = kMaxFeeAmountFen + 1;
    while (low < high) {
        const std::int64_t middle = low + (high - low) / 2;
        if (*LookUpExactFee(schedule, middle) >= units)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

// The amounts whose exact fee lies in [from, to]: empty when lowest > highest.
AmountsForFee amountsWithFeeIn(const FeeSchedule& schedule, std::int64_t from, std::int64_t to,
                               AmountsForFee::Kind kind)
{
    AmountsForFee amounts;
    amounts.lowestFen = lowestAmountReaching(schedule, from);
    amounts.highestFen = lowestAmountReaching(schedule, to + 1) - 1;
    amounts.kind = amounts.lowestFen <= amounts.highestFen ? kind : AmountsForFee::None;
    return amounts;
}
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
const FeeSchedule DivorcePropertyFeeSchedule{kDivorceProperty, std::nullopt};
const FeeSchedule PersonalityDamagesFeeSchedule{kPersonalityDamages, std::nullopt};

std::optional<std::int64_t> LookUpExactFee(const FeeSchedule& schedule, std::int64_t amountFen)
{
    if (amountFen > kMaxFeeAmountFen)
        return std::nullopt;
    for (const FeeBracket& bracket : schedule.brackets) {
        if (!coversFen(bracket, amountFen))
            continue;
        const std::int64_t units = exactFeeOf(bracket, amountFen);
        return schedule.maximumFee ? std::min(units, fenOf(*schedule.maximumFee) * kFeeUnitsPerFen) : units;
    }
    return std::nullopt;
}

std::int64_t FeeUnitsToFen(std::int64_t units)
{
    const std::int64_t whole = units / kFeeUnitsPerFen;
    const std::int64_t rest = units % kFeeUnitsPerFen;
    if (rest * 2 >= kFeeUnitsPerFen)
        return whole + 1;
    if (rest * 2 <= -kFeeUnitsPerFen)
        return whole - 1;
    return whole;
}

std::optional<std::int64_t> LookUpFeeFen(const FeeSchedule& schedule, std::int64_t amountFen)
{
    const std::optional<std::int64_t> units = LookUpExactFee(schedule, amountFen);
    return units ? std::optional<std::int64_t>(FeeUnitsToFen(*units)) : std::nullopt;
}

std::vector<FeePart> FeeParts(const FeeSchedule& schedule, std::int64_t amountFen)
{
    std::vector<FeePart> parts;
    if (amountFen <= 0 || amountFen > kMaxFeeAmountFen)
        return parts;
    for (const FeeBracket& bracket : schedule.brackets) {
        const std::int64_t lower = fenOf(bracket.lower);
        if (amountFen <= lower && !(bracket.lowerIncluded && amountFen == lower))
            break;
        FeePart part;
        part.lowerFen = lower;
        if (bracket.upper)
            part.upperFen = fenOf(*bracket.upper);
        const std::int64_t top = part.upperFen ? std::min(amountFen, *part.upperFen) : amountFen;
        part.partFen = top - lower;
        if (bracket.fixedFee) {
            part.fixedFeeFen = fenOf(*bracket.fixedFee);
            part.feeUnits = *part.fixedFeeFen * kFeeUnitsPerFen;
        } else {
            part.ratePer100000 = ratePer100000(bracket.rate);
            part.feeUnits = part.partFen * part.ratePer100000;
        }
        parts.push_back(part);
    }
    return parts;
}

namespace {
bool beyondSchedule(const FeeSchedule& schedule, std::int64_t feeFen)
{
    const std::optional<std::int64_t> highest = LookUpExactFee(schedule, kMaxFeeAmountFen);
    return feeFen < 0 || !highest || feeFen > FeeUnitsToFen(*highest);
}
} // namespace

AmountsForFee AmountsGivingFee(const FeeSchedule& schedule, std::int64_t feeFen)
{
    if (beyondSchedule(schedule, feeFen))
        return {};
    const std::int64_t units = feeFen * kFeeUnitsPerFen;
    const AmountsForFee exact = amountsWithFeeIn(schedule, units, units, AmountsForFee::Exact);
    return exact.kind != AmountsForFee::None ? exact : AmountsRoundingToFee(schedule, feeFen);
}

AmountsForFee AmountsRoundingToFee(const FeeSchedule& schedule, std::int64_t feeFen)
{
    if (beyondSchedule(schedule, feeFen))
        return {};
    // Half a fen and more rounds up: the fee units that round to the fee.
    const std::int64_t units = feeFen * kFeeUnitsPerFen;
    const std::int64_t half = kFeeUnitsPerFen / 2;
    return amountsWithFeeIn(schedule, units - half, units + half - 1, AmountsForFee::Rounded);
}
