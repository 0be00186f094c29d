#include "common/Numbers.h"

#include "common/CalculationStopped.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>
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

// One reading of a text the way ValOf reads it: the value, and where the
// characters that made the number begin and end (end == begin: no number).
struct Scan {
    double value = 0;
    int begin = 0;
    int end = 0;
};

// "&H1F" and "&O17": whole numbers in base 16 and 8, from `from` on.
Scan scanRadix(const QString& text, int begin, int from, int base)
{
    double value = 0;
    int end = begin;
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
        end = i + 1;
    }
    return {checkedRange(value), begin, end};
}

Scan scan(const QString& text)
{
    int i = 0;
    while (i < text.size() && isBlank(text.at(i)))
        ++i;
    const int begin = i;
    if (i + 1 < text.size() && text.at(i) == u'&') {
        const QChar p = text.at(i + 1).toUpper();
        if (p == u'H')
            return scanRadix(text, begin, i + 2, 16);
        if (p == u'O')
            return scanRadix(text, begin, i + 2, 8);
    }

    // Collect the characters that fit, skipping blanks, into a plain C number.
    std::string number;
    bool seenDigit = false, seenPoint = false, inExponent = false, exponentDigit = false;
    std::size_t beforeExponent = 0;
    int end = begin, endBeforeExponent = begin;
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
            endBeforeExponent = end;
            number += 'E';
            inExponent = true;
        } else {
            break;
        }
        end = i + 1;
    }
    if (inExponent && !exponentDigit) {
        number.resize(beforeExponent); // "12E" or "12E+" reads as 12
        end = endBeforeExponent;
    }
    if (!seenDigit)
        return {0, begin, begin};
    // Qt's C-locale conversion: "." is the decimal point whatever the
    // system's locale says.
    return {checkedRange(QLocale::c().toDouble(QLatin1String(number.c_str()))), begin, end};
}

QString withoutBlanksAround(const QString& text)
{
    int from = 0, to = text.size();
    while (from < to && isBlank(text.at(from)))
        ++from;
    while (to > from && isBlank(text.at(to - 1)))
        --to;
    return text.mid(from, to - from);
}

// What a Chinese input method types in full-width mode: digits, signs, the
// point and the comma of a figure.
bool isFullWidthNumeral(QChar c)
{
    return (c >= u'\uFF10' && c <= u'\uFF19') || c == u'\uFF0B' || c == u'\uFF0D' || c == u'\uFF0E' || c == u'\uFF0C';
}

// Units a lawyer writes after a figure out of habit; they change nothing in
// the reading. "万" is not among them: "80万" means 800000, not 80.
bool isUnit(const QString& rest)
{
    static const QStringList units = {
        QStringLiteral("元"),   QStringLiteral("元整"), QStringLiteral("年"), QStringLiteral("个月"),
        QStringLiteral("月"),   QStringLiteral("天"),   QStringLiteral("日"), QStringLiteral("岁"),
        QStringLiteral("周岁"), QStringLiteral("人"),   QStringLiteral("名"), QStringLiteral("个"),
        QStringLiteral("小时"), QStringLiteral("次"),   QStringLiteral("周"), QStringLiteral("级")};
    return units.contains(rest);
}

} // namespace

double ValOf(const QString& text)
{
    return scan(text).value;
}

NumberReading ReadNumber(const QString& text)
{
    const Scan s = scan(text);
    NumberReading reading;
    reading.value = s.value;
    reading.taken = text.mid(s.begin, s.end - s.begin);
    reading.leftOut = withoutBlanksAround(text.mid(s.end));
    if (reading.leftOut.isEmpty())
        reading.kind = NumberReading::Complete;
    else if (std::any_of(reading.leftOut.begin(), reading.leftOut.end(), isFullWidthNumeral))
        reading.kind = NumberReading::FullWidth;
    else if (!reading.taken.isEmpty() && isUnit(reading.leftOut))
        reading.kind = NumberReading::TrailingUnit;
    else
        reading.kind = NumberReading::Partial;
    return reading;
}

QString ReadingNote(const NumberReading& reading)
{
    switch (reading.kind) {
    case NumberReading::Complete:
        return {};
    case NumberReading::FullWidth:
        return reading.taken.isEmpty()
                   ? QStringLiteral("全角数字未计入，请切换到半角输入")
                   : QStringLiteral("只读取了“%1”；全角数字未计入，请切换到半角输入").arg(reading.taken);
    case NumberReading::TrailingUnit:
        return QStringLiteral("按“%1”计算，单位“%2”不必输入").arg(reading.taken, reading.leftOut);
    case NumberReading::Partial:
        break;
    }
    if (reading.taken.isEmpty())
        return QStringLiteral("没有读到数字，“%1”未计入，按0计算").arg(reading.leftOut);
    return QStringLiteral("只读取了“%1”，其余字符“%2”未计入").arg(reading.taken, reading.leftOut);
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
    // A number text is what ValOf reads to its end: the same spellings, the
    // same value, only nothing may be left over (no thousands separators, no
    // unit, no "inf" or "nan", no full-width digits, no Unicode minus) and no
    // blanks inside.
    const NumberReading reading = ReadNumber(text);
    if (reading.kind == NumberReading::FullWidth)
        throw CalculationStopped(QStringLiteral("%1含全角字符，不是有效的数字，请切换到半角输入").arg(named(what)));
    // Blanks inside are not read over: "3500 3500" is two numbers, not one.
    if (reading.kind != NumberReading::Complete || reading.taken.isEmpty() ||
        std::any_of(reading.taken.begin(), reading.taken.end(), isBlank))
        throw CalculationStopped(QStringLiteral("%1不是有效的数字").arg(named(what)));
    return reading.value;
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
