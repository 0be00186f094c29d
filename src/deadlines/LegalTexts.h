#pragma once
#include <QList>
#include <QString>

// An article a calculation applies: statute short name and number,
// {"民事诉讼法", 171}.
struct ArticleRef {
    const char* statute;
    int number;
    friend bool operator==(const ArticleRef& a, const ArticleRef& b)
    {
        return a.number == b.number && QString::fromUtf8(a.statute) == QString::fromUtf8(b.statute);
    }
};

// The text of an article as the program quotes it.
struct QuotedArticle {
    const char* statute; // "民事诉讼法"
    int number;          // 171
    const char* title;   // "中华人民共和国民事诉讼法"
    const char* version; // "2023年修正，2024年1月1日起施行"
    bool verified;       // checked against an independent copy
    const char* caveat;  // what is not checked, when anything
    const char* text;    // the article's paragraphs, "\n" between them
};

// The quoted article, or nullptr when the program carries no text for it.
const QuotedArticle* FindQuotedArticle(const ArticleRef& ref);

// "一百七十一" for 171: the numerals of Chinese article numbers (1–9999).
QString ChineseNumeral(int number);
// "民事诉讼法第一百七十一条".
QString ArticleName(const ArticleRef& ref);
// "《中华人民共和国民事诉讼法》（2023年修正，2024年1月1日起施行）第一百七十一条：……"
// on one line (paragraphs joined by a blank), with "（未核实：……）" for an
// article not checked against a second copy.
QString QuotedArticleText(const ArticleRef& ref);
