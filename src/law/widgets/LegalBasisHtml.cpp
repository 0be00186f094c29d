/*
 * Builds the HTML for the legal-basis window from a list of article references.
 * ComposeLegalBasisPage resolves each reference with Resolve and filters by the trimmed search
 * text: Matches for resolved entries, and the citation alone for unresolved ones. Each kept entry
 * is rendered by EntryHtml or MissingHtml and followed by a rule. ClosingNote then resolves the
 * whole list again, so the note covers every reference, whatever the search hides. The shown and
 * total counts go back with the HTML for the window's count label.
 */
#include "law/widgets/LegalBasisHtml.h"

#include "law/LawLibrary.h"

#include <QStringList>

namespace law {

namespace {
const QString kHighlightOpen = QStringLiteral("<span style=\"background-color:#ffe066\">");
const QString kHighlightClose = QStringLiteral("</span>");

// The text escaped for HTML, every occurrence of `search` highlighted, line
// breaks kept.
QString Marked(const QString& text, const QString& search)
{
    QString out;
    qsizetype from = 0;
    if (!search.isEmpty()) {
        qsizetype at;
        // Each search starts just past the previous match, so matches never overlap. Gaps and
        // matches are escaped separately, so the highlight tags stay live HTML while the text's
        // own "<" and "&" do not. Escaping happens before "\n" becomes "<br/>", so the break tags
        // survive.
        while ((at = text.indexOf(search, from, Qt::CaseInsensitive)) >= 0) {
            out += text.mid(from, at - from).toHtmlEscaped();
            out += kHighlightOpen + text.mid(at, search.size()).toHtmlEscaped() + kHighlightClose;
            from = at + search.size();
        }
    }
    out += text.mid(from).toHtmlEscaped();
    return out.replace(u'\n', QStringLiteral("<br/>"));
}

bool Matches(const Article& a, const QString& search)
{
    if (search.isEmpty())
        return true;
    // The fields are joined by newlines, so a search cannot match across two fields unless it
    // contains a newline itself. The article number is searched in digits.
    const QString haystack = a.citation() + u'\n' + a.version + u'\n' + a.text + u'\n' +
                             (a.numbered() ? QString::number(a.number) : QString()) + u'\n' +
                             (a.verified ? QString() : UnverifiedMark());
    return haystack.contains(search, Qt::CaseInsensitive);
}

QString EntryHtml(const Article& a, const QString& search)
{
    // The citation, the unverified mark, the version and the text are each highlighted, matching
    // the fields Matches searched; the number gets no separate highlight.
    QString html = QStringLiteral("<h3 style=\"margin-bottom:2px\">") + Marked(a.citation(), search);
    if (!a.verified)
        html += QStringLiteral("<span style=\"color:#b00000\">") + Marked(UnverifiedMark(), search) +
                QStringLiteral("</span>");
    html += QStringLiteral("</h3>");
    if (!a.version.isEmpty())
        html += QStringLiteral("<p style=\"color:#555555; margin-top:0px\">版本：") + Marked(a.version, search) +
                QStringLiteral("</p>");
    html += QStringLiteral("<p style=\"line-height:150%\">") + Marked(a.text, search) + QStringLiteral("</p>");
    return html;
}

QString MissingHtml(const ArticleRef& ref)
{
    return QStringLiteral("<h3 style=\"margin-bottom:2px\">") + RefCitation(ref).toHtmlEscaped() +
           QStringLiteral("</h3><p>本程序未收录该条文的文本。</p>");
}

QString ClosingNote(std::span<const ArticleRef> refs)
{
    QStringList unverified;
    QStringList missing;
    // Walks every reference regardless of the search. Unresolved references go to `missing`,
    // resolved unverified ones to `unverified`; when both lists are empty, a single line states
    // that all were verified.
    for (const ArticleRef& ref : refs) {
        if (const Article* a = Resolve(ref); !a)
            missing << RefCitation(ref);
        else if (!a->verified)
            unverified << a->citation();
    }
    if (unverified.isEmpty() && missing.isEmpty())
        return QStringLiteral(
            "<p style=\"color:#555555\">以上条文均已核实（与官方文本或两个以上独立来源逐字核对一致）。</p>");
    QString html;
    // Items are escaped plain citations with no search highlighting.
    const auto list = [](const QStringList& items) {
        QString ul = QStringLiteral("<ul>");
        for (const QString& c : items)
            ul += QStringLiteral("<li>") + c.toHtmlEscaped() + QStringLiteral("</li>");
        return ul + QStringLiteral("</ul>");
    };
    if (!unverified.isEmpty())
        html += QStringLiteral("<p><b>说明：</b>以下条文标为“未经核实”：其文本仅见于一个来源，或所见各来源"
                               "文字不一，引用前请与官方文本核对。</p>") +
                list(unverified);
    if (!missing.isEmpty())
        html += QStringLiteral("<p><b>说明：</b>以下条文本程序未收录文本，请查阅官方文本。</p>") + list(missing);
    return html;
}
} // namespace

QString UnverifiedMark()
{
    return QStringLiteral("（未经核实）");
}

LegalBasisPage ComposeLegalBasisPage(std::span<const ArticleRef> refs, const QString& search)
{
    LegalBasisPage page;
    // `total` counts references, duplicates included; `shown` counts entries written to the body.
    page.total = int(refs.size());
    const QString wanted = search.trimmed();
    QString body;
    for (const ArticleRef& ref : refs) {
        const Article* a = Resolve(ref);
        if (!a) {
            // An unresolved reference has no text, so only its citation is searched.
            if (wanted.isEmpty() || RefCitation(ref).contains(wanted, Qt::CaseInsensitive)) {
                body += MissingHtml(ref) + QStringLiteral("<hr/>");
                ++page.shown;
            }
            continue;
        }
        if (!Matches(*a, wanted))
            continue;
        body += EntryHtml(*a, wanted) + QStringLiteral("<hr/>");
        ++page.shown;
    }
    // These messages replace an empty body. With no references at all, the closing note is also
    // left out. The search word is escaped before it goes into the message.
    if (refs.empty())
        body = QStringLiteral("<p>本计算不涉及需要列明的法律条文。</p>");
    else if (page.shown == 0)
        body = QStringLiteral("<p>没有找到含有“%1”的条文。</p>").arg(wanted.toHtmlEscaped());
    page.html = QStringLiteral("<html><body>") + body + (refs.empty() ? QString() : ClosingNote(refs)) +
                QStringLiteral("</body></html>");
    return page;
}

} // namespace law
