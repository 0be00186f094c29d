/*
 * Converts between yuan text and whole fen. ReadYuan narrows full-width characters, strips one
 * sign, a currency mark and "元", checks the point and the comma grouping, then adds up the digits,
 * with the decimals padded to two, into fen. FenText writes fen back without separators, and
 * DivideFenRounded divides with half-up rounding on the magnitude. Each failed reading returns a
 * YuanReading with no amount and a problem text rather than throwing.
 */
#include "common/MoneyText.h"

#include <QStringList>

namespace {
// Full-width digits, signs, point and comma as their ASCII forms, so an
// amount typed with a Chinese input method reads as the same amount.
QString narrowed(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0xFF10 && u <= 0xFF19)
            out += QChar(char16_t(u - 0xFF10 + '0'));
        else if (u == 0xFF0C)
            out += QLatin1Char(',');
        else if (u == 0xFF0E)
            out += QLatin1Char('.');
        else if (u == 0xFF0D || u == 0x2212)
            out += QLatin1Char('-');
        else if (u == 0xFF0B)
            out += QLatin1Char('+');
        else
            out += c;
    }
    return out;
}

YuanReading notAnAmount(const QString& problem)
{
    return {std::nullopt, problem};
}

const QString kForms = QStringLiteral("应为以元计的金额，如1000000、1,000,000或1000000.50");
} // namespace

YuanReading ReadYuan(const QString& text)
{
    QString s = narrowed(text).trimmed();
    if (s.isEmpty())
        return notAnAmount(QStringLiteral("未填写"));
    bool negative = false;
    // Only one sign is taken; a second sign, or a sign after the currency mark, stays in the text
    // and later fails the digit checks, so "-￥-5" is no amount.
    if (s.startsWith(QLatin1Char('-')) || s.startsWith(QLatin1Char('+'))) {
        negative = s.front() == QLatin1Char('-');
        s = s.mid(1).trimmed();
    }
    if (s.startsWith(QChar(0xFFE5)) || s.startsWith(QChar(0x00A5)))
        s = s.mid(1).trimmed();
    if (s.endsWith(QChar(0x5143))) // 元
        s.chop(1);
    s = s.trimmed();

    const qsizetype point = s.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? s : s.left(point);
    const QString decimals = point < 0 ? QString() : s.mid(point + 1);
    // An empty whole part rejects ".5" and a lone "元"; a point among the decimals rejects "1.2.3".
    if (whole.isEmpty() || decimals.contains(QLatin1Char('.')))
        return notAnAmount(kForms);
    // QChar::isDigit also accepts non-ASCII digits, so the code-point check keeps only 0-9.
    for (QChar c : decimals)
        if (!c.isDigit() || c.unicode() > 127)
            return notAnAmount(kForms);
    if (decimals.size() > 2)
        return notAnAmount(QStringLiteral("至多两位小数（到分）"));

    // Commas only as thousands separators, all of them or none.
    const QStringList groups = whole.split(QLatin1Char(','));
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const QString& group = groups[i];
        // With commas, the first group may hold one to three digits and each later group exactly
        // three: "1,000,000" passes, while "1,0000" and ",100" fail.
        if (group.isEmpty() || (groups.size() > 1 && (i == 0 ? group.size() > 3 : group.size() != 3)))
            return notAnAmount(kForms);
        for (QChar c : group)
            if (!c.isDigit() || c.unicode() > 127)
                return notAnAmount(kForms);
    }
    // Padding the decimals to two digits makes the joined text the amount in fen: "12.5" gives
    // "1250".
    const QString digits = groups.join(QString()) + decimals.leftJustified(2, QLatin1Char('0'));
    std::int64_t fen = 0;
    for (QChar c : digits) {
        fen = fen * 10 + (c.unicode() - '0');
        // The amount is compared after each digit, so exactly 10万亿元 (10^18 fen) is still accepted.
        if (fen > kMaxMoneyFen)
            return notAnAmount(QStringLiteral("金额过大（最多10万亿元）"));
    }
    return {negative ? -fen : fen, QString()};
}

QString FenText(std::int64_t fen)
{
    const bool negative = fen < 0;
    // Negating as unsigned gives the magnitude even for the smallest int64 value.
    const std::uint64_t magnitude = negative ? std::uint64_t(0) - std::uint64_t(fen) : std::uint64_t(fen);
    QString text = QString::number(magnitude / 100);
    if (magnitude % 100 != 0)
        text += QStringLiteral(".%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    return negative ? QLatin1Char('-') + text : text;
}

std::int64_t DivideFenRounded(std::int64_t fen, std::int64_t divisor)
{
    const std::int64_t magnitude = fen < 0 ? -fen : fen;
    // One is added when twice the remainder reaches the divisor: 250 / 100 gives 2 + 1 = 3, and
    // -250 gives -3.
    const std::int64_t quotient = (magnitude / divisor) + ((magnitude % divisor) * 2 >= divisor ? 1 : 0);
    return fen < 0 ? -quotient : quotient;
}
