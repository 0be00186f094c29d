#pragma once
#include <QString>
#include <cstdint>
#include <optional>

// Money as the law's figures need it: whole fen (分) in a 64-bit integer, read
// from and written to text without binary floating point.

// The largest amount the money helpers take: 10万亿元 (10^13 yuan).
inline constexpr std::int64_t kMaxMoneyFen = 1'000'000'000'000'000;

// What reading a text as an amount in yuan gave: the amount in fen, or why
// the text is no amount (in the user's words).
struct YuanReading {
    std::optional<std::int64_t> fen;
    QString problem;
};

// Reads an amount in yuan written as a lawyer writes one: digits with an
// optional point and at most two decimals, thousands separated by commas in
// groups of three or not at all ("1,000,000.50", "1000000.5"), blanks around
// it, an optional sign, an optional "￥"/"¥" before and "元" after it;
// full-width digits and signs count as their ASCII forms. Anything else
// ("1,0000", "100万", "1e6", "12.345") is no amount: reading a part of it
// would give a wrong figure. An empty text is no amount either.
YuanReading ReadYuan(const QString& text);

// Fen as yuan: whole yuan without decimals ("13800"), otherwise with two
// ("87.50", "-0.05"); no thousands separators.
QString FenText(std::int64_t fen);

// Divides fen by a positive whole number, rounding half up (half away from
// zero for negative amounts).
std::int64_t DivideFenRounded(std::int64_t fen, std::int64_t divisor);
