#include "documents/output/PdfTextMap.h"

#include <QGlyphRun>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QTextLayout>
#include <QtDebug>
#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <optional>
// Only qpdf 11's own smart pointers, not the old PointerHolder.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/BufferInputSource.hh>
#include <qpdf/Pl_Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFTokenizer.hh>
#include <qpdf/QPDFWriter.hh>
#include <vector>

namespace output {
namespace {

// One text object of a page: its font and the glyph codes it shows, two
// bytes each (Qt writes Identity-H fonts).
struct TextObject {
    QPDFObjGen font;
    std::vector<unsigned> codes;
};

// Collects the text objects of a page's content in order. Glyphs inside a
// marked span with its own /ActualText (Qt's second pass for synthesised
// bold) are not text of their own and are left out.
//
// The content is read token by token, keeping only what the text operators
// take (names, strings, the strings of an array, whether a dictionary names
// /ActualText): a page of tables is mostly path coordinates, and building an
// object of each of them costs more than painting the page did.
class TextObjectCollector {
public:
    TextObjectCollector(QPDFObjectHandle fonts, std::vector<TextObject>& out) : m_fonts(fonts), m_out(out) {}

    void collect(QPDFPageObjectHelper& page)
    {
        Pl_Buffer contents("page contents");
        page.pipeContents(&contents);
        const std::shared_ptr<Buffer> bytes = contents.getBufferSharedPointer();
        const auto input = std::make_shared<BufferInputSource>("page contents", bytes.get());
        QPDFTokenizer tokenizer;
        tokenizer.allowEOF();
        for (;;) {
            const QPDFTokenizer::Token token = tokenizer.readToken(input, "page contents", true);
            switch (token.getType()) {
            case QPDFTokenizer::tt_eof:
            case QPDFTokenizer::tt_bad:
                return;
            case QPDFTokenizer::tt_array_open:
            case QPDFTokenizer::tt_dict_open:
                if (m_depth++ == 0)
                    m_operands.push_back({token.getType() == QPDFTokenizer::tt_array_open ? Operand::Array
                                                                                          : Operand::Dictionary});
                break;
            case QPDFTokenizer::tt_array_close:
            case QPDFTokenizer::tt_dict_close:
                m_depth = std::max(0, m_depth - 1);
                break;
            case QPDFTokenizer::tt_name:
                if (m_depth == 0)
                    m_operands.push_back({Operand::Name, token.getValue()});
                else if (m_operands.back().kind == Operand::Dictionary && token.getValue() == "/ActualText")
                    m_operands.back().actualText = true;
                break;
            case QPDFTokenizer::tt_string:
                if (m_depth == 0)
                    m_operands.push_back({Operand::String, token.getValue()});
                else if (m_operands.back().kind == Operand::Array)
                    m_operands.back().strings.push_back(token.getValue());
                break;
            case QPDFTokenizer::tt_word:
                if (m_depth == 0) {
                    if (token.getValue() == "ID")
                        tokenizer.expectInlineImage(input);
                    handleOperator(token.getValue());
                    m_operands.clear();
                }
                break;
            default: // numbers, booleans, null, an inline image's data
                if (m_depth == 0)
                    m_operands.push_back({Operand::Other});
                break;
            }
        }
    }

private:
    struct Operand {
        enum Kind { Name, String, Array, Dictionary, Other } kind;
        std::string value = {};                // a name or a string's bytes
        std::vector<std::string> strings = {}; // an array's strings, in order
        bool actualText = false;               // a dictionary with /ActualText
    };

