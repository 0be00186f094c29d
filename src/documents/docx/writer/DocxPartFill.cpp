/*
 * Rewrites the text of a Word part's XML in place. A streaming read collects, for each paragraph,
 * the source range and decoded text of every text element inside a run, plus a barrier for each
 * tab, break, picture or field character. fill() then edits those texts for each placeholder in
 * turn. FillPart splices each changed element back into the source by its character range, so
 * every other character of the part stays as read. Edits are made only after the whole part parses
 * without error, and they are applied from the last position back.
 */
#include "documents/docx/writer/DocxPartFill.h"

#include <QXmlStreamReader>
#include <vector>

namespace docx {
namespace {
const QString kWordMain = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
const QString kWordStrict = QStringLiteral("http://purl.oclc.org/ooxml/wordprocessingml/main");
// Stands between texts a placeholder cannot run across (tabs, breaks,
// pictures); never part of a placeholder.
constexpr char16_t kBarrier = 0xFDD0;

// One <w:t> of a paragraph: where the element stands in the part, and its text.
struct TextNode {
    // Character offsets into the BOM-stripped `source`, from the element's '<' to just past its
    // end tag. start is -1 when no '<' precedes it, and such a node is never written back.
    qint64 start = 0, end = 0;
    // Kept with its prefix, so the rewritten element keeps the name the part used.
    QString qualifiedName;
    QString text;
    // A barrier has no text and counts as one character in the joined text; `changed` marks the
    // nodes whose text must be written back.
    bool barrier = false;
    bool changed = false;
};

struct Paragraph {
    std::vector<TextNode> nodes;
};

// Elements in either namespace count as Word's, so parts in the transitional form and the strict
// form are both filled.
bool isWord(const QXmlStreamReader& reader)
{
    return reader.namespaceUri() == kWordMain || reader.namespaceUri() == kWordStrict;
}

// Replaces every occurrence of `placeholder` in the paragraph's texts.
void fill(Paragraph& paragraph, const QString& placeholder, const QString& replacement)
{
    // The paragraph's texts end to end, each barrier as a single kBarrier, so a match position
    // maps onto the nodes by adding up their lengths.
    auto joined = [&] {
        QString text;
        for (const TextNode& node : paragraph.nodes)
            text += node.barrier ? QString(QChar(kBarrier)) : node.text;
        return text;
    };
    QString text = joined();
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(placeholder, from); at >= 0; at = text.indexOf(placeholder, from)) {
        // Walk the nodes: the first one covering `at` takes the replacement,
        // the rest of the placeholder is cut from it and the following ones.
        qsizetype position = 0;
        qsizetype toRemove = placeholder.size();
        bool placed = false;
        for (TextNode& node : paragraph.nodes) {
            const qsizetype length = node.barrier ? 1 : node.text.size();
            if (toRemove == 0)
                break;
            if (!placed && at >= position + length) {
                position += length;
                continue;
            }
            // Example: nodes "{{na" and "me}}", placeholder "{{name}}", replacement "Ann". The
            // match is at 0, so the first node gets offset 0 and cut 4 and becomes "Ann", with 4
            // left to remove. The second gets offset 0 and cut 4 and becomes empty.
            const qsizetype offset = placed ? 0 : at - position;
            const qsizetype cut = std::min(toRemove, length - offset);
            node.text.remove(offset, cut);
            if (!placed) {
                node.text.insert(offset, replacement);
                placed = true;
            }
            node.changed = true;
            toRemove -= cut;
            position += length;
        }
        // Rejoined because the nodes changed. The search resumes after the inserted replacement,
        // so a replacement that itself contains the placeholder is not filled again.
        text = joined();
        from = at + replacement.size();
    }
}
} // namespace

QByteArray FillPart(const QByteArray& partXml, const QList<std::pair<QString, QString>>& fills)
{
    // With nothing to fill, the bytes come back unchanged and are not parsed.
    if (fills.isEmpty())
        return partXml;
    QString source = QString::fromUtf8(partXml);
    // Offsets are counted in `source`, and the result is built from it, so a leading byte-order
    // mark is dropped before reading and does not appear in the output.
    if (source.startsWith(QChar(0xFEFF)))
        source.remove(0, 1);
    QXmlStreamReader reader(source);
    std::vector<Paragraph> open;       // paragraphs being read (text boxes nest them)
    std::vector<Paragraph> paragraphs; // read, in any order
    bool inRun = false;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && isWord(reader)) {
            const auto name = reader.name();
            if (name == QLatin1String("p")) {
                open.emplace_back();
            } else if (name == QLatin1String("r")) {
                inRun = true;
            } else if (!open.empty() && inRun && name == QLatin1String("t")) {
                TextNode node;
                const qint64 tagEnd = reader.characterOffset();
                // The reader's offset is just past the start tag, so the last '<' before that
                // offset is where the element begins.
                node.start = source.left(tagEnd).lastIndexOf(QLatin1Char('<'));
                node.qualifiedName = reader.qualifiedName().toString();
                // Reads up to the end tag, with entities decoded; the offset after this call marks
                // the end of the element.
                node.text = reader.readElementText(QXmlStreamReader::SkipChildElements);
                node.end = reader.characterOffset();
                open.back().nodes.push_back(node);
            } else if (!open.empty() && inRun &&
                       (name == QLatin1String("tab") || name == QLatin1String("br") || name == QLatin1String("cr") ||
                        name == QLatin1String("drawing") || name == QLatin1String("pict") ||
                        name == QLatin1String("fldChar"))) {
                TextNode barrier;
                barrier.barrier = true;
                open.back().nodes.push_back(barrier);
            }
        } else if (token == QXmlStreamReader::EndElement && isWord(reader)) {
            // Inner paragraphs close, and are stored, before the ones around them. Each node
            // belongs to exactly one paragraph, so no two edits overlap.
            if (reader.name() == QLatin1String("p") && !open.empty()) {
                paragraphs.push_back(std::move(open.back()));
                open.pop_back();
            } else if (reader.name() == QLatin1String("r")) {
                inRun = false;
            }
        }
    }
    if (reader.hasError())
        return partXml; // not ours to repair: carried over as it was

    struct Edit {
        qint64 start, end;
        QString text;
    };
    std::vector<Edit> edits;
    for (Paragraph& paragraph : paragraphs) {
        // Placeholders are filled in the order given, each on the texts the earlier ones left, so
        // a later placeholder can match text that an earlier replacement brought in.
        for (const auto& [placeholder, replacement] : fills)
            if (!placeholder.isEmpty())
                fill(paragraph, placeholder, replacement);
        // Each changed element is rewritten whole, with its text escaped again and
        // xml:space="preserve" so that spaces at its ends survive.
        for (const TextNode& node : paragraph.nodes)
            if (node.changed && !node.barrier && node.start >= 0)
                edits.push_back({node.start, node.end,
                                 QStringLiteral("<%1 xml:space=\"preserve\">%2</%1>")
                                     .arg(node.qualifiedName, node.text.toHtmlEscaped())});
    }
    if (edits.empty())
        return partXml;
    // Applied from the last position back, so each replacement leaves the offsets of the edits
    // still to come valid.
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.start > b.start; });
    QString result = source;
    for (const Edit& edit : edits)
        result.replace(edit.start, edit.end - edit.start, edit.text);
    return result.toUtf8();
}

} // namespace docx
