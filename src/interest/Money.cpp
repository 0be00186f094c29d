/*
 * Turns typed decimals into scaled integers (fen, and rates as a fraction × 10^10), computes
 * interest with one exact multiply-then-divide rounded half up, and turns scaled integers back
 * into text. ParseYuan and ParsePercent both go through ParseDecimal, at 2 and 8 decimals. A
 * percentage scaled by 10^8 is already the fraction on the 10^10 scale, so no conversion step is
 * needed. On output, ScaledText drops trailing zeros, PercentText pads to two decimals, and
 * FenText always writes two.
 */
#include "interest/Money.h"

#include <QRegularExpression>

qint64 MulDivHalfUp(qint64 value, qint64 factor1, qint64 factor2, qint64 denominator)
{
    Q_ASSERT(value >= 0 && factor1 >= 0 && factor2 >= 0 && denominator > 0);
    const __int128 product = static_cast<__int128>(value) * factor1 * factor2;
    // (2p + d) / 2d is floor(p/d + 1/2). For p = 7, d = 2: 16 / 4 = 4, so 3.5 rounds up.
    return static_cast<qint64>((product * 2 + denominator) / (static_cast<__int128>(denominator) * 2));
}

Fen InterestFen(Fen principal, Rate rate, qint64 days, int dayBasis)
{
    // 10'000 yuan (1'000'000 fen) at 3.65 % (365'000'000) for 366 days on a 365 basis: 1'000'000 ×
    // 365'000'000 × 366 / (10^10 × 365) = 36'600 fen.
    return MulDivHalfUp(principal, rate.e10, days, kRateScale * dayBasis);
}

std::optional<qint64> ParseDecimal(const QString& text, int decimals)
{
    // Accepts "12", "12.", "12.5" or ".5"; there is no sign, so a negative number does not match.
    static const QRegularExpression plain(QStringLiteral("^([0-9]+)(?:\\.([0-9]*))?$|^\\.([0-9]+)$"));
    const QRegularExpressionMatch match = plain.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const QString whole = match.captured(1);
    QString fraction = match.captured(3).isEmpty() ? match.captured(2) : match.captured(3);
    // Surplus trailing zeros are harmless: "1.500" at 2 decimals gives 150, but "1.505" is
    // refused.
    while (fraction.size() > decimals && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    // At most 18 digits in all, so the scaled value fits in 64 bits.
    if (fraction.size() > decimals || whole.size() + decimals > 18)
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : whole)
        value = value * 10 + (c.unicode() - '0');
    // Pads the fraction to `decimals` digits: "3.85" at 8 gives 3 → 38 → 385 → … → 385'000'000.
    for (int i = 0; i < decimals; ++i) {
        value *= 10;
        if (i < fraction.size())
            value += fraction.at(i).unicode() - '0';
    }
    return value;
}

std::optional<Fen> ParseYuan(const QString& text)
{
    return ParseDecimal(text, 2);
}

std::optional<Rate> ParsePercent(const QString& text)
{
    const std::optional<qint64> value = ParseDecimal(text, 8);
    if (!value)
        return std::nullopt;
    return Rate{*value};
}

QString ScaledText(qint64 value, int decimals)
{
    qint64 unit = 1;
    for (int i = 0; i < decimals; ++i)
        unit *= 10;
    // 1'540'000'000 at 8 decimals: whole part 15, fraction "40000000" trimmed to "4", giving
    // "15.4".
    QString text = QString::number(value / unit);
    QString fraction = QString::number(value % unit).rightJustified(decimals, QLatin1Char('0'));
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    if (!fraction.isEmpty())
        text += QLatin1Char('.') + fraction;
    return text;
}

QString FenText(Fen fen)
{
    // The sign is split off so that `%` sees a non-negative value: -5 fen gives "-0.05".
    const QString sign = fen < 0 ? QStringLiteral("-") : QString();
    const qint64 magnitude = fen < 0 ? -fen : fen;
    return sign + QString::number(magnitude / 100) + QLatin1Char('.') +
           QString::number(magnitude % 100).rightJustified(2, QLatin1Char('0'));
}

QString ShortPercentText(Rate rate)
{
    return ScaledText(rate.e10, 8);
}

QString PercentText(Rate rate)
{
    QString text = ShortPercentText(rate);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point < 0)
        return text + QStringLiteral(".00");
    while (text.size() - point - 1 < 2)
        text += QLatin1Char('0');
    return text;
}

Rate MultiplyRate(Rate rate, qint64 multipleE4)
{
    // 3.85 % × 1.5 (15'000): 385'000'000 × 15'000 / 10'000 = 577'500'000, which is 5.775 %.
    return Rate{MulDivHalfUp(rate.e10, multipleE4, 1, 10'000)};
}
