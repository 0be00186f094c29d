#pragma once
#include "law/Article.h"

#include <QStringView>
#include <span>

namespace law {

// The articles a calculator screen applies, most important first, by the
// screen's class name.
struct ScreenArticles {
    const char* screenClass;
    std::span<const ArticleRef> articles;
};

std::span<const ScreenArticles> ScreenArticleTable();

// The articles of that screen; empty for a screen that applies none the
// statute files quote, and for an unknown name.
std::span<const ArticleRef> ArticlesForScreen(QStringView screenClass);

} // namespace law
