/*
 * Turns a QTextDocument into one RTF byte stream. WriteRtf hands the document to an RtfBuilder,
 * whose build() first writes the section, the template's headers and footers, and the body into a
 * separate buffer. It does this because writing paragraphs registers every face, colour and list
 * it uses in m_fonts, m_colors and m_lists. Only after that are the font table, colour table and
 * list tables written ahead of the body. Each run is split into Chinese and Latin stretches with
 * their own faces. Top-level tables become RTF rows, tables inside cells become tab-separated
 * paragraphs, and pictures come from RtfPicture for the part being written.
 */
#include "documents/output/RtfWriter.h"

#include "documents/docx/DocxError.h"
#include "documents/docx/DocxFormat.h"
#include "documents/docx/DocxPackage.h"
#include "documents/docx/TemplateParts.h"
#include "documents/output/RtfPicture.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <cmath>

namespace output {
using namespace docx;
namespace {
// Chinese faces by the names every word processor also knows them by, so the
// font table stays ASCII.
const QHash<QString, QString>& englishFaceNames()
{
    // Built once, on the first call. build() looks faces up with value(face, face), so a face not
    // listed here keeps its own name.
    static const QHash<QString, QString> names = {
        {QStringLiteral("宋体"), QStringLiteral("SimSun")},
        {QStringLiteral("新宋体"), QStringLiteral("NSimSun")},
        {QStringLiteral("黑体"), QStringLiteral("SimHei")},
        {QStringLiteral("楷体"), QStringLiteral("KaiTi")},
        {QStringLiteral("仿宋"), QStringLiteral("FangSong")},
        {QStringLiteral("楷体_GB2312"), QStringLiteral("KaiTi_GB2312")},
        {QStringLiteral("仿宋_GB2312"), QStringLiteral("FangSong_GB2312")},
        {QStringLiteral("微软雅黑"), QStringLiteral("Microsoft YaHei")},
        {QStringLiteral("隶书"), QStringLiteral("LiSu")},
        {QStringLiteral("幼圆"), QStringLiteral("YouYuan")},
        {QStringLiteral("华文宋体"), QStringLiteral("STSong")},
        {QStringLiteral("华文楷体"), QStringLiteral("STKaiti")},
        {QStringLiteral("华文仿宋"), QStringLiteral("STFangsong")},
        {QStringLiteral("华文中宋"), QStringLiteral("STZhongsong")},
    };
    return names;
}

// A Chinese face's own name in the font table, as Word writes it: its GBK
// bytes (the table's character set 134) as \'hh escapes. Word knows the face by
// either name, but other readers find their stand-in for "宋体" and for
// "SimSun" apart, and the .docx names the face in Chinese.
QByteArray GbkFaceName(const QString& face)
{
    // GB18030 gives the same bytes as GBK for characters GBK has. An empty result, when the codec
    // is missing or any character fails, makes build() fall back to the English or escaped name.
    QStringEncoder gbk("GB18030");
    if (!gbk.isValid())
        return {};
    const QByteArray bytes = gbk.encode(face);
    if (gbk.hasError())
        return {};
    QByteArray out;
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        // Bytes below 0x80 pass as they are, except RTF's control characters and ';', which ends a
        // font-table entry. Every other byte, including both bytes of a double-byte character,
        // becomes \'hh with two lowercase hex digits, e.g. 0xB0 → \'b0 and '{' → \'7b.
        if (value < 0x80 && value != '\\' && value != '{' && value != '}' && value != ';')
            out += byte;
        else
            out += "\\'" + QByteArray::number(value, 16).rightJustified(2, '0');
    }
    return out;
}

// The Windows language id of a language tag ("zh-CN" → 2052), for RTF's
// \langfe; 0 for a tag not known here.
int LanguageId(const QString& tag)
{
    static const QHash<QString, int> ids = {
        {QStringLiteral("en-us"), 1033}, {QStringLiteral("zh-cn"), 2052}, {QStringLiteral("zh-tw"), 1028},
        {QStringLiteral("zh-hk"), 3076}, {QStringLiteral("zh-sg"), 4100}, {QStringLiteral("zh-mo"), 5124},
        {QStringLiteral("ja-jp"), 1041}, {QStringLiteral("ko-kr"), 1042}, {QStringLiteral("en-gb"), 2057},
    };
    // Lowercased first, so "zh-CN" and "ZH-cn" both give 2052. A tag not listed gives 0, which
    // EastAsianLanguageOf treats as "not found".
    return ids.value(tag.toLower(), 0);
}

// The language the template gives East Asian text by default (its
// docDefaults), which readers choose stand-in faces by; Simplified Chinese,
// as a new Word file of the program states, where there is no template.
int EastAsianLanguageOf(const QTextDocument& document)
{
    constexpr int kSimplifiedChinese = 2052;
    const TemplateParts* parts = TemplateParts::Of(document);
    // With no template, or an empty package, there is no docDefaults to read.
    if (!parts || parts->package.isEmpty())
        return kSimplifiedChinese;
    try {
        // A DocxError while opening the package or reading its styles is caught below, and the
        // default stands.
        const QString styles = QString::fromUtf8(DocxPackage(parts->package).styles());
        // Lazily takes the first w:lang with a w:eastAsia attribute after the opening
        // <w:rPrDefault>, capturing the tag's value.
        static const QRegularExpression language(
            QStringLiteral("<w:rPrDefault>.*?<w:lang\\b[^>]*\\bw:eastAsia=\"([^\"]+)\""),
            QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch match = language.match(styles);
        // The match must begin before the first </w:rPrDefault>; with no closing tag indexOf gives
        // -1 and the default stands. A tag LanguageId does not know also leaves the default.
        if (match.hasMatch() && match.capturedStart() < styles.indexOf(QLatin1String("</w:rPrDefault>")))
            if (const int id = LanguageId(match.captured(1)))
                return id;
    } catch (const DocxError&) {
    }
    return kSimplifiedChinese;
}

// Text escaped for RTF: control characters of RTF quoted, everything beyond
// ASCII as a \uN escape (signed 16-bit, as RTF counts) with "?" for readers
// that know no Unicode.
void appendEscaped(QByteArray& out, QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            if (IsWritableChar(QChar::surrogateToUcs4(c, text[i + 1]))) {
                out += "\\u" + QByteArray::number(static_cast<qint16>(u)) + '?';
                out += "\\u" + QByteArray::number(static_cast<qint16>(text[i + 1].unicode())) + '?';
            }
            ++i;
            continue;
        }
        // Tabs and Unicode line or paragraph separators become RTF control words; the trailing
        // space ends the control word so following text is not read as part of it.
        if (u == '\t')
            out += "\\tab ";
        else if (u == QChar::LineSeparator || u == QChar::ParagraphSeparator)
            out += "\\line ";
        else if (u == '\\' || u == '{' || u == '}')
            out += '\\' + QByteArray(1, static_cast<char>(u));
        else if (u == '\n' || u == '\r' || !IsWritableChar(u))
            continue;
        else if (u < 0x80)
            out += static_cast<char>(u);
        else
            out += "\\u" + QByteArray::number(static_cast<qint16>(u)) + '?';
    }
}