    void handleOperator(const std::string& op)
    {
        if (op == "BT") {
            m_out.push_back({m_font, {}});
            m_inText = true;
        } else if (op == "ET") {
            m_inText = false;
        } else if (op == "Tf" && !m_operands.empty() && m_operands.front().kind == Operand::Name) {
            m_font = m_fonts.isDictionary() ? m_fonts.getKey(m_operands.front().value).getObjGen() : QPDFObjGen();
            if (m_inText && !m_out.empty() && m_out.back().codes.empty())
                m_out.back().font = m_font;
        } else if (op == "BDC" || op == "BMC") {
            const bool actualText = op == "BDC" && m_operands.size() >= 2 &&
                                    m_operands[1].kind == Operand::Dictionary && m_operands[1].actualText;
            m_marked.push_back(actualText);
        } else if (op == "EMC") {
            if (!m_marked.empty())
                m_marked.pop_back();
        } else if ((op == "Tj" || op == "'" || op == "\"") && !m_operands.empty() &&
                   m_operands.back().kind == Operand::String) {
            show(m_operands.back().value);
        } else if (op == "TJ" && !m_operands.empty() && m_operands.back().kind == Operand::Array) {
            for (const std::string& string : m_operands.back().strings)
                show(string);
        }
    }

    void show(const std::string& bytes)
    {
        if (!m_inText || m_out.empty())
            return;
        for (bool actualText : m_marked)
            if (actualText)
                return;
        for (size_t i = 0; i + 1 < bytes.size(); i += 2)
            m_out.back().codes.push_back((static_cast<unsigned char>(bytes[i]) << 8) |
                                         static_cast<unsigned char>(bytes[i + 1]));
    }

