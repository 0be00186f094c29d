#pragma once
#include "law/Article.h"

#include <QString>

// The articles a deadline's working cites, quoted from the program's checked
// statute texts (law/LawLibrary.h).
using ArticleRef = law::ArticleRef; // {"民事诉讼法", 171}

// "一百七十一" for 171: the numerals of Chinese article numbers (1–9999).
QString ChineseNumeral(int number);
// "民事诉讼法第一百七十一条".
QString ArticleName(const ArticleRef& ref);
// "《中华人民共和国民事诉讼法》（2023年修正，2024-01-01起施行）第一百七十一条：……"
// on one line (paragraphs joined by a blank), with "（未核实）" for an article
// not checked against a second copy; the bare name when the texts lack it.
QString QuotedArticleText(const ArticleRef& ref);
// True when the checked texts quote the article.
bool IsQuoted(const ArticleRef& ref);