// Characters Word shows in a run's East Asian face: CJK scripts and
// punctuation, full-width forms, and the quotes and dashes Chinese text uses.
bool IsEastAsian(const QString& text, qsizetype i)
{
    // i must be a valid index into text. Both halves of a surrogate count as East Asian, so
    // writeParagraph never splits a pair between a Chinese and a Latin group.
    const char16_t u = text[i].unicode();
    if (QChar::isSurrogate(u))
        return true;
    return (u >= 0x2E80 && u <= 0xA4CF) || (u >= 0xAC00 && u <= 0xD7A3) || (u >= 0xF900 && u <= 0xFAFF) ||
           (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFFEF) || (u >= 0x2018 && u <= 0x201D) ||
           u == 0x2014 || u == 0x2026 || u == 0x00B7;
}

// Room before a list item's text for its number or bullet.
constexpr int kListHangingTwips = 420;
// Levels run 0 to 8, so listTables writes nine \listlevel groups for every list.
constexpr int kMaxListLevel = 8;

// NumberingLevelProperty wins when set; otherwise the list's indent minus one is used. For example
// indent 1 → level 0, indent 0 → 0 after clamping, indent 12 → 8.
int listLevelOf(const QTextList& list)
{
    const QTextListFormat format = list.format();
    if (format.hasProperty(NumberingLevelProperty))
        return std::clamp(format.intProperty(NumberingLevelProperty), 0, kMaxListLevel);
    return std::clamp(format.indent() - 1, 0, kMaxListLevel);
}

