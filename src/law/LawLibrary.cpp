/*
 * Parses the built-in statute resources once into one merged list of entries and answers look-ups
 * against it. TheLibrary runs every path through ReadResource and ParseStatuteFile, gathers all
 * problems, and lets MergeArticles keep the earlier file's copy of a repeated entry. FindArticle
 * and FindEntry map the caller's name to a key with KeyOf and scan that list in order. The
 * pointers they return point into a function-local static that is not changed after it is built.
 */
#include "law/LawLibrary.h"

#include "law/StatuteKeys.h"

#include <QFile>
#include <QSet>

namespace law {

namespace {
struct Library {
    QList<Article> articles;
    QList<StatuteFileProblem> problems;
};

QString ReadResource(const QString& path, QList<StatuteFileProblem>* problems)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problems->append(StatuteFileProblem{path, 0, QStringLiteral("程序内置的法条文件无法读取")});
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

const Library& TheLibrary()
{
    // Built on the first call only; C++ makes this static's initialization thread-safe.
    static const Library library = [] {
        Library lib;
        QList<QList<Article>> files;
        for (const QString& path : StatuteFilePaths()) {
            // The parser gets only the last path segment, so its problems and each article's
            // source read "statutes.md:723", while a read failure keeps the resource path.
            const QString name = path.section(u'/', -1);
            ParsedStatuteFile parsed = ParseStatuteFile(ReadResource(path, &lib.problems), name);
            lib.problems += parsed.problems;
            files << parsed.articles;
        }
        lib.articles = MergeArticles(files);
        return lib;
    }();
    return library;
}

// Half-width brackets and colons as full-width, no spaces: the files write
// "(六)" and "（六）" alike.
QString Comparable(QStringView s)
{
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        if (c.isSpace())
            continue;
        if (c == u'(')
            c = u'（';
        else if (c == u')')
            c = u'）';
        else if (c == u':')
            c = u'：';
        out += c;
    }
    return out;
}
} // namespace

QStringList StatuteFilePaths()
{
    return {QStringLiteral(":/法条/statutes.md"), QStringLiteral(":/法条/statutes-2.md")};
}

QList<Article> MergeArticles(const QList<QList<Article>>& files)
{
    QList<Article> merged;
    QSet<QString> seen;
    for (const QList<Article>& file : files)
        for (const Article& a : file) {
            // Numbered entries repeat by key and number, others by key and full heading text; e.g.
            // 诉讼费用交纳办法 article 13 in both files keeps the first file's copy.
            const QString id = a.key + u'|' + (a.numbered() ? QString::number(a.number) : a.heading);
            if (seen.contains(id))
                continue;
            seen.insert(id);
            merged << a;
        }
    return merged;
}

const QList<Article>& AllArticles()
{
    return TheLibrary().articles;
}

const QList<StatuteFileProblem>& LibraryProblems()
{
    return TheLibrary().problems;
}

const Article* FindArticle(const QString& statute, int number)
{
    const QString key = KeyOf(statute);
    if (key.isEmpty() || number <= 0)
        return nullptr;
    for (const Article& a : AllArticles())
        if (a.key == key && a.number == number)
            return &a;
    return nullptr;
}

const Article* FindEntry(const QString& statute, const QString& heading)
{
    const QString key = KeyOf(statute);
    if (key.isEmpty())
        return nullptr;
    const QString wanted = Comparable(heading);
    for (const Article& a : AllArticles()) {
        if (a.key != key)
            continue;
        // Numbered articles are candidates too, and an empty wanted text matches the statute's
        // first entry in merged order; "(六)" becomes "（六）" and matches a heading "(六) 严格…"
        // normalized the same way.
        if (wanted.isEmpty() || Comparable(a.heading).startsWith(wanted) ||
            (!a.label.isEmpty() && Comparable(a.label).startsWith(wanted)))
            return &a;
    }
    return nullptr;
}

const Article* Resolve(const ArticleRef& ref)
{
    const QString key = QString::fromUtf8(ref.key);
    // A positive number wins and the heading is then ignored.
    if (ref.number > 0)
        return FindArticle(key, ref.number);
    return FindEntry(key, ref.heading ? QString::fromUtf8(ref.heading) : QString());
}

QString RefCitation(const ArticleRef& ref)
{
    if (const Article* a = Resolve(ref))
        return a->citation();
    const QString key = QString::fromUtf8(ref.key);
    // Unresolved references use the short key and Arabic digits: {"民法典", 1179} gives
    // "《民法典》第1179条".
    if (ref.number > 0)
        return QStringLiteral("《%1》第%2条").arg(key).arg(ref.number);
    return QStringLiteral("《%1》%2").arg(key, ref.heading ? QString::fromUtf8(ref.heading) : QString());
}

QString Article::citation() const
{
    if (numbered())
        return statute + numberText;
    return label.isEmpty() ? statute : statute + label;
}

} // namespace law