    QPDFObjectHandle m_fonts;
    std::vector<TextObject>& m_out;
    std::vector<Operand> m_operands;
    int m_depth = 0; // of arrays and dictionaries
    std::vector<bool> m_marked;
    QPDFObjGen m_font;
    bool m_inText = false;
};

QString FromUtf16Hex(const QString& hex)
{
    QString text;
    for (qsizetype i = 0; i + 3 < hex.size(); i += 4)
        text += QChar(static_cast<char16_t>(hex.mid(i, 4).toUInt(nullptr, 16)));
    return text;
}

QByteArray ToUtf16Hex(const QString& text)
{
    QByteArray hex;
    for (const QChar c : text)
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex;
}

// Qt's map (bfchar and bfrange sections) as code -> text.
QMap<unsigned, QString> ReadCMap(const QString& cmap)
{
    QMap<unsigned, QString> map;
    static const QRegularExpression token(QStringLiteral("<([0-9A-Fa-f]*)>|\\[|\\]|[A-Za-z]+"));
    QStringList tokens;
    for (const QRegularExpressionMatch& match : token.globalMatch(cmap))
        tokens << match.captured();
    enum { None, Chars, Ranges } section = None;
    auto hex = [](const QString& t) { return t.mid(1, t.size() - 2); };
    for (qsizetype i = 0; i < tokens.size();) {
        const QString& t = tokens[i];
        if (t == QLatin1String("beginbfchar") || t == QLatin1String("beginbfrange")) {
            section = t == QLatin1String("beginbfchar") ? Chars : Ranges;
            ++i;
        } else if (t.startsWith(QLatin1Char('<')) && section == Chars && i + 1 < tokens.size()) {
            map[hex(t).toUInt(nullptr, 16)] = FromUtf16Hex(hex(tokens[i + 1]));
            i += 2;
        } else if (t.startsWith(QLatin1Char('<')) && section == Ranges && i + 2 < tokens.size()) {
            const unsigned low = hex(t).toUInt(nullptr, 16);
            const unsigned high = hex(tokens[i + 1]).toUInt(nullptr, 16);
            i += 2;
            if (tokens[i] == QLatin1String("[")) {
                ++i;
                for (unsigned code = low; i < tokens.size() && tokens[i] != QLatin1String("]"); ++i, ++code)
                    if (code <= high)
                        map[code] = FromUtf16Hex(hex(tokens[i]));
                ++i;
            } else {
                // One destination counting up with the codes.
                const QString first = FromUtf16Hex(hex(tokens[i]));
                for (unsigned code = low; code <= high && code - low < 0x10000 && !first.isEmpty(); ++code) {
                    QString text = first;
                    text.back() = QChar(static_cast<char16_t>(text.back().unicode() + (code - low)));
                    map[code] = text;
                }
                ++i;
            }
        } else {
            if (t.startsWith(QLatin1String("end")))
                section = None;
            ++i;
        }
    }
    return map;
}

QByteArray WriteCMap(const QMap<unsigned, QString>& map)
{
    QByteArray out = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                     "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                     "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                     "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    // At most a hundred entries to a section, as the CMap format asks.
    auto it = map.cbegin();
    while (it != map.cend()) {
        QByteArray section;
        int count = 0;
        for (; it != map.cend() && count < 100; ++it, ++count)
            section += '<' + QByteArray::number(it.key(), 16).rightJustified(4, '0').toUpper() + "> <" +
                       ToUtf16Hex(it.value()) + ">\n";
        out += QByteArray::number(count) + " beginbfchar\n" + section + "endbfchar\n";
    }
    out += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    return out;
}

// What a glyph stands for when only the font tells: a Kangxi or CJK radical
// shares its glyph with the ideograph, and a document means the ideograph.
QString Ideograph(const QString& text)
{
    if (text.size() == 1 && text[0].unicode() >= 0x2E80 && text[0].unicode() <= 0x2FDF) {
        const QString folded = text.normalized(QString::NormalizationForm_KC);
        if (folded != text)
            return folded;
    }
    return text;
}

// For each font, for each glyph code, how often each text was drawn with it.
using Votes = std::map<QPDFObjGen, QHash<unsigned, QHash<QString, int>>>;

QString CharacterText(char32_t c)
{
    return QChar::isSpace(c) ? QStringLiteral(" ") : QString::fromUcs4(&c, 1);
}

// The characters each of an item's `glyphs` glyphs stands for, in order: a
// glyph per character mostly; a ligature stands for all the characters of its
// cluster, and the later glyphs of a cluster drawn with several stand for
// nothing more. Nothing when the item's shaping does not give that many glyphs.
std::optional<QStringList> GlyphTexts(const PaintedText& item, size_t glyphs)
{
    const QList<uint> characters = item.text.toUcs4();
    QStringList out;
    if (static_cast<size_t>(characters.size()) == glyphs) {
        for (const uint c : characters)
            out << CharacterText(c);
        return out;
    }
    // Shaped otherwise: the clusters as Qt shapes the item's text in its
    // font, a cluster being the characters that share their glyphs.
    QTextLayout layout(item.text, item.font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(1e7);
    layout.endLayout();
    struct Cluster {
        QString text;
        qsizetype glyphs;
        QList<quint32> indexes;
        QList<QPointF> positions;
    };
    QList<Cluster> clusters;
    const QString& text = item.text;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        Cluster next{text.mid(i, length), 0, {}, {}};
        for (const QGlyphRun& run : layout.glyphRuns(static_cast<int>(i), static_cast<int>(length))) {
            next.indexes += run.glyphIndexes();
            next.positions += run.positions();
        }
        next.glyphs = next.indexes.size();
        if (!clusters.isEmpty() && (next.glyphs == 0 || (clusters.back().indexes == next.indexes &&
                                                         clusters.back().positions == next.positions)))
            clusters.back().text += next.text;
        else
            clusters << next;
        i += length;
    }
    for (const Cluster& cluster : clusters) {
        if (cluster.glyphs == 0)
            continue;
        QString shown;
        for (const uint c : cluster.text.toUcs4())
            shown += CharacterText(c);
        out << shown;
        for (qsizetype g = 1; g < cluster.glyphs; ++g)
            out << QString();
    }
    if (static_cast<size_t>(out.size()) != glyphs)
        return std::nullopt;
    return out;
}

void Vote(const TextObject& object, const QStringList& texts, Votes& votes)
{
    for (size_t g = 0; g < object.codes.size(); ++g)
        if (!texts[static_cast<qsizetype>(g)].isEmpty())
            ++votes[object.font][object.codes[g]][texts[static_cast<qsizetype>(g)]];
}

void Count(const std::vector<TextObject>& objects, const QList<PaintedText>& textItems, Votes& votes)
{
    if (objects.size() == static_cast<size_t>(textItems.size())) {
        for (size_t i = 0; i < objects.size(); ++i)
            if (const auto texts = GlyphTexts(textItems[static_cast<qsizetype>(i)], objects[i].codes.size()))
                Vote(objects[i], *texts, votes);
        return;
    }
    // Some items reached the PDF as outlines, not text (a font that may not
    // be embedded): the text objects are the items that fit, in order.
    qWarning("PDF text map: %zu text objects for %lld painted items", objects.size(),
             static_cast<long long>(textItems.size()));
    qsizetype next = 0;
    for (const TextObject& object : objects) {
        for (; next < textItems.size(); ++next)
            if (const auto texts = GlyphTexts(textItems[next], object.codes.size())) {
                Vote(object, *texts, votes);
                ++next;
                break;
            }
    }
}

QString Winner(const QHash<QString, int>& votes)
{
    QString best;
    int most = 0;
    for (auto it = votes.cbegin(); it != votes.cend(); ++it)
        if (it.value() > most || (it.value() == most && it.key() < best)) {
            best = it.key();
            most = it.value();
        }
    return best;
}
} // namespace

QByteArray CorrectPdfTextMap(const QByteArray& bytes, const QList<PaintedText>& textItems)
{
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processMemoryFile("document.pdf", bytes.constData(), static_cast<size_t>(bytes.size()));

        std::vector<TextObject> objects;
        std::map<QPDFObjGen, QPDFObjectHandle> fonts;
        for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
            QPDFObjectHandle resources = page.getAttribute("/Resources", false);
            QPDFObjectHandle pageFonts = resources.isDictionary() ? resources.getKey("/Font") : QPDFObjectHandle();
            if (pageFonts.isDictionary())
                for (const auto& [name, font] : pageFonts.getDictAsMap())
                    if (font.isIndirect())
                        fonts[font.getObjGen()] = font;
            TextObjectCollector(pageFonts, objects).collect(page);
        }

