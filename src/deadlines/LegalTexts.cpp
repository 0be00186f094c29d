/*
 * Writes article numbers in Chinese numerals and builds article names and quotations from what
 * law::Resolve finds for a reference.
 */
#include "deadlines/LegalTexts.h"

#include "law/LawLibrary.h"

QString ChineseNumeral(int number)
{
    static const char16_t digits[] = u"零一二三四五六七八九";
    static const char16_t units[] = u" 十百千";
    // Outside 1 to 9999 the number stays in Arabic digits.
    if (number <= 0 || number > 9999)
        return QString::number(number);
    QString text;
    bool zeroPending = false;
    for (int place = 3; place >= 0; --place) {
        int power = 1;
        for (int i = 0; i < place; ++i)
            power *= 10;
        const int digit = number / power % 10;
        // A zero only shows when a later non-zero digit follows, and a run of zeros gives one 零:
        // 1005 reads 一千零五, 120 reads 一百二十 with no trailing zero.
        if (digit == 0) {
            zeroPending = !text.isEmpty();
            continue;
        }
        if (zeroPending)
            text += QChar(digits[0]);
        zeroPending = false;
        // "十二", not "一十二", when ten is the leading place.
        if (!(place == 1 && digit == 1 && text.isEmpty()))
            text += QChar(digits[digit]);
        // units[0] is never used, because place 0 adds no unit.
        if (place > 0)
            text += QChar(units[place]);
    }
    return text;
}

QString ArticleName(const ArticleRef& ref)
{
    return QString::fromUtf8(ref.key) + QStringLiteral("第") + ChineseNumeral(ref.number) + QStringLiteral("条");
}

bool IsQuoted(const ArticleRef& ref)
{
    return law::Resolve(ref) != nullptr;
}

QString QuotedArticleText(const ArticleRef& ref)
{
    const law::Article* article = law::Resolve(ref);
    // An unresolved reference falls back to the bare name, the key followed by 第…条.
    if (!article)
        return ArticleName(ref);
    QString text = article->statute;
    if (!article->version.isEmpty())
        text += QStringLiteral("（%1）").arg(article->version);
    // The quoted words begin with the article's number: "第一百七十一条 当事人……".
    QString words = article->text.trimmed();
    if (words.startsWith(article->numberText))
        words = words.mid(article->numberText.size()).trimmed();
    text += article->numberText + QStringLiteral("：") + words.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (!article->verified)
        text += QStringLiteral("（未核实）");
    return text;
}
