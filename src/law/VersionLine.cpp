/*
 * Turns the English date notes in a statute heading's parentheses into one Chinese version line.
 * VersionLine splits the text into pieces and passes each trimmed piece to ReadPiece. ReadPiece
 * tries its patterns in a fixed order and returns a Reading, or nothing for an English note. A
 * piece read as an amendment or revision wipes out everything gathered before it, so only the
 * latest such piece and what follows it survive, joined with a full-width comma.
 */
#include "law/VersionLine.h"

#include <QRegularExpression>
#include <QStringList>
#include <optional>

namespace law {

namespace {
// Matches four, two and two digits joined by hyphens, without checking that they form a real date.
const QString kDate = QStringLiteral("(\\d{4}-\\d{2}-\\d{2})");

struct Reading {
    QString text;
    bool amendment = false; // an amendment or revision: what came before is history
};

// A piece that no pattern read is dropped if it has any ASCII letter; full-width letters do not
// count.
bool HasLatinLetters(const QString& s)
{
    for (QChar c : s)
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))
            return true;
    return false;
}

// Maps an English ordinal word in any case to "第N次" for first to seventh, e.g. "Third" → index 2 →
// "第三次"; any other word gives an empty string.
QString Ordinal(const QString& english)
{
    static const QStringList words = {QStringLiteral("first"),  QStringLiteral("second"), QStringLiteral("third"),
                                      QStringLiteral("fourth"), QStringLiteral("fifth"),  QStringLiteral("sixth"),
                                      QStringLiteral("seventh")};
    static const QString numerals = QStringLiteral("一二三四五六七");
    const qsizetype i = words.indexOf(english.toLower());
    return i < 0 ? QString() : QStringLiteral("第") + numerals.at(i) + QStringLiteral("次");
}

// One comma- or semicolon-separated piece; none when it is a note in English.
std::optional<Reading> ReadPiece(const QString& piece)
{
    static const QRegularExpression adopted(QStringLiteral("^adopted ") + kDate + QStringLiteral("$"));
    static const QRegularExpression amendmentYear(QStringLiteral("^(\\d{4}) amendment$"));
    static const QRegularExpression inForce(QStringLiteral("^in force (?:since )?") + kDate +
                                            QStringLiteral("(?: per .*)?$"));
    static const QRegularExpression published(QStringLiteral("^published ") + kDate + QStringLiteral("$"));
    static const QRegularExpression dated(QStringLiteral("^dated ") + kDate + QStringLiteral("$"));
    static const QRegularExpression amended(QStringLiteral("^amended ") + kDate +
                                            QStringLiteral("(?: by (\\S+))?(?: per .*)?$"));
    static const QRegularExpression revisedBy(QStringLiteral("^revised by (\\S+) of ") + kDate + QStringLiteral("$"));
    static const QRegularExpression nthRevision(QStringLiteral("^(\\w+) revision by (\\S+)$"));
    static const QRegularExpression yearAmended(QStringLiteral("^(\\d{4})修正$"));

    QRegularExpressionMatch m;
    // Every pattern is anchored at both ends, so a piece must match one whole, e.g. "in force
    // since 2024-01-01 per notice" → "2024-01-01起施行".
    if ((m = adopted.match(piece)).hasMatch())
        return Reading{m.captured(1) + QStringLiteral("通过")};
    if ((m = amendmentYear.match(piece)).hasMatch())
        return Reading{m.captured(1) + QStringLiteral("年修正"), true};
    if ((m = inForce.match(piece)).hasMatch())
        return Reading{m.captured(1) + QStringLiteral("起施行")};
    if ((m = published.match(piece)).hasMatch())
        return Reading{m.captured(1) + QStringLiteral("公布")};
    if ((m = dated.match(piece)).hasMatch())
        return Reading{m.captured(1)};
    // Example: "amended 2020-12-23 by 法释〔2020〕17号" → "2020-12-23修正（法释〔2020〕17号）"; without " by …"
    // the bracket is left off. The "by" capture takes only non-space characters, so a number
    // containing spaces fails this match.
    if ((m = amended.match(piece)).hasMatch()) {
        const QString by = m.captured(2);
        return Reading{m.captured(1) + QStringLiteral("修正") + (by.isEmpty() ? QString() : u'（' + by + u'）'), true};
    }
    if ((m = revisedBy.match(piece)).hasMatch())
        return Reading{m.captured(2) + QStringLiteral("修订（") + m.captured(1) + u'）', true};
    // An unknown ordinal word does not end the tests: the piece goes on to the later checks, and
    // because it has Latin letters it is dropped.
    if ((m = nthRevision.match(piece)).hasMatch()) {
        const QString nth = Ordinal(m.captured(1));
        if (!nth.isEmpty())
            return Reading{nth + QStringLiteral("修订（") + m.captured(2) + u'）', true};
    }
    // Heading text already in Chinese, such as "2021修正", becomes "2021年修正" and counts as an
    // amendment.
    if ((m = yearAmended.match(piece)).hasMatch())
        return Reading{m.captured(1) + QStringLiteral("年修正"), true};
    // Remaining pieces without Latin letters, e.g. a bare year "2003", are kept verbatim; they
    // still vanish if a later amendment follows.
    if (!HasLatinLetters(piece))
        return Reading{piece};
    return std::nullopt;
}
} // namespace

QString VersionLine(const QString& headingDates)
{
    // A comma splits only when whitespace follows it, so a comma with no space after it, or a
    // full-width comma, stays inside its piece; a semicolon splits with or without whitespace.
    static const QRegularExpression separators(QStringLiteral(";\\s*|,\\s+"));
    QStringList pieces;
    for (const QString& raw : headingDates.split(separators, Qt::SkipEmptyParts)) {
        const std::optional<Reading> reading = ReadPiece(raw.trimmed());
        if (!reading)
            continue;
        // Tracing "2003; amended … 17号; amended … 14号, in force 2022-05-01": "2003" is kept, each
        // amendment clears the list, and the last amendment and the in-force date remain.
        if (reading->amendment)
            pieces.clear();
        pieces << reading->text;
    }
    // Empty when no piece was read, since joining an empty list gives an empty string.
    return pieces.join(u'，');
}

} // namespace law
