#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>

// Exact money and rates for the interest calculations. Amounts are whole fen;
// a rate is an exact decimal fraction, so that 3.65 % of a sum over 366 days
// is the figure a court writes down, not a binary approximation of it.

using Fen = qint64;

// A yearly (or daily) rate as a fraction scaled by 10^10: 3.65 % is
// 365'000'000, 万分之1.75 a day is 1'750'000. Percentages with up to eight
// decimals are held exactly.
struct Rate {
    qint64 e10 = 0;
    friend bool operator==(const Rate&, const Rate&) = default;
    friend auto operator<=>(const Rate&, const Rate&) = default;
};
inline constexpr qint64 kRateScale = 10'000'000'000;

// numerator × factor1 × factor2 / denominator, rounded half up (amounts are
// never negative here), in 128-bit arithmetic so that no product overflows.
qint64 MulDivHalfUp(qint64 value, qint64 factor1, qint64 factor2, qint64 denominator);

// Interest on `principal` at `rate` over `days`, divided by `dayBasis` (365 or
// 360 for a yearly rate, 1 for a daily one), rounded half up to the fen.
Fen InterestFen(Fen principal, Rate rate, qint64 days, int dayBasis);

// A plain decimal "1234.5", blanks around it allowed, scaled by
// 10^decimals; none when it is not such a number, has more decimals, is
// negative or too large.
std::optional<qint64> ParseDecimal(const QString& text, int decimals);
// Yuan with at most two decimals, as whole fen.
std::optional<Fen> ParseYuan(const QString& text);
// A percentage ("3.85") as a rate.
std::optional<Rate> ParsePercent(const QString& text);

// "36600.00": yuan with two decimals, no separators.
QString FenText(Fen fen);
// "3.85", "15.40", "24.00": the percentage with at least two decimals.
QString PercentText(Rate rate);
// "15.4", "24": the percentage without trailing zeros, as prose writes it.
QString ShortPercentText(Rate rate);
// A decimal scaled by 10^decimals, without trailing zeros ("1.5", "4").
QString ScaledText(qint64 value, int decimals);

// rate × multiple, the multiple scaled by 10^4 (1.5 is 15'000); exact for a
// percentage of up to four decimals.
Rate MultiplyRate(Rate rate, qint64 multipleE4);
