/*
 * Turns one markdown statute file into Article records and located problems, one line at a time
 * through the Reader state machine. "##" headings and "### 5.1"-style sub-headings set the current
 * statutes; other "###" headings open an entry under the first of them or under a statute the
 * heading names itself; ">" lines append to the open entry's text; "Status:" lines set the entry's
 * or the section's verification. An entry is emitted only by closeEntry, which the next heading or
 * finish calls, so finish must follow the last line. A failed check records file, line and message
 * and reading carries on.
 */
#include "law/StatuteFile.h"

#include "law/ChineseNumerals.h"
#include "law/StatuteKeys.h"
#include "law/VersionLine.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <optional>

namespace law {

QString StatuteFileProblem::toString() const
{
    return QStringLiteral("%1 第%2行：%3").arg(file).arg(line).arg(message);
}

namespace {

struct TitledStatute {
    QString title;
    QString dates; // the heading's parenthesis after the title; empty if none
};

// Only the basic CJK Unified Ideographs block counts; full-width punctuation does not, so a
// heading of brackets and Latin text has no plain-title statute.
bool HasCjk(const QString& s)
{
    for (QChar c : s)
        if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF)
            return true;
    return false;
}

// The parenthesis that opens at `open`, with nested ones, without its marks.
QString Parenthesis(const QString& s, qsizetype open, qsizetype* end)
{
    // Counts only half-width parentheses: for "x (a (b) c) y" opened at the first "(", returns "a
    // (b) c" and sets end just past its matching ")"; an unclosed one returns the rest of the
    // string.
    int depth = 0;
    for (qsizetype i = open; i < s.size(); ++i) {
        if (s[i] == u'(')
            ++depth;
        else if (s[i] == u')' && --depth == 0) {
            *end = i + 1;
            return s.mid(open + 1, i - open - 1);
        }
    }
    *end = s.size();
    return s.mid(open + 1);
}

// Every "issuer《title》 (dates)" in a heading, in order. The issuer is what
// stands directly before the marks ("国务院《…》").
QList<TitledStatute> TitlesIn(const QString& heading)
{
    QList<TitledStatute> found;
    qsizetype from = 0;
    while (true) {
        const qsizetype open = heading.indexOf(u'《', from);
        if (open < 0)
            break;
        const qsizetype close = heading.indexOf(u'》', open);
        if (close < 0)
            break;
        qsizetype start = open;
        // The issuer runs back to a space or a ")", so in "… — 国务院《全国年节及纪念日放假办法》" the title kept
        // is "国务院《全国年节及纪念日放假办法》".
        while (start > 0 && !heading[start - 1].isSpace() && heading[start - 1] != u')')
            --start;
        TitledStatute t{heading.mid(start, close + 1 - start), {}};
        from = close + 1;
        // Dates are taken only when exactly " (" follows the closing mark; skipping past them
        // keeps a 《》 inside the dates from being read as another title.
        if (heading.mid(from, 2) == QStringLiteral(" (")) {
            qsizetype end = 0;
            t.dates = Parenthesis(heading, from + 1, &end);
            from = end;
        }
        found << t;
    }
    return found;
}

// "5. Court fees …" → "Court fees …"; "5.1 《…》" → "《…》".
QString WithoutSectionNumber(const QString& heading)
{
    // Needs whitespace after the number: "5.1 《…》" loses "5.1 ", while "5.1《…》" stays as it is.
    static const QRegularExpression number(QStringLiteral("^\\d+(\\.\\d+)*\\.?\\s+"));
    return QString(heading).remove(number);
}

// A statute heading without book-title marks ("北京市律师…标准"): the
// Chinese words before any English.
QString PlainTitle(const QString& heading)
{
    QString t = heading;
    // Cuts at the first " (" and then at the first " — " of what remains.
    for (const QString& cut : {QStringLiteral(" ("), QStringLiteral(" — ")})
        if (const qsizetype at = t.indexOf(cut); at >= 0)
            t.truncate(at);
    return t.trimmed();
}

// The Chinese caption of an entry that is not a numbered article:
// "(六) 严格限制风险代理收费金额 — contingency-fee caps" → "（六）严格限制风险代理收费金额";
// "附件：仲裁委员会仲裁案件受理费表 (annex: …)" → "附件：仲裁委员会仲裁案件受理费表".
// Empty when the heading has no Chinese caption.
QString ChineseCaption(const QString& heading)
{
    QString t = heading;
    if (const qsizetype at = t.indexOf(QStringLiteral(" — ")); at >= 0)
        t.truncate(at);
    // Drops every half-width parenthesis holding a Latin letter, so an English note disappears
    // while "(六)" survives.
    static const QRegularExpression englishNote(QStringLiteral("\\s*\\([^()]*[A-Za-z][^()]*\\)"));
    t.remove(englishNote);
    t = t.trimmed();
    static const QRegularExpression itemMark(QStringLiteral("^\\(([一二三四五六七八九十]+)\\)\\s*"));
    t.replace(itemMark, QStringLiteral("（\\1）"));
    // A Latin letter still left means the caption is not wholly Chinese, and no label is used.
    for (QChar c : t)
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))
            return {};
    return t;
}

