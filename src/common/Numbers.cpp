#include "Numbers.h"

#include "CalculationStopped.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\u3000';
}

QString named(const QString& what)
{
    return what.isEmpty() ? QStringLiteral("数值") : QStringLiteral("“%1”").arg(what);
}

double checkedRange(double value)
{
    if (!std::isfinite(value))
        throw CalculationStopped(QStringLiteral("输入的数值过大，超出可计算的范围"));
    return value;
}

// "&H1F" and "&O17": whole numbers in base 16 and 8.
double radixValue(const QString& text, int from, int base)
{
    double value = 0;
    for (int i = from; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isBlank(c))
            continue;
        const int digit = c.isDigit() ? c.digitValue()
                          : (base == 16 && c.toUpper() >= u'A' && c.toUpper() <= u'F')
                              ? c.toUpper().unicode() - 'A' + 10
                              : -1;
        if (digit < 0 || digit >= base)
            break;
        value = value * base + digit;
    }
    return checkedRange(value);
}

} // namespace

double ValOf(const QString& text)
{
    int i = 0;
    while (i < text.size() && isBlank(text.at(i)))
        ++i;
    if (i + 1 < text.size() && text.at(i) == u'&') {
        const QChar p = text.at(i + 1).toUpper();
        if (p == u'H')
            return radixValue(text, i + 2, 16);
        if (p == u'O')
            return radixValue(text, i + 2, 8);
    }

    // Collect the characters that fit, skipping blanks, into a plain C number.
    std::string number;
    bool seenDigit = false, seenPoint = false, inExponent = false, exponentDigit = false;
    std::size_t beforeExponent = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isBlank(c))
            continue;
        if (c >= u'0' && c <= u'9') {
            number += char(c.unicode());
            (inExponent ? exponentDigit : seenDigit) = true;
        } else if ((c == u'+' || c == u'-') && (number.empty() || (inExponent && (number.back() == 'E')))) {
            number += char(c.unicode());
        } else if (c == u'.' && !seenPoint && !inExponent) {
            number += '.';
            seenPoint = true;
        } else if ((c == u'E' || c == u'e' || c == u'D' || c == u'd') && !inExponent && seenDigit) {
            beforeExponent = number.size();
            number += 'E';
            inExponent = true;
        } else {
            break;
        }
    }
    if (inExponent && !exponentDigit)
        number.resize(beforeExponent); // "12E" or "12E+" reads as 12
    if (!seenDigit)
        return 0;
    // Qt's C-locale conversion: "." is the decimal point whatever the
    // system's locale says.
    return checkedRange(QLocale::c().toDouble(QLatin1String(number.c_str())));
}

static QString generalFormat(double value, int digits)
{
    if (!std::isfinite(value))
        throw CalculationStopped(QStringLiteral("计算结果超出可表示的范围"));
    if (value == 0)
        return QStringLiteral("0");
    // General format with "." whatever the system's locale, exponent form
    // with at least two digits ("1E+15", "1E-05").
    return QString::number(value, 'G', digits);
}

QString NumText(double value)
{
    return generalFormat(value, 15);
}

QString SingleText(double value)
{
    const float single = static_cast<float>(value);
    if (std::isfinite(value) && !std::isfinite(single))
        throw CalculationStopped(QStringLiteral("计算结果超出可表示的范围"));
    return generalFormat(static_cast<double>(single), 7);
}

std::int16_t RoundInt(double value, const QString& what)
{
    if (!std::isfinite(value))
        throw CalculationStopped(QStringLiteral("%1无法换算为整数").arg(named(what)));
    const double rounded = std::nearbyint(value); // the default rounding mode takes halves to even
    if (rounded < std::numeric_limits<std::int16_t>::min() || rounded > std::numeric_limits<std::int16_t>::max())
        throw CalculationStopped(QStringLiteral("%1超出整数范围（-32768至32767）").arg(named(what)));
    return static_cast<std::int16_t>(rounded);
}

double StrictNumber(const QString& text, const QString& what)
{
    // Plain decimal numbers only: no thousands separators, no "inf" or "nan".
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        throw CalculationStopped(QStringLiteral("%1不是有效的数字").arg(named(what)));
    return value;
}

std::int16_t RoundInt(const QString& text, const QString& what)
{
    return RoundInt(StrictNumber(text, what), what);
}

double Divide(double a, double b, const QString& what)
{
    if (b == 0)
        throw CalculationStopped(QStringLiteral("%1为零，无法作除数").arg(named(what)));
    return checkedRange(a / b);
}
