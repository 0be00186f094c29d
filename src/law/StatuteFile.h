#pragma once
#include "law/Article.h"

#include <QList>
#include <QString>

namespace law {

struct StatuteFileProblem {
    QString file;
    int line = 0;
    QString message;
    QString toString() const; // "statutes.md 第723行：…"
};

struct ParsedStatuteFile {
    QList<Article> articles;
    QList<StatuteFileProblem> problems;
};

// Reads one checked statute file (markdown). A statute is a "##" heading (or a
// "### 5.1"-style sub-heading) carrying its title in book-title marks and its
// dates in parentheses; each "###" heading under it is an article ("第十三条
// (art 13) — …") or another entry ("(六) …", "附件：…"), whose text is the
// quoted "> " lines and whose status is its "Status:" line ("verified" /
// "unverified"), or the statute's own where the entry has none. Anything the
// reader cannot place is reported with its line, never guessed.
ParsedStatuteFile ParseStatuteFile(const QString& markdown, const QString& fileName);

} // namespace law