        Votes votes;
        Count(objects, textItems, votes);

        for (auto& [id, font] : fonts) {
            QPDFObjectHandle toUnicode = font.getKey("/ToUnicode");
            QMap<unsigned, QString> map;
            if (toUnicode.isStream()) {
                const auto data = toUnicode.getStreamData(qpdf_dl_generalized);
                map = ReadCMap(QString::fromLatin1(reinterpret_cast<const char*>(data->getBuffer()),
                                                   static_cast<qsizetype>(data->getSize())));
            }
            for (auto it = map.begin(); it != map.end(); ++it)
                it.value() = Ideograph(it.value());
            if (const auto found = votes.find(id); found != votes.end())
                for (auto it = found->second.cbegin(); it != found->second.cend(); ++it)
                    map[it.key()] = Winner(it.value());
            if (map.isEmpty())
                continue;
            const QByteArray cmap = WriteCMap(map);
            font.replaceKey("/ToUnicode", QPDFObjectHandle::newStream(&pdf, cmap.toStdString()));
        }

        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        // Streams Qt compressed pass through as they are (decoding and
        // compressing the embedded faces again would cost more than the
        // whole map); the new maps are compressed.
        writer.setDecodeLevel(qpdf_dl_none);
        writer.setCompressStreams(true);
        writer.write();
        const auto buffer = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()),
                          static_cast<qsizetype>(buffer->getSize()));
    } catch (const std::exception& error) {
        qWarning("PDF text map left as written: %s", error.what());
        return bytes;
    }
}

} // namespace output
