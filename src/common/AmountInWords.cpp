#include "common/AmountInWords.h"

#include "common/MoneyText.h"

#include <array>

namespace {
const std::array<QChar, 10> kDigits = {u'零', u'壹', u'贰', u'叁', u'肆', u'伍', u'陆', u'柒', u'捌', u'玖'};
const std::array<QString, 4> kPlaces = {QString(), QStringLiteral("拾"), QStringLiteral("佰"), QStringLiteral("仟")};
// The unit of each group of four digits, lowest first.
const std::array<QString, 3> kGroupUnits = {QString(), QStringLiteral("万"), QStringLiteral("亿")};

// One group of up to four digits (1..9999): zeros inside it as one 零, none at
// its end; a leading zero is the caller's to write.
QString groupInWords(int group)
{
    QString words;
    bool zeroPending = false;
    for (int place = 3; place >= 0; --place) {
        int power = 1;
        for (int i = 0; i < place; ++i)
            power *= 10;
        const int digit = group / power % 10;
        if (digit == 0) {
            zeroPending = !words.isEmpty();
            continue;
        }
        if (zeroPending)
            words += kDigits[0];
        zeroPending = false;
        words += kDigits[digit] + kPlaces[place];
    }
    return words;
}

QString yuanInWords(std::int64_t yuan)
{
    if (yuan == 0)
        return QString(kDigits[0]);
    QString words;
    bool zeroPending = false;
    for (int g = int(kGroupUnits.size()) - 1; g >= 0; --g) {
        std::int64_t power = 1;
        for (int i = 0; i < g; ++i)
            power *= 10'000;
        const int group = int(yuan / power % 10'000);
        if (group == 0) {
            zeroPending = !words.isEmpty();
            continue;
        }
        // Zeros between this group's first digit and the written part
        // before it: a whole empty group, or the group's own leading zeros.
        if (!words.isEmpty() && (zeroPending || group < 1000))
            words += kDigits[0];
        zeroPending = false;
        words += groupInWords(group) + kGroupUnits[g];
    }
    return words;
}
} // namespace

AmountWords AmountInWords(std::int64_t fen)
{
    if (fen < 0)
        return {QString(), QStringLiteral("金额不能为负数，无法写成大写")};
    if (fen > kMaxAmountInWordsFen)
        return {QString(), QStringLiteral("金额超过999999999999.99元，无法写成大写")};
    const std::int64_t yuan = fen / 100;
    const int jiao = int(fen / 10 % 10);
    const int cents = int(fen % 10);
    QString words = yuanInWords(yuan) + QStringLiteral("元");
    if (jiao == 0 && cents == 0)
        return {words + QStringLiteral("整"), QString()};
    if (jiao != 0)
        words += kDigits[jiao] + QStringLiteral("角");
    if (cents != 0)
        words += (jiao == 0 ? QString(kDigits[0]) : QString()) + kDigits[cents] + QStringLiteral("分");
    return {words, QString()};
}

AmountWords AmountInWords(const QString& yuanText)
{
    const YuanReading reading = ReadYuan(yuanText);
    if (!reading.fen)
        return {QString(), QStringLiteral("“%1”不是金额：%2").arg(yuanText.trimmed(), reading.problem)};
    return AmountInWords(*reading.fen);
}

QString CapitalsOrAsTyped(const QString& fieldText)
{
    const YuanReading reading = ReadYuan(fieldText);
    if (!reading.fen)
        return fieldText;
    const AmountWords words = AmountInWords(*reading.fen);
    return words.ok() ? words.words : fieldText;
}
