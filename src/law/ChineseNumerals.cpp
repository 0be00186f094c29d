#include "law/ChineseNumerals.h"

#include <QString>

namespace law {

namespace {
int DigitValue(QChar c)
{
    static const QString digits = QStringLiteral("零一二三四五六七八九");
    return int(digits.indexOf(c));
}

int UnitValue(QChar c)
{
    switch (c.unicode()) {
    case u'十':
        return 10;
    case u'百':
        return 100;
    case u'千':
        return 1000;
    default:
        return 0;
    }
}
} // namespace

int ChineseNumeralValue(QStringView numeral)
{
    if (numeral.isEmpty())
        return 0;
    int total = 0;
    int digit = -1; // the digit waiting for its unit; -1: none
    int lastUnit = 10000;
    for (QChar c : numeral) {
        if (const int d = DigitValue(c); d >= 0) {
            if (digit > 0)
                return 0; // two digits in a row ("一二") are no numeral
            digit = d;
            continue;
        }
        const int unit = UnitValue(c);
        if (unit == 0 || unit >= lastUnit)
            return 0;
        if (digit == 0)
            return 0; // "零十" is not written
        // "十三": a ten without a digit before it counts once.
        total += (digit > 0 ? digit : 1) * unit;
        digit = -1;
        lastUnit = unit;
    }
    if (digit > 0)
        total += digit;
    return total;
}

} // namespace law