std::optional<bool> StatusIn(const QString& line)
{
    // "Status:" is 7 characters; bold stars and spaces after it are skipped. A word other than
    // "verified" or "unverified" gives nullopt, which status() reports.
    QString rest = line.mid(line.indexOf(QStringLiteral("Status:")) + 7);
    while (!rest.isEmpty() && (rest[0] == u'*' || rest[0].isSpace()))
        rest.remove(0, 1);
    if (rest.startsWith(QStringLiteral("unverified")))
        return false;
    if (rest.startsWith(QStringLiteral("verified")))
        return true;
    return std::nullopt;
}

class Reader {
public:
    explicit Reader(QString fileName) : m_file(std::move(fileName)) {}

    // Branch order matters: a ">" line containing "**Status:" is quoted text. Blank lines leave
    // m_inQuote set, so quote blocks split only by blank lines join into one text; any other
    // non-blank line ends the run.
    void line(int number, const QString& text)
    {
        m_line = number;
        if (text.startsWith(QStringLiteral("## ")))
            section(text.mid(3).trimmed());
        else if (text.startsWith(QStringLiteral("### ")))
            subHeading(text.mid(4).trimmed());
        else if (text.startsWith(u'>'))
            quote(text);
        else if (text.contains(QStringLiteral("**Status:")) || text.contains(QStringLiteral("**Status**:")))
            status(text);
        else if (!text.trimmed().isEmpty())
            m_inQuote = false;
    }

    // Moves the result out, so the Reader is spent afterwards.
    ParsedStatuteFile finish()
    {
        closeEntry();
        return std::move(m_result);
    }

private:
    // Reports at the current line; closeEntry uses the entry's heading line instead.
    void problem(const QString& message) { m_result.problems << StatuteFileProblem{m_file, m_line, message}; }

    void setStatutes(const QString& heading)
    {
        m_statutes = TitlesIn(heading);
        // A heading with no title marks but Chinese words still names one statute; with neither,
        // entries below it are reported as unplaced.
        if (m_statutes.isEmpty() && HasCjk(heading))
            m_statutes << TitledStatute{PlainTitle(heading), {}};
        // A status from the previous section must not carry over.
        m_sectionVerified.reset();
    }

    void section(const QString& heading)
    {
        closeEntry();
        setStatutes(WithoutSectionNumber(heading));
    }

    void subHeading(const QString& heading)
    {
        closeEntry();
        static const QRegularExpression subSection(QStringLiteral("^\\d+\\.\\d+\\s"));
        if (subSection.match(heading).hasMatch()) {
            // A statute of its own inside a group ("5.2 《仲裁委员会仲裁收费办法》");
            // quoted text straight under it is one entry of that statute.
            setStatutes(WithoutSectionNumber(heading));
            // Opened with no article match, so text straight under the sub-heading becomes one
            // unnumbered entry; its heading contains the title, so its label ends up empty and its
            // citation is the title alone.
            if (!m_statutes.isEmpty())
                openEntry(m_statutes.first(), heading, {});
            return;
        }
        // Groups: 1 the year of an older text, 2 a statute written before the article, 3 "第…条", 4
        // its numeral.
        static const QRegularExpression article(
            QStringLiteral("^(?:(\\d{4}) law )?(?:(\\S*《[^》]+》)\\s+)?(第([零一二三四五六七八九十百千]+)条)"));
        const QRegularExpressionMatch m = article.match(heading);
        // An entry may name a statute of its own ("《劳动合同法实施条例》 第二十七条",
        // "2011 amendment … — 《…决定》 (dates)"); otherwise it is the section's first.
        TitledStatute statute = m_statutes.isEmpty() ? TitledStatute{} : m_statutes.first();
        const QList<TitledStatute> named = TitlesIn(heading);
        if (!named.isEmpty()) {
            statute = named.first();
            // A statute named in the heading without dates borrows those of the section statute
            // with the same title.
            for (const TitledStatute& s : m_statutes)
                if (s.title == statute.title && statute.dates.isEmpty())
                    statute.dates = s.dates;
        }
        // Reached when the section named no statute and the heading names none either.
        if (statute.title.isEmpty()) {
            problem(QStringLiteral("条目“%1”不在任何法律文件标题之下").arg(heading));
            return;
        }
        openEntry(statute, heading, m);
    }

