/*
 * Parses numbering XML lazily, on the first listFormat call, into two maps: instances to abstract
 * definitions, and definitions to each level's format and level text. From these it builds a
 * QTextListFormat for an instance and level. The list style comes from the level's numFmt, the
 * number's prefix and suffix are cut from its lvlText around that level's placeholder, and the
 * numbering id and level are stored on the format as properties.
 */
#include "documents/docx/reader/DocxNumbering.h"

#include "documents/docx/DocxFormat.h"
#include "documents/docx/DocxXml.h"

#include <QXmlStreamReader>

namespace docx {
using namespace xml;

namespace {
// Upper bound for abstract and instance ids.
constexpr int kMaxId = 1 << 20;

QTextListFormat::Style styleOf(const QString& format)
{
    if (format == QLatin1String("bullet"))
        return QTextListFormat::ListDisc;
    if (format == QLatin1String("lowerLetter"))
        return QTextListFormat::ListLowerAlpha;
    if (format == QLatin1String("upperLetter"))
        return QTextListFormat::ListUpperAlpha;
    if (format == QLatin1String("lowerRoman"))
        return QTextListFormat::ListLowerRoman;
    if (format == QLatin1String("upperRoman"))
        return QTextListFormat::ListUpperRoman;
    // Decimal and the Chinese counting forms, which the view shows as digits.
    return QTextListFormat::ListDecimal;
}
} // namespace

void Numbering::parse() const
{
    // Set before parsing, so an empty or malformed part is parsed only once and then yields no
    // lists.
    m_parsed = true;
    QXmlStreamReader reader(m_xml);
    // The root element is entered without checking its name.
    if (!reader.readNextStartElement())
        return;
    while (reader.readNextStartElement()) {
        if (Is(reader, QLatin1String("abstractNum"))) {
            const auto id = IntAttr(reader, QLatin1String("abstractNumId"), 0, kMaxId);
            Abstract abstract;
            while (reader.readNextStartElement()) {
                const auto level = IntAttr(reader, QLatin1String("ilvl"), 0, MaxLevel);
                // An lvl whose ilvl is not read within 0 to MaxLevel is skipped, as is any other
                // child.
                if (!Is(reader, QLatin1String("lvl")) || !level) {
                    reader.skipCurrentElement();
                    continue;
                }
                Level& target = abstract.levels[*level];
                while (reader.readNextStartElement()) {
                    if (Is(reader, QLatin1String("numFmt")))
                        target.format = Attr(reader, QLatin1String("val"));
                    else if (Is(reader, QLatin1String("lvlText")))
                        target.text = Attr(reader, QLatin1String("val"));
                    // Attr reads the attribute without leaving the element, so each child is then
                    // skipped to its end.
                    reader.skipCurrentElement();
                }
            }
            // At most 10000 definitions and 10000 instances are kept; a repeated id replaces the
            // earlier entry.
            if (id && m_abstracts.size() < 10000)
                m_abstracts.insert(*id, abstract);
        } else if (Is(reader, QLatin1String("num"))) {
            // Instance ids start at 1, so a numId of 0 never names an instance.
            const auto id = IntAttr(reader, QLatin1String("numId"), 1, kMaxId);
            while (reader.readNextStartElement()) {
                if (Is(reader, QLatin1String("abstractNumId")))
                    if (const auto abstract = IntAttr(reader, QLatin1String("val"), 0, kMaxId);
                        id && abstract && m_instances.size() < 10000)
                        m_instances.insert(*id, *abstract);
                reader.skipCurrentElement();
            }
        } else {
            reader.skipCurrentElement();
        }
    }
}

std::optional<QTextListFormat> Numbering::listFormat(int numId, int level) const
{
    if (!m_parsed)
        parse();
    const auto instance = m_instances.constFind(numId);
    if (instance == m_instances.constEnd())
        return std::nullopt;
    const auto abstract = m_abstracts.constFind(*instance);
    if (abstract == m_abstracts.constEnd() || level < 0 || level > MaxLevel)
        return std::nullopt;
    const Level& lvl = abstract->levels[level];
    // A level formatted "none" shows no number, so no list is made.
    if (lvl.format == QLatin1String("none"))
        return std::nullopt;
    QTextListFormat format;
    format.setStyle(styleOf(lvl.format));
    // The indent is level + 1, so level 0 already sits one list indent in.
    format.setIndent(level + 1);
    // "%1." shows as "1.", "（%1）" as "（1）": the text around this level's number.
    if (lvl.format != QLatin1String("bullet")) {
        const QString mark = QStringLiteral("%%1").arg(level + 1);
        const qsizetype at = lvl.text.indexOf(mark);
        if (at >= 0) {
            // Only the part after the last other level's number counts.
            const QString before = lvl.text.left(at);
            const qsizetype lastOther = before.lastIndexOf(QLatin1Char('%'));
            // Level 1 with lvlText "%1.%2)": the mark "%2" is at 3, before is "%1.", and its last
            // '%' is at 0. Skipping the two characters of "%1" makes the prefix "." and the suffix
            // ")".
            format.setNumberPrefix(lastOther >= 0 ? before.mid(lastOther + 2) : before);
            format.setNumberSuffix(lvl.text.mid(at + mark.size()));
        } else {
            // A level text without this level's placeholder shows the number followed by ".".
            format.setNumberSuffix(QStringLiteral("."));
        }
    }
    // The instance and level are stored on the format so that they can be read back from the list.
    format.setProperty(NumberingIdProperty, numId);
    format.setProperty(NumberingLevelProperty, level);
    return format;
}

} // namespace docx
