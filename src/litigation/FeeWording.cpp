/*
 * Turns the figures of a fee's working into text: fen as yuan, bracket bounds in 万元 where they are
 * whole, rates given in 1/100000, and fee units as exact yuan. The helper decimal() drops trailing
 * fraction zeros for both rates and fee units. FeePartBracket builds one bracket's wording from
 * the bound texts.
 */
#include "litigation/FeeWording.h"

#include "common/MoneyText.h"

QString YuanText(std::int64_t fen)
{
    return FenText(fen) + QStringLiteral("元");
}

QString BracketBoundText(std::int64_t fen)
{
    constexpr std::int64_t tenThousandYuan = 1'000'000;
    // Only whole multiples of 1万元 take the 万 form. For example, 2000万元 is 2,000,000,000 fen, which
    // divides to 2000. By contrast, 15000 yuan (1,500,000 fen) leaves a remainder and stays in
    // yuan.
    if (fen >= tenThousandYuan && fen % tenThousandYuan == 0)
        return QString::number(fen / tenThousandYuan) + QStringLiteral("万元");
    return YuanText(fen);
}

namespace {
// `whole` and `fraction` of `places` digits as a decimal without trailing zeros.
QString decimal(std::int64_t whole, std::int64_t fraction, int places)
{
    QString text = QString::number(whole);
    QString decimals = QStringLiteral("%1").arg(fraction, places, 10, QLatin1Char('0'));
    while (decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    if (!decimals.isEmpty())
        text += QLatin1Char('.') + decimals;
    return text;
}
} // namespace

QString BracketRateText(std::int64_t per100000)
{
    // The result has three decimal places of percent. So 2500 splits into 2 and 500 and is written
    // 2.5%, and 300 is written 0.3%.
    return decimal(per100000 / 1000, per100000 % 1000, 3) + QLatin1Char('%');
}

QString FeeUnitsYuan(std::int64_t units)
{
    // A yuan is 100 fen of kFeeUnitsPerFen units each: seven decimal places.
    constexpr std::int64_t unitsPerYuan = 100 * kFeeUnitsPerFen;
    const QString sign = units < 0 ? QStringLiteral("-") : QString();
    // Taking the sign off first keeps the remainder non-negative. For example, 1,086,417,500 units
    // split into 108 and 6417500, written 108.64175.
    const std::int64_t magnitude = units < 0 ? -units : units;
    return sign + decimal(magnitude / unitsPerYuan, magnitude % unitsPerYuan, 7);
}

QString FeePartBracket(const FeePart& part)
{
    // A bracket with both a fixed fee and an upper bound is worded 不超过…的. Every other bracket is
    // the part above its lower bound, with 至 and the upper bound only when it has one.
    if (part.fixedFeeFen && part.upperFen)
        return QStringLiteral("不超过") + BracketBoundText(*part.upperFen) + QStringLiteral("的");
    QString bracket = QStringLiteral("超过") + BracketBoundText(part.lowerFen);
    if (part.upperFen)
        bracket += QStringLiteral("至") + BracketBoundText(*part.upperFen);
    return bracket + QStringLiteral("的部分");
}