    void openEntry(const TitledStatute& statute, const QString& heading, const QRegularExpressionMatch& m)
    {
        m_entry = Article{};
        m_entry->statute = statute.title;
        // Only an exact title from kKeys gives a key; with an empty key the entry is still kept,
        // but FindArticle and FindEntry never reach it.
        m_entry->key = KeyForTitle(statute.title);
        m_entry->heading = heading;
        m_entry->version = VersionLine(statute.dates);
        m_entry->source = QStringLiteral("%1:%2").arg(m_file).arg(m_line);
        m_entryLine = m_line;
        m_entryStatus.reset();
        m_inQuote = false;
        if (m.hasMatch()) {
            m_entry->numberText = m.captured(3);
            m_entry->number = ChineseNumeralValue(m.captured(4));
            if (m_entry->number == 0)
                problem(QStringLiteral("条号“%1”无法读出").arg(m.captured(3)));
            // Optional cross-check: "第十三条 (art 13)" passes, "(art 14)" is reported; a heading
            // without "(art " is not checked.
            static const QRegularExpression declared(QStringLiteral("\\(art (\\d+)"));
            const QRegularExpressionMatch d = declared.match(heading);
            if (d.hasMatch() && d.captured(1).toInt() != m_entry->number)
                problem(QStringLiteral("%1与标题中的 art %2 不符").arg(m.captured(3), d.captured(1)));
            // A superseded older text ("2017 law 第五十八条 … (superseded)").
            if (!m.captured(1).isEmpty())
                m_entry->version =
                    m.captured(1) + QStringLiteral("年文本") +
                    (heading.contains(QStringLiteral("superseded")) ? QStringLiteral("（已被新法取代）") : QString());
        } else {
            m_entry->label = ChineseCaption(heading);
            // Cleared when the caption is only the statute's own name, so citation() does not
            // repeat it.
            if (m_entry->label == statute.title || heading.contains(statute.title))
                m_entry->label.clear(); // the heading names only the statute itself
        }
        // Fallback order: the version of the dates, then the table's text for an unstated version,
        // then the raw dates.
        if (m_entry->version.isEmpty())
            m_entry->version = VersionWhenUnstated(m_entry->key);
        if (m_entry->version.isEmpty())
            m_entry->version = statute.dates;
    }

    void quote(const QString& text)
    {
        if (!m_entry) {
            problem(QStringLiteral("引文不在任何条文标题之下"));
            return;
        }
        // A second block is reported but still appended, so no quoted words are lost.
        if (!m_inQuote && !m_entry->text.isEmpty())
            problem(QStringLiteral("同一条目下有两段引文"));
        m_inQuote = true;
        QString words = text.mid(1);
        if (words.startsWith(u' '))
            words.remove(0, 1);
        // "> 第十三条 ……  " becomes "第十三条 ……".
        while (!words.isEmpty() && words.back().isSpace())
            words.chop(1); // the markdown line break (two spaces)
        if (!m_entry->text.isEmpty())
            m_entry->text += u'\n';
        m_entry->text += words;
    }

    void status(const QString& text)
    {
        m_inQuote = false;
        const std::optional<bool> verified = StatusIn(text);
        if (!verified) {
            problem(QStringLiteral("核实状态无法读出"));
            return;
        }
        // A second status for one entry is reported, and the later one wins.
        if (m_entry && m_entryStatus)
            problem(QStringLiteral("一个条目有两个核实状态"));
        // With no entry open, the status is the section's and applies to its entries that carry
        // none of their own.
        if (m_entry)
            m_entryStatus = verified;
        else
            m_sectionVerified = verified;
    }

    void closeEntry()
    {
        if (!m_entry)
            return;
        Article a = std::move(*m_entry);
        m_entry.reset();
        // An entry without text is dropped; only a numbered one is reported as missing its quote.
        if (a.text.isEmpty()) {
            if (a.numbered())
                problem(QStringLiteral("%1没有引文").arg(a.numberText));
            return; // a heading that only groups, or reports what was not found
        }
        // The entry's own status beats the section's.
        const std::optional<bool> verified = m_entryStatus ? m_entryStatus : m_sectionVerified;
        if (!verified) {
            m_result.problems << StatuteFileProblem{m_file, m_entryLine, QStringLiteral("条目没有核实状态")};
            return;
        }
        a.verified = *verified;
        // A text not opening with its number, e.g. "第十三条", is reported, but the article is still
        // kept.
        if (a.numbered() && !a.text.startsWith(a.numberText))
            m_result.problems << StatuteFileProblem{m_file, m_entryLine,
                                                    QStringLiteral("引文不以%1开头").arg(a.numberText)};
        m_result.articles << a;
    }

    QString m_file;
    int m_line = 0;
    ParsedStatuteFile m_result;
    QList<TitledStatute> m_statutes;
    std::optional<bool> m_sectionVerified;
    // The entry being read; empty between a heading that opens none and the next one.
    std::optional<Article> m_entry;
    // The line of the open entry's heading, where problems found on closing it are reported.
    int m_entryLine = 0;
    std::optional<bool> m_entryStatus;
    // Whether the last non-blank line was quoted text of the open entry.
    bool m_inQuote = false;
};

} // namespace

ParsedStatuteFile ParseStatuteFile(const QString& markdown, const QString& fileName)
{
    Reader reader(fileName);
    const QStringList lines = markdown.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        // Handles CRLF files; lines are numbered from 1.
        if (line.endsWith(u'\r'))
            line.chop(1);
        reader.line(i + 1, line);
    }
    return reader.finish();
}

} // namespace law