// True for an empty string.
bool isAscii(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// Collects fonts, colours and lists while writing text, so the tables can only be written after
// the text. m_part tracks which document's resources pictures come from.
class RtfBuilder {
public:
    explicit RtfBuilder(const QTextDocument& document) : m_document(document), m_page(PageSetupOf(document)) {}

    QByteArray build()
    {
        // Headers and footers first: they belong to the section, before its text.
        QByteArray body = sectionProperties();
        body += headersAndFooters();
        // The body goes into `body`, not `out`, so every face and colour it uses is registered
        // before the tables are written.
        writeFrame(body, m_document.rootFrame(), false);
        const QByteArray lists = listTables(); // may add the bullets' face to the font table

        QByteArray out = "{\\rtf1\\ansi\\ansicpg936\\deff0\\uc1\n{\\fonttbl";
        for (int i = 0; i < m_fonts.size(); ++i) {
            const QString& face = m_fonts[i].first;
            // Chinese entries get character set 134 and Latin entries 0, each ended by a space
            // before the name.
            out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset" + (m_fonts[i].second ? "134 " : "0 ");
            const QString english = englishFaceNames().value(face, face);
            const QByteArray chineseName = m_fonts[i].second && !isAscii(face) ? GbkFaceName(face) : QByteArray();
            if (!chineseName.isEmpty()) {
                out += chineseName;
                if (isAscii(english) && english != face) {
                    out += "{\\*\\falt ";
                    appendEscaped(out, english);
                    out += '}';
                }
            } else if (isAscii(english))
                appendEscaped(out, english);
            else
                appendEscaped(out, face);
            out += ";}";
        }
        out += "}\n";
        // The ';' right after \colortbl is an empty entry 0, the automatic colour, which is why
        // colorIndex counts from 1.
        out += "{\\colortbl;";
        for (const QColor& color : m_colors)
            out += "\\red" + QByteArray::number(color.red()) + "\\green" + QByteArray::number(color.green()) +
                   "\\blue" + QByteArray::number(color.blue()) + ';';
        out += "}\n";
        out += lists;
        // Document-wide page size and margins, in twips from PageSetup. \deftab is the view's tab
        // distance converted to twips and clamped to 72..7200.
        out +=
            "\\paperw" + QByteArray::number(m_page.width) + "\\paperh" + QByteArray::number(m_page.height) + "\\margl" +
            QByteArray::number(m_page.left) + "\\margr" + QByteArray::number(m_page.right) + "\\margt" +
            QByteArray::number(m_page.top) + "\\margb" + QByteArray::number(m_page.bottom) + "\\deftab" +
            QByteArray::number(std::clamp(PixelsToTwips(m_document.defaultTextOption().tabStopDistance()), 72, 7200));
        if (m_page.landscape())
            out += "\\landscape";
        // Even pages have headers of their own only in a document set for facing pages.
        if (m_page.evenAndOddHeaders)
            out += "\\facingp";
        out += "\n";
        out += body;
        out += "}\n";
        return out;
    }

private:
    // The section's page as Word's own section properties state it.
    QByteArray sectionProperties() const
    {
        // The section repeats the page settings and adds the header and footer distances; \titlepg
        // turns on a separate first-page header and footer.
        auto n = [](int value) { return QByteArray::number(value); };
        QByteArray out = "\\sectd\\pgwsxn" + n(m_page.width) + "\\pghsxn" + n(m_page.height) + "\\marglsxn" +
                         n(m_page.left) + "\\margrsxn" + n(m_page.right) + "\\margtsxn" + n(m_page.top) + "\\margbsxn" +
                         n(m_page.bottom) + "\\headery" + n(m_page.header) + "\\footery" + n(m_page.footer);
        if (m_page.landscape())
            out += "\\lndscpsxn";
        if (m_page.titlePage)
            out += "\\titlepg";
        return out + '\n';
    }

    // Each header and footer of the template under RTF's name for its kind:
    // the default one serves odd pages where even pages have their own.
    QByteArray headersAndFooters()
    {
        // Without template parts there are no headers or footers to write.
        const TemplateParts* parts = TemplateParts::Of(m_document);
        if (!parts)
            return {};
        QByteArray out;
        // Switches m_part to the header or footer so its pictures resolve against that part's
        // resources, then restores the body. A part's fonts, colours and lists go into the same
        // shared tables as the body's.
        const auto write = [&](const QTextDocument* part, const char* destination) {
            if (!part)
                return;
            m_part = part;
            out += QByteArray("{\\") + destination + ' ';
            writeFrame(out, part->rootFrame(), false);
            out += "}\n";
            m_part = &m_document;
        };
        const bool evenApart = m_page.evenAndOddHeaders;
        // With facing pages, the default part goes under \headerr / \footerr and the even part
        // under \headerl / \footerl; otherwise under plain \header / \footer.
        write(parts->header(HeaderFooterKind::Default), evenApart ? "headerr" : "header");
        write(parts->footer(HeaderFooterKind::Default), evenApart ? "footerr" : "footer");
        // First-page parts are written only when the section sets a title page, matching \titlepg
        // in sectionProperties.
        if (m_page.titlePage) {
            write(parts->header(HeaderFooterKind::First), "headerf");
            write(parts->footer(HeaderFooterKind::First), "footerf");
        }
        if (evenApart) {
            write(parts->header(HeaderFooterKind::Even), "headerl");
            write(parts->footer(HeaderFooterKind::Even), "footerl");
        }
        return out;
    }

    // One entry per face and character set: the same face serves Chinese
    // text as GB2312 (134) and Latin text as ANSI (0).
    int fontIndex(const QString& face, bool chinese)
    {
        // Linear search on (face, chinese); a new pair is appended, so list order is \fN order and
        // the first pair registered is \f0, the default face.
        const std::pair<QString, bool> key(face, chinese);
        int index = m_fonts.indexOf(key);
        if (index < 0) {
            m_fonts << key;
            index = m_fonts.size() - 1;
        }
        return index;
    }

    int colorIndex(const QColor& color)
    {
        // Looked up by QColor equality; new colours are appended, and the returned number is the
        // colour-table index, one past the list position.
        int index = m_colors.indexOf(color);
        if (index < 0) {
            m_colors << color;
            index = m_colors.size() - 1;
        }
        return index + 1; // 0 is the automatic colour
    }

    // The list's number in the list override table (\\lsN), 1 up.
    int listNumber(const QTextList& list)
    {
        // Keyed by the QTextList's address, numbered in order of first use. listTables walks
        // m_lists in the same order, so list i gets \ls i+1.
        qsizetype index = m_lists.indexOf(&list);
        if (index < 0) {
            m_lists << &list;
            index = m_lists.size() - 1;
        }
        return int(index) + 1;
    }

    // A level's number as the view shows it: RTF's number type, and the
    // level text with the number's place.
    QByteArray listLevel(const QTextListFormat& format, int level, bool own)
    {
        // The \levelnfc values written: 0 decimal, 1 and 2 upper and lower roman, 3 and 4 upper
        // and lower letters, and 23 for bullets. Styles not matched stay decimal.
        int type = 0; // decimal
        QString text;
        qsizetype numberAt = -1;
        // Without an explicit suffix, numbers end in ".".
        const QString suffix =
            format.hasProperty(QTextFormat::ListNumberSuffix) ? format.numberSuffix() : QStringLiteral(".");
        QString bulletFace;
        switch (format.style()) {
        case QTextListFormat::ListDisc:
            text = QStringLiteral("\u2022");
            bulletFace = QStringLiteral("Arial");
            break;
        case QTextListFormat::ListCircle:
            text = QStringLiteral("o");
            bulletFace = QStringLiteral("Courier New");
            break;
        case QTextListFormat::ListSquare:
            text = QStringLiteral("\u25AA");
            bulletFace = QStringLiteral("Arial");
            break;
        case QTextListFormat::ListUpperRoman:
            type = 1;
            break;
        case QTextListFormat::ListLowerRoman:
            type = 2;
            break;
        case QTextListFormat::ListUpperAlpha:
            type = 3;
            break;
        case QTextListFormat::ListLowerAlpha:
            type = 4;
            break;
        default:
            break;
        }
        // A bullet level's text is just the bullet character. A numbered level is prefix,
        // placeholder, then suffix, with numberAt recording where the placeholder sits.
        if (!bulletFace.isEmpty()) {
            type = 23;
        } else {
            text = format.numberPrefix();
            numberAt = text.size();
            text += QChar(0xE000); // the number's place, written as \\'0N
            text += suffix;
        }
        // Each level indents one more indent width, at least one twip per level. For example, if
        // indentWidth converts to 600 twips, level 2 gets \li1800, and the hanging is min(1800,
        // 420) = 420.
        const int left = std::max(1, PixelsToTwips(m_document.indentWidth())) * (level + 1);
        // Only the list's own level starts at the list's start number; every other level starts at
        // 1.
        QByteArray out = "{\\listlevel\\levelnfc" + QByteArray::number(type) + "\\levelnfcn" +
                         QByteArray::number(type) + "\\leveljc0\\leveljcn0\\levelfollow0\\levelstartat" +
                         QByteArray::number(own ? ListStart(format) : 1) + "\\levelspace0\\levelindent0";
        // \leveltext begins with its length in UTF-16 units as \'hh. For example, level 0 with no
        // prefix and suffix "." writes \'02\'00. with \levelnumbers \'01, the 1-based position of
        // the placeholder.
        out += "{\\leveltext\\'" + QByteArray::number(int(text.size()), 16).rightJustified(2, '0');
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (i == numberAt)
                out += "\\'" + QByteArray::number(level, 16).rightJustified(2, '0');
            else
                appendEscaped(out, QStringView(text).mid(i, 1));
        }
        out += ";}{\\levelnumbers";
        if (numberAt >= 0)
            out += "\\'" + QByteArray::number(int(numberAt) + 1, 16).rightJustified(2, '0');
        out += ";}";
        // Bullets are written in a Latin entry of their face; registering it here is why build()
        // writes the font table after listTables().
        if (!bulletFace.isEmpty())
            out += "\\f" + QByteArray::number(fontIndex(bulletFace, false));
        const int hanging = std::min(left, kListHangingTwips);
        out += "\\fi-" + QByteArray::number(hanging) + "\\li" + QByteArray::number(left) + "\\lin" +
               QByteArray::number(left) + "\\jclisttab\\tx" + QByteArray::number(left) + "}";
        return out;
    }

    // Every list of the document, each numbered in its own style at every
    // level, with the override each paragraph names (\\lsN).
    QByteArray listTables()
    {
        // No list was used, so no list tables are written.
        if (m_lists.isEmpty())
            return {};
        QByteArray table = "{\\*\\listtable\n";
        QByteArray overrides = "{\\*\\listoverridetable\n";
        for (qsizetype i = 0; i < m_lists.size(); ++i) {
            // 1000 + i serves as both the template id and the list id; \ls i+1 matches
            // listNumber's numbering.
            const QByteArray id = QByteArray::number(1000 + i);
            const QTextListFormat format = m_lists[i]->format();
            const int own = listLevelOf(*m_lists[i]);
            table += "{\\list\\listtemplateid" + id + "\\listhybrid";
            // All nine levels share the list's one format, so every level shows the same style,
            // with its own indent.
            for (int level = 0; level <= kMaxListLevel; ++level)
                table += listLevel(format, level, level == own);
            table += "{\\listname ;}\\listid" + id + "}\n";
            overrides +=
                "{\\listoverride\\listid" + id + "\\listoverridecount0\\ls" + QByteArray::number(i + 1) + "}\n";
        }
        return table + "}\n" + overrides + "}\n";
    }

    // Top-level tables go to writeTable, tables met while inTable go to writeNestedTable, and
    // other frames are walked with the same inTable flag.
    void writeFrame(QByteArray& out, const QTextFrame* frame, bool inTable)
    {
        for (auto it = frame->begin(); !it.atEnd(); ++it) {
            if (const QTextFrame* child = it.currentFrame()) {
                const auto* table = qobject_cast<const QTextTable*>(child);
                if (table && !inTable)
                    writeTable(out, *table);
                else if (table)
                    writeNestedTable(out, *table);
                else
                    writeFrame(out, child, inTable);
            } else if (it.currentBlock().isValid()) {
                writeParagraph(out, it.currentBlock(), inTable, false);
            }
        }
    }

    QByteArray paragraphProperties(const QTextBlock& block, bool inTable)
    {
        const QTextBlockFormat format = block.blockFormat();
        // \pard\plain resets paragraph and character properties, so nothing carries over from the
        // previous paragraph.
        QByteArray p = "\\pard\\plain";
        if (inTable)
            p += "\\intbl";
        if (KeepsWithNext(format))
            p += "\\keepn";
        if (KeepsLinesTogether(format))
            p += "\\keep";
        if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            p += "\\pagebb";
        // A block with a trailing horizontal ruler gets a single bottom border.
        if (format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
            p += "\\brdrb\\brdrs\\brdrw10\\brsp20"; // a horizontal rule: a line under the paragraph
        if (format.background().style() != Qt::NoBrush && format.background().color().isValid())
            p += "\\cbpat" + QByteArray::number(colorIndex(format.background().color()));
        // Checked in this order, so a value with both centre and right bits is written as centred;
        // anything unmatched is left-aligned.
        const Qt::Alignment horizontal = format.alignment() & Qt::AlignHorizontal_Mask;
        if (horizontal & Qt::AlignHCenter)
            p += "\\qc";
        else if (horizontal & Qt::AlignRight)
            p += "\\qr";
        else if (horizontal & Qt::AlignJustify)
            p += "\\qj";
        else
            p += "\\ql";
        // The block's own indent levels and its list's indent levels, each times the document's
        // indent width in pixels, are added to the left margin before converting to twips.
        double levels = format.indent() * m_document.indentWidth();
        const QTextList* list = block.textList();
        if (list)
            levels += list->format().indent() * m_document.indentWidth();
        const int left = PixelsToTwips(format.leftMargin() + levels);
        if (list) {
            // A list item of the list table: its number hangs before the
            // text, a tab stop where the text starts.
            const int hanging = std::clamp(left, 0, kListHangingTwips);
            p += "\\ls" + QByteArray::number(listNumber(*list)) + "\\ilvl" + QByteArray::number(listLevelOf(*list));
            p += "\\li" + QByteArray::number(left) + "\\lin" + QByteArray::number(left);
            p += "\\fi-" + QByteArray::number(hanging) + "\\jclisttab\\tx" + QByteArray::number(left);
        } else {
            p += "\\li" + QByteArray::number(left);
            // Outside lists, the first-line indent is the block's text indent, and may be
            // negative.
            p += "\\fi" + QByteArray::number(PixelsToTwips(format.textIndent()));
        }
        p += "\\ri" + QByteArray::number(PixelsToTwips(format.rightMargin()));
        // Negative spacing before or after is written as zero.
        p += "\\sb" + QByteArray::number(std::max(0, PixelsToTwips(format.topMargin())));
        p += "\\sa" + QByteArray::number(std::max(0, PixelsToTwips(format.bottomMargin())));
        switch (format.lineHeightType()) {
        case QTextBlockFormat::ProportionalHeight:
            // Percent becomes 240ths of a line: 150 → \sl360\slmult1. A fixed height is written
            // negative (exact); a minimum height positive (at least). Single spacing writes no
            // \sl.
            p += "\\sl" + QByteArray::number(std::llround(format.lineHeight() * 240 / 100)) + "\\slmult1";
            break;
        case QTextBlockFormat::FixedHeight:
            p += "\\sl-" + QByteArray::number(PixelsToTwips(format.lineHeight())) + "\\slmult0";
            break;
        case QTextBlockFormat::MinimumHeight:
            p += "\\sl" + QByteArray::number(PixelsToTwips(format.lineHeight())) + "\\slmult0";
            break;
        default:
            break;
        }
        return p;
    }

    // The run's properties with the face for Chinese or for Latin text.
    QByteArray characterProperties(const QTextCharFormat& format, bool chinese)
    {
        // Faces come from FontsOf. Size falls back from the run's positive point size, to the
        // document's default font, to 10.5 pt.
        const RunFonts fonts = FontsOf(format, m_document);
        double points = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize() : 0;
        if (points <= 0)
            points = m_document.defaultFont().pointSizeF() > 0 ? m_document.defaultFont().pointSizeF() : 10.5;
        // Chinese text as double-byte text in its face and language, so that
        // readers take the face for Chinese text, as from the .docx.
        QByteArray c = chinese ? "\\dbch\\langfe" + QByteArray::number(m_eastAsianLanguage) + "\\f" +
                                     QByteArray::number(fontIndex(fonts.eastAsia, true))
                               : "\\loch\\f" + QByteArray::number(fontIndex(fonts.ascii, false));
        // \fs is in half-points, so 10.5 pt → 21; the clamp keeps it between 1 and 1638 points.
        c += "\\fs" + QByteArray::number(std::clamp<qint64>(std::llround(points * 2), 2, 3276));
        if (format.fontWeight() >= QFont::DemiBold)
            c += "\\b";
        if (format.fontItalic())
            c += "\\i";
        if (format.fontUnderline() || format.underlineStyle() != QTextCharFormat::NoUnderline)
            c += "\\ul";
        if (format.fontStrikeOut())
            c += "\\strike";
        if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            c += "\\super";
        else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
            c += "\\sub";
        // Black foreground is left to the automatic colour, so only set, non-black colours enter
        // the colour table.
        if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush &&
            format.foreground().color() != QColor(Qt::black))
            c += "\\cf" + QByteArray::number(colorIndex(format.foreground().color()));
        if (format.background().style() != Qt::NoBrush && format.background().color().isValid())
            c += "\\chcbpat" + QByteArray::number(colorIndex(format.background().color()));
        return c;
    }

    // `cellEnd`: the paragraph closes a table cell (\\cell instead of \\par).
    void writeParagraph(QByteArray& out, const QTextBlock& block, bool inTable, bool cellEnd)
    {
        // The block's character format follows \pard\plain outside any group, so it formats the
        // paragraph mark, while every stretch below opens its own group.
        out += paragraphProperties(block, inTable);
        out += characterProperties(block.charFormat(), true);
        out += ' ';
        // A numbered or bulleted paragraph is numbered by its list; readers
        // that know no lists show the number as the view shows it instead.
        if (const QTextList* list = block.textList()) {
            const QString marker = list->itemText(block);
            // The face for the \listtext group depends on whether the marker's first character is
            // East Asian; items with an empty marker get no \listtext.
            if (!marker.isEmpty()) {
                out +=
                    "{\\listtext\\pard\\plain" + characterProperties(block.charFormat(), IsEastAsian(marker, 0)) + ' ';
                appendEscaped(out, marker);
                out += "\\tab}";
            }
        }
        // A check box of a to-do list (the view shows one in list items
        // only), as the characters Word shows for one.
        if (const auto marker = block.blockFormat().marker();
            block.textList() && marker != QTextBlockFormat::MarkerType::NoMarker) {
            // Written after \listtext and before the text: one character for Checked and another
            // for any other marker, each followed by a space.
            out += '{' + characterProperties(block.charFormat(), true) + ' ';
            appendEscaped(out, marker == QTextBlockFormat::MarkerType::Checked ? QStringLiteral("\u2612 ")
                                                                               : QStringLiteral("\u2610 "));
            out += '}';
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            // An image fragment holds one object character per picture. An empty result from
            // RtfPicture writes nothing for that character.
            if (format.isImageFormat()) {
                // One picture per object character of the fragment.
                for (qsizetype i = 0; i < fragment.text().size(); ++i)
                    out += RtfPicture(format.toImageFormat(), *m_part);
                continue;
            }
            // A field (PAGE, NUMPAGES, ...) stays a field, its last result
            // shown; a link pasted into the view becomes Word's link field.
            const bool field =
                format.hasProperty(FieldInstructionProperty) || (format.isAnchor() && !format.anchorHref().isEmpty());
            if (field) {
                out += "{\\field{\\*\\fldinst ";
                if (format.hasProperty(FieldInstructionProperty)) {
                    appendEscaped(out, format.stringProperty(FieldInstructionProperty));
                } else {
                    out += "HYPERLINK \"";
                    // A double quote in the address becomes %22 so it does not end the quoted
                    // argument; e.g. a"b → HYPERLINK "a%22b".
                    appendEscaped(out, QString(format.anchorHref()).replace(QLatin1Char('"'), QLatin1String("%22")));
                    out += '"';
                }
                out += "}{\\fldrslt ";
            }
            // Chinese and Latin stretches each in their own face, as Word
            // itself would show them.
            const QString text = fragment.text();
            // Splits into maximal runs of East Asian and other characters: "Word文档" becomes a
            // Latin group for "Word" and a Chinese group for "文档", each with the full properties.
            qsizetype start = 0;
            while (start < text.size()) {
                const bool chinese = IsEastAsian(text, start);
                qsizetype end = start + 1;
                while (end < text.size() && IsEastAsian(text, end) == chinese)
                    ++end;
                out += '{' + characterProperties(fragment.charFormat(), chinese) + ' ';
                appendEscaped(out, QStringView(text).mid(start, end - start));
                out += '}';
                start = end;
            }
            // Closes \fldrslt and \field after the field's result text.
            if (field)
                out += "}}";
        }
        // \page goes before the paragraph's end so the break follows this paragraph.
        if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter)
            out += "\\page";
        out += cellEnd ? "\\cell\n" : "\\par\n";
    }

    QList<int> columnWidths(const QTextTable& table) const
    {
        // Fixed widths are converted from pixels; percentages are of the page's text width; all
        // other columns are open. Open columns, and any column that came out 0 or less, share what
        // is left, at least 360 twips each. For example, with 9000 available, a fixed 3000 and 20%
        // (1800) leave 4200 for one open column.
        const QList<QTextLength> constraints = table.format().columnWidthConstraints();
        const int available = m_page.textWidth();
        QList<int> widths;
        int used = 0, open = 0;
        for (int c = 0; c < table.columns(); ++c) {
            const QTextLength length = c < constraints.size() ? constraints[c] : QTextLength();
            int width = 0;
            if (length.type() == QTextLength::FixedLength)
                width = PixelsToTwips(length.rawValue());
            else if (length.type() == QTextLength::PercentageLength)
                width = static_cast<int>(available * length.rawValue() / 100);
            else
                ++open;
            widths << width;
            used += width;
        }
        const int share = open > 0 ? std::max(360, (available - used) / open) : 360;
        for (int& width : widths)
            if (width <= 0)
                width = share;
        return widths;
    }

    void writeTable(QByteArray& out, const QTextTable& table)
    {
        const QTextTableFormat format = table.format();
        // Borders are drawn only when the width is positive and the style is not None; the width
        // goes to twips, clamped to 10..120.
        const bool bordered = format.border() > 0 && format.borderStyle() != QTextFrameFormat::BorderStyle_None;
        const int borderTwips = std::clamp(PixelsToTwips(format.border()), 10, 120);
        const QList<int> widths = columnWidths(table);
        for (int row = 0; row < table.rows(); ++row) {
            // Each row gets a full definition: a 108-twip gap and the table's left margin as its
            // left edge.
            QByteArray definition =
                "\\trowd\\trgaph108\\trleft" + QByteArray::number(PixelsToTwips(format.leftMargin()));
            const Qt::Alignment alignment = format.alignment() & Qt::AlignHorizontal_Mask;
            if (alignment & Qt::AlignHCenter)
                definition += "\\trqc";
            else if (alignment & Qt::AlignRight)
                definition += "\\trqr";
            QByteArray cells;
            // \cellx is each cell's cumulative right edge: widths 3000, 1800, 4200 from margin 0
            // give 3000, 4800, 9000. The edge advances even when cellAt gives no valid cell.
            int right = PixelsToTwips(format.leftMargin());
            for (int column = 0; column < table.columns(); ++column) {
                const QTextTableCell cell = table.cellAt(row, column);
                right += widths.value(column);
                if (!cell.isValid())
                    continue;
                // cellAt on a spanned position returns the spanning cell with its own top-left row
                // and column. A first row or column of a span opens a merge (\clvmgf, \clmgf), and
                // covered positions continue it.
                const bool covered = cell.column() != column;
                const bool below = cell.row() != row;
                if (cell.rowSpan() > 1)
                    definition += below ? "\\clvmrg" : "\\clvmgf";
                if (cell.columnSpan() > 1)
                    definition += covered ? "\\clmrg" : "\\clmgf";
                if (bordered)
                    for (const char* edge : {"\\clbrdrt", "\\clbrdrl", "\\clbrdrb", "\\clbrdrr"})
                        definition += QByteArray(edge) + "\\brdrs\\brdrw" + QByteArray::number(borderTwips);
                const QBrush shading = cell.format().background();
                if (shading.style() != Qt::NoBrush && shading.color().isValid())
                    definition += "\\clcbpat" + QByteArray::number(colorIndex(shading.color()));
                const auto vertical = cell.format().verticalAlignment();
                definition += vertical == QTextCharFormat::AlignMiddle   ? "\\clvertalc"
                              : vertical == QTextCharFormat::AlignBottom ? "\\clvertalb"
                                                                         : "\\clvertalt";
                definition += "\\cellx" + QByteArray::number(right);
                // Covered positions still need a cell of their own, so they get an empty \cell
                // paragraph.
                if (covered || below)
                    cells += "\\pard\\plain\\intbl\\cell\n";
                else
                    writeCell(cells, cell);
            }
            // The definition goes before the row's cells and again with \row, so readers that take
            // row properties from either place find them.
            out += definition + '\n' + cells + "\\pard\\plain\\intbl" + definition + "\\row\n";
        }
        // Ends table mode so the next paragraph is not read as part of the table.
        out += "\\pard\\plain\n";
    }

    void writeCell(QByteArray& out, const QTextTableCell& cell)
    {
        // Every paragraph of the cell; the last one closes the cell.
        QList<std::pair<QTextBlock, const QTextTable*>> items;
        // Blocks and child frames in document order. A frame that is not a table is stored with a
        // null table and writes nothing.
        for (auto it = cell.begin(); !it.atEnd(); ++it) {
            if (const QTextFrame* child = it.currentFrame())
                items << std::make_pair(QTextBlock(), qobject_cast<const QTextTable*>(child));
            else if (it.currentBlock().isValid())
                items << std::make_pair(it.currentBlock(), nullptr);
        }
        for (int i = 0; i < items.size(); ++i) {
            const bool last = i == items.size() - 1;
            if (items[i].first.isValid())
                writeParagraph(out, items[i].first, true, last);
            else if (items[i].second)
                writeNestedTable(out, *items[i].second);
            // When the last item is a nested table or another frame, an empty paragraph closes the
            // cell.
            if (last && !items[i].first.isValid())
                out += "\\pard\\plain\\intbl\\cell\n";
        }
        // An empty cell still needs its \cell.
        if (items.isEmpty())
            out += "\\pard\\plain\\intbl\\cell\n";
    }

    // A table inside a cell: its rows as paragraphs, cells apart by tabs.
    void writeNestedTable(QByteArray& out, const QTextTable& table)
    {
        for (int row = 0; row < table.rows(); ++row) {
            out += "\\pard\\plain\\intbl ";
            for (int column = 0; column < table.columns(); ++column) {
                const QTextTableCell cell = table.cellAt(row, column);
                // Only a span's top-left cell is written, so merged text appears once.
                if (!cell.isValid() || cell.row() != row || cell.column() != column)
                    continue;
                if (column > 0)
                    out += "\\tab ";
                // The cell's whole text is selected. selectedText marks paragraph breaks with
                // U+2029, which is turned into a space so each row stays one paragraph.
                QTextCursor cursor = cell.firstCursorPosition();
                cursor.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
                QString text = cursor.selectedText();
                text.replace(QChar::ParagraphSeparator, QLatin1Char(' '));
                appendEscaped(out, text);
            }
            out += "\\par\n";
        }
    }

    // Fonts, default size, indent width and tab distance are always taken from this document, even
    // while m_part is a header or footer.
    const QTextDocument& m_document;
    // The document whose paragraphs are being written (the body, or a
    // header or footer): pictures are its resources.
    const QTextDocument* m_part = &m_document;
    const PageSetup m_page;
    // Face with a flag for Chinese; the position is the \fN number.
    QList<std::pair<QString, bool>> m_fonts;
    // Initialised after m_document because it is declared after it, so the reference is valid
    // here.
    const int m_eastAsianLanguage = EastAsianLanguageOf(m_document);
    // Position + 1 is the \cfN / \cbpatN number, since entry 0 is automatic.
    QList<QColor> m_colors;
    // Position + 1 is the \lsN number; the QTextList pointers belong to the documents being
    // written.
    QList<const QTextList*> m_lists;
};
} // namespace
} // namespace output

// A fresh builder per call, so tables from one document never carry into another.
QByteArray WriteRtf(const QTextDocument& document)
{
    return output::RtfBuilder(document).build();
}
