#pragma once
#include "law/Article.h"
#include "law/StatuteFile.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <span>

namespace law {

// The checked statute texts built into the program (resources ":/法条/"), read
// once on first use. They are not looked for in the firm's folders: the words
// of the law are not the firm's to edit.
const QList<Article>& AllArticles();

// What reading the built-in files reported (empty when they are in order).
const QList<StatuteFileProblem>& LibraryProblems();

// The built-in statute files, as resource paths.
QStringList StatuteFilePaths();

// An article by its statute's key (or another name KeyOf knows) and number:
// FindArticle("民事诉讼法", 171). Null when the files do not quote it.
const Article* FindArticle(const QString& statute, int number);

// An entry that is not a numbered article, by key and the beginning of its
// heading or caption, brackets of either width: FindEntry("律师服务收费意见", "(六)").
// An empty heading finds the statute's first entry. Null when none.
const Article* FindEntry(const QString& statute, const QString& heading);

// The entry a reference points at; null when the files do not quote it.
const Article* Resolve(const ArticleRef& ref);

// "《民事诉讼法》第一百七十一条"-style text of a reference that may not resolve.
QString RefCitation(const ArticleRef& ref);

// Merges the files' articles: the first file quoting a statute's article wins
// (a later file repeating it, e.g. 诉讼费用交纳办法 13 and 14, adds nothing).
QList<Article> MergeArticles(const QList<QList<Article>>& files);

} // namespace law
