/*
 * Turns a rich-text QTextDocument into the bytes of a .docx package. WriteDocx first builds each
 * XML part in memory through xmlPart, then stores the parts in a ZIP archive with QuaZip, and
 * throws DocxError if any archive step fails. The main part comes from BodyWriter, which walks the
 * root frame in order: it writes paragraphs with their runs, flattens plain frames, and writes
 * tables with merged cells. It then closes the body with the page section taken from PageSetupOf.
 * The styles and settings parts carry the document's default font, size and tab stop, while the
 * package, content-type and property parts are fixed apart from the UTC time.
 */
#include "DocxWriter.h"

#include "DocxFormat.h"
#include "DocxReader.h"

#include <QBuffer>
#include <QDateTime>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QXmlStreamWriter>
#include <cmath>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace docx {
namespace {
// Namespace URIs for WordprocessingML, for relationship ids and for the xml prefix that xml:space
// needs; kW qualifies every element and attribute BodyWriter writes.
const QString kW = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
const QString kR = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString kXml = QStringLiteral("http://www.w3.org/XML/1998/namespace");
// Left and right cell padding in twips. It is written into each table's tblCellMar and into the
// Normal Table style so the two agree; top and bottom padding stay 0.
constexpr int kCellPaddingTwips = 108;

QString num(qint64 value)
{
    return QString::number(value);
}

// The text of a run as Word may hold it: without characters XML forbids and
// without the document's own structure markers.
QString writableText(QStringView text)
{
    // Walks UTF-16 code units. A valid surrogate pair is tested as one code point and kept or
    // dropped as a whole, while CR and LF are always dropped. Line and paragraph separators pass
    // through when IsWritableChar accepts them, and writeRun turns them into breaks.
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            if (IsWritableChar(QChar::surrogateToUcs4(c, text[i + 1])))
                out.append(text.mid(i, 2));
            // Skips the low half of the pair just handled, whether the pair was kept or not.
            ++i;
        } else if (c != QLatin1Char('\n') && c != QLatin1Char('\r') && IsWritableChar(c.unicode())) {
            out += c;
        }
    }
    return out;
}

// Writes the w:body of document.xml for one document into the given stream. It keeps references to
// both, so it must not outlive them, and it reads the page setup once for table widths and the
// closing section.
class BodyWriter {
public:
    BodyWriter(QXmlStreamWriter& xml, const QTextDocument& document)
        : m_xml(xml), m_document(document), m_page(PageSetupOf(document))
    {
    }

    // Section properties come after all content because the body's last sectPr describes the
    // document's final section.
    void write()
    {
        m_xml.writeStartElement(kW, QStringLiteral("body"));
        writeFrame(m_document.rootFrame());
        writeSection();
        m_xml.writeEndElement();
    }

private:
    // Writes an empty w: element whose attributes are also in the w namespace, in the order given;
    // it is used for every leaf property element.
    void el(const QString& name, std::initializer_list<std::pair<const char*, QString>> attributes = {})
    {
        m_xml.writeEmptyElement(kW, name);
        for (const auto& [attribute, value] : attributes)
            m_xml.writeAttribute(kW, QString::fromLatin1(attribute), value);
    }

    // Walks a frame's children in document order. A table goes to writeTable, any other nested
    // frame is flattened by recursion so its paragraphs land in the surrounding body, and each
    // valid block becomes one w:p.
    void writeFrame(const QTextFrame* frame)
    {
        for (auto it = frame->begin(); !it.atEnd(); ++it) {
            if (const QTextFrame* child = it.currentFrame()) {
                if (const auto* table = qobject_cast<const QTextTable*>(child))
                    writeTable(*table);
                else
                    writeFrame(child); // a plain frame: its paragraphs in place
            } else if (it.currentBlock().isValid()) {
                writeParagraph(it.currentBlock());
            }
        }
    }

    // The same walk as writeFrame but over one table cell, remembering whether the last thing
    // written was a paragraph. A cell ending in a nested table or frame, or holding nothing,
    // therefore still gets a closing paragraph.
    void writeCellContent(const QTextTableCell& cell)
    {
        bool lastWasParagraph = false;
        for (auto it = cell.begin(); !it.atEnd(); ++it) {
            if (const QTextFrame* child = it.currentFrame()) {
                if (const auto* table = qobject_cast<const QTextTable*>(child))
                    writeTable(*table);
                else
                    writeFrame(child);
                lastWasParagraph = false;
            } else if (it.currentBlock().isValid()) {
                writeParagraph(it.currentBlock());
                lastWasParagraph = true;
            }
        }
        // Word wants every cell to end with a paragraph.
        if (!lastWasParagraph)
            emptyParagraph();
    }

    // An empty w:p with no properties. It closes cells and fills vertically merged continuation
    // cells.
    void emptyParagraph()
    {
        m_xml.writeStartElement(kW, QStringLiteral("p"));
        m_xml.writeEndElement();
    }

    // Resolves a run's size in points: an explicit positive size on the format, else the
    // document's default font size if positive, else 10.5.
    double pointSizeOf(const QTextCharFormat& format) const
    {
        if (format.hasProperty(QTextFormat::FontPointSize) && format.fontPointSize() > 0)
            return format.fontPointSize();
        if (m_document.defaultFont().pointSizeF() > 0)
            return m_document.defaultFont().pointSizeF();
        return 10.5;
    }

    // Writes w:rPr for a run or a paragraph mark. Fonts and size are always written; the other
    // properties are written only when they are switched on.
    void writeRunProperties(const QTextCharFormat& format)
    {
        m_xml.writeStartElement(kW, QStringLiteral("rPr"));
        const RunFonts fonts = FontsOf(format, m_document);
        // The ascii family also fills hAnsi and cs, so only the East Asian slot can differ;
        // FontsOf resolves both from the format and the document.
        el(QStringLiteral("rFonts"), {{"ascii", fonts.ascii},
                                      {"hAnsi", fonts.ascii},
                                      {"eastAsia", fonts.eastAsia},
                                      {"cs", fonts.ascii},
                                      {"hint", QStringLiteral("eastAsia")}});
        // Any weight from DemiBold upwards counts as bold. Bold and italic are also set for
        // complex scripts.
        if (format.fontWeight() >= QFont::DemiBold) {
            el(QStringLiteral("b"));
            el(QStringLiteral("bCs"));
        }
        if (format.fontItalic()) {
            el(QStringLiteral("i"));
            el(QStringLiteral("iCs"));
        }
        if (format.fontStrikeOut())
            el(QStringLiteral("strike"));
        // A colour is written only when the format sets a real brush that is not pure black.
        // QColor::name gives #rrggbb, so #1a2b3c becomes 1A2B3C.
        if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush) {
            const QColor color = format.foreground().color();
            if (color != QColor(Qt::black))
                el(QStringLiteral("color"), {{"val", color.name().mid(1).toUpper()}});
        }
        // w:sz counts half-points, so 12 pt gives 24. The value goes to RoundedWithin together
        // with 2, 3276 and 21, the last being the half-point value of the 10.5 pt fallback.
        const QString halfPoints = num(RoundedWithin(pointSizeOf(format) * 2, 2, 3276, 21));
        el(QStringLiteral("sz"), {{"val", halfPoints}});
        el(QStringLiteral("szCs"), {{"val", halfPoints}});
        // Every underline style, wavy or dotted included, is written as a single line.
        if (format.fontUnderline() || format.underlineStyle() != QTextCharFormat::NoUnderline)
            el(QStringLiteral("u"), {{"val", QStringLiteral("single")}});
        if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            el(QStringLiteral("vertAlign"), {{"val", QStringLiteral("superscript")}});
        else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
            el(QStringLiteral("vertAlign"), {{"val", QStringLiteral("subscript")}});
        m_xml.writeEndElement();
    }

    // Writes w:pPr with page break, spacing, indentation and alignment, then the paragraph mark's
    // run properties. Spacing and ind are written for every paragraph, so none of these values is
    // left to the defaults in styles.xml.
    void writeParagraphProperties(const QTextBlock& block)
    {
        const QTextBlockFormat format = block.blockFormat();
        m_xml.writeStartElement(kW, QStringLiteral("pPr"));
        if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            el(QStringLiteral("pageBreakBefore"));

        // Margins are pixels converted by PixelsToTwips; a negative top or bottom margin is
        // clamped to 0.
        m_xml.writeEmptyElement(kW, QStringLiteral("spacing"));
        m_xml.writeAttribute(kW, QStringLiteral("before"), num(std::max(0, PixelsToTwips(format.topMargin()))));
        m_xml.writeAttribute(kW, QStringLiteral("after"), num(std::max(0, PixelsToTwips(format.bottomMargin()))));
        // Proportional heights are percentages and become 240ths of a line under the auto rule:
        // 150 gives 360 and 200 gives 480. Fixed and minimum heights are pixels converted to twips
        // with the exact or atLeast rule; any other type is written as single spacing, 240.
        switch (format.lineHeightType()) {
        case QTextBlockFormat::ProportionalHeight:
            m_xml.writeAttribute(kW, QStringLiteral("line"),
                                 num(RoundedWithin(format.lineHeight() * 240 / 100, 1, kMaxTwips, 240)));
            m_xml.writeAttribute(kW, QStringLiteral("lineRule"), QStringLiteral("auto"));
            break;
        case QTextBlockFormat::FixedHeight:
            m_xml.writeAttribute(kW, QStringLiteral("line"), num(PixelsToTwips(format.lineHeight())));
            m_xml.writeAttribute(kW, QStringLiteral("lineRule"), QStringLiteral("exact"));
            break;
        case QTextBlockFormat::MinimumHeight:
            m_xml.writeAttribute(kW, QStringLiteral("line"), num(PixelsToTwips(format.lineHeight())));
            m_xml.writeAttribute(kW, QStringLiteral("lineRule"), QStringLiteral("atLeast"));
            break;
        default:
            m_xml.writeAttribute(kW, QStringLiteral("line"), QStringLiteral("240"));
            m_xml.writeAttribute(kW, QStringLiteral("lineRule"), QStringLiteral("auto"));
            break;
        }

        // Qt counts indent levels in units of the document's indentWidth, so indent 2 with an
        // indentWidth of 40 px adds 80 px to the left margin before conversion.
        const double indentLevels = format.indent() * m_document.indentWidth();
        const int left = PixelsToTwips(format.leftMargin() + indentLevels);
        const int first = PixelsToTwips(format.textIndent());
        m_xml.writeEmptyElement(kW, QStringLiteral("ind"));
        m_xml.writeAttribute(kW, QStringLiteral("left"), num(left));
        m_xml.writeAttribute(kW, QStringLiteral("right"), num(PixelsToTwips(format.rightMargin())));
        // A negative first-line indent is a hanging indent in Word and is written as its positive
        // size, so -20 px becomes hanging with the twips of 20 px.
        if (first >= 0)
            m_xml.writeAttribute(kW, QStringLiteral("firstLine"), num(first));
        else
            m_xml.writeAttribute(kW, QStringLiteral("hanging"), num(-first));

        // Centre wins over right, and right wins over justify; left alignment, or no horizontal
        // flag at all, falls through to left.
        const Qt::Alignment horizontal = format.alignment() & Qt::AlignHorizontal_Mask;
        QString jc = QStringLiteral("left");
        if (horizontal & Qt::AlignHCenter)
            jc = QStringLiteral("center");
        else if (horizontal & Qt::AlignRight)
            jc = QStringLiteral("right");
        else if (horizontal & Qt::AlignJustify)
            jc = QStringLiteral("both");
        el(QStringLiteral("jc"), {{"val", jc}});
        // The block's own character format becomes the run properties of the paragraph mark.
        writeRunProperties(block.charFormat());
        m_xml.writeEndElement();
    }

    // Writes one w:p per block: properties, then one run per text fragment, then a page-break run
    // when the format asks for a break after.
    void writeParagraph(const QTextBlock& block)
    {
        m_xml.writeStartElement(kW, QStringLiteral("p"));
        writeParagraphProperties(block);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Fragments holding an image format produce no run here; every other fragment keeps
            // its own character format.
            if (!fragment.isValid() || fragment.charFormat().isImageFormat())
                continue;
            writeRun(fragment.text(), fragment.charFormat());
        }
        // A break after the paragraph is written as a page-break run inside it, at its very end.
        if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter) {
            m_xml.writeStartElement(kW, QStringLiteral("r"));
            el(QStringLiteral("br"), {{"type", QStringLiteral("page")}});
            m_xml.writeEndElement();
        }
        m_xml.writeEndElement();
    }

    // Writes one w:r for a fragment. Text that cleans to nothing writes no run at all, so no run
    // ever carries properties without content.
    void writeRun(const QString& text, const QTextCharFormat& format)
    {
        const QString clean = writableText(text);
        if (clean.isEmpty())
            return;
        m_xml.writeStartElement(kW, QStringLiteral("r"));
        writeRunProperties(format);
        // Plain characters collect in pending and are flushed as a w:t whenever a tab or break
        // must be written between them. For example, a, tab, b becomes a w:t, a w:tab and another
        // w:t.
        QString pending;
        auto flush = [&] {
            if (pending.isEmpty())
                return;
            m_xml.writeStartElement(kW, QStringLiteral("t"));
            // xml:space=preserve keeps leading, trailing and repeated spaces inside the text
            // element.
            m_xml.writeAttribute(kXml, QStringLiteral("space"), QStringLiteral("preserve"));
            m_xml.writeCharacters(pending);
            m_xml.writeEndElement();
            pending.clear();
        };
        // Both the Unicode line separator and the paragraph separator become a line break inside
        // the same paragraph, not a new paragraph.
        for (const QChar c : clean) {
            if (c == QLatin1Char('\t')) {
                flush();
                el(QStringLiteral("tab"));
            } else if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
                flush();
                el(QStringLiteral("br"));
            } else {
                pending += c;
            }
        }
        flush();
        m_xml.writeEndElement();
    }

    // Column widths in twips: fixed widths as they are, percentages of the
    // text width, the rest shared out equally.
    QList<int> columnWidths(const QTextTable& table) const
    {
        const int columns = table.columns();
        const QList<QTextLength> constraints = table.format().columnWidthConstraints();
        const int available = m_page.textWidth();
        QList<int> widths(columns, 0);
        int used = 0, open = 0;
        for (int c = 0; c < columns; ++c) {
            const QTextLength length = c < constraints.size() ? constraints[c] : QTextLength();
            if (length.type() == QTextLength::FixedLength)
                widths[c] = PixelsToTwips(length.rawValue());
            else if (length.type() == QTextLength::PercentageLength)
                widths[c] = int(RoundedWithin(available * length.rawValue() / 100, 0, kMaxTwips, 0));
            else
                ++open;
            used += widths[c];
        }
        // For example, a text width of 9000 twips with columns at 50 %, unset and unset gives 4500
        // for the first, used 4500, open 2, and 2250 for each of the other two. The share never
        // falls below 360, so a table can come out wider than the text. Columns that came out 0 or
        // less, such as a 0 % width, also take the share, or 360 when no column was open.
        const int share = open > 0 ? std::max(360, (available - used) / open) : 0;
        for (int& width : widths)
            if (width <= 0)
                width = share > 0 ? share : 360;
        return widths;
    }

    // Writes w:tbl: table properties, a column grid from columnWidths, then one w:tr per row. tblW
    // is the sum of the column widths, not the page text width.
    void writeTable(const QTextTable& table)
    {
        const QTextTableFormat format = table.format();
        const QList<int> widths = columnWidths(table);
        int total = 0;
        for (int w : widths)
            total += w;

        m_xml.writeStartElement(kW, QStringLiteral("tbl"));
        m_xml.writeStartElement(kW, QStringLiteral("tblPr"));
        el(QStringLiteral("tblW"), {{"w", num(total)}, {"type", QStringLiteral("dxa")}});
        const Qt::Alignment alignment = format.alignment() & Qt::AlignHorizontal_Mask;
        if (alignment & Qt::AlignHCenter)
            el(QStringLiteral("jc"), {{"val", QStringLiteral("center")}});
        else if (alignment & Qt::AlignRight)
            el(QStringLiteral("jc"), {{"val", QStringLiteral("right")}});
        if (format.leftMargin() > 0)
            el(QStringLiteral("tblInd"),
               {{"w", num(PixelsToTwips(format.leftMargin()))}, {"type", QStringLiteral("dxa")}});
        // Qt has one border width and style per table, so all six edges, outer and inner, get the
        // same single black line, or all are set to none.
        const bool bordered = format.border() > 0 && format.borderStyle() != QTextFrameFormat::BorderStyle_None;
        // Border w:sz counts eighths of a point. A 1 px border at 96 pixels per inch is 0.75 pt
        // and gives 6, which goes to RoundedWithin with 2, 96 and 4.
        const double points = format.border() * 72.0 / PixelsPerInch();
        const QString size = num(RoundedWithin(points * 8, 2, 96, 4));
        m_xml.writeStartElement(kW, QStringLiteral("tblBorders"));
        for (const char* edge : {"top", "left", "bottom", "right", "insideH", "insideV"}) {
            if (bordered)
                el(QString::fromLatin1(edge), {{"val", QStringLiteral("single")},
                                               {"sz", size},
                                               {"space", QStringLiteral("0")},
                                               {"color", QStringLiteral("000000")}});
            else
                el(QString::fromLatin1(edge), {{"val", QStringLiteral("none")},
                                               {"sz", QStringLiteral("0")},
                                               {"space", QStringLiteral("0")},
                                               {"color", QStringLiteral("auto")}});
        }
        m_xml.writeEndElement();
        // A fixed layout makes Word keep the grid widths instead of fitting columns to their
        // content.
        el(QStringLiteral("tblLayout"), {{"type", QStringLiteral("fixed")}});
        m_xml.writeStartElement(kW, QStringLiteral("tblCellMar"));
        el(QStringLiteral("left"), {{"w", num(kCellPaddingTwips)}, {"type", QStringLiteral("dxa")}});
        el(QStringLiteral("right"), {{"w", num(kCellPaddingTwips)}, {"type", QStringLiteral("dxa")}});
        m_xml.writeEndElement();
        m_xml.writeEndElement(); // tblPr

        m_xml.writeStartElement(kW, QStringLiteral("tblGrid"));
        for (int w : widths)
            el(QStringLiteral("gridCol"), {{"w", num(w)}});
        m_xml.writeEndElement();

        for (int row = 0; row < table.rows(); ++row) {
            m_xml.writeStartElement(kW, QStringLiteral("tr"));
            for (int column = 0; column < table.columns(); ++column) {
                // cellAt returns the spanning cell for every grid position it covers, so a
                // position can belong to a cell that starts to its left or above it. Only
                // positions covered from the left are skipped; cells continuing from above are
                // written again.
                const QTextTableCell cell = table.cellAt(row, column);
                if (!cell.isValid() || cell.column() != column)
                    continue; // covered by a cell spanning from the left
                writeCell(cell, row, widths);
            }
            m_xml.writeEndElement();
        }
        m_xml.writeEndElement(); // tbl
    }

    void writeCell(const QTextTableCell& cell, int row, const QList<int>& widths)
    {
        // The cell's width is the sum of the grid columns it spans, stopping at the end of the
        // grid.
        int width = 0;
        for (int c = cell.column(); c < cell.column() + cell.columnSpan() && c < widths.size(); ++c)
            width += widths[c];
        // A cell met on a row below its first row is a vertical merge continuation. It gets vMerge
        // without a value and only an empty paragraph, while its first row carries restart and all
        // the content.
        const bool continuation = cell.row() != row;
        m_xml.writeStartElement(kW, QStringLiteral("tc"));
        m_xml.writeStartElement(kW, QStringLiteral("tcPr"));
        el(QStringLiteral("tcW"), {{"w", num(width)}, {"type", QStringLiteral("dxa")}});
        if (cell.columnSpan() > 1)
            el(QStringLiteral("gridSpan"), {{"val", num(cell.columnSpan())}});
        if (continuation)
            el(QStringLiteral("vMerge"));
        else if (cell.rowSpan() > 1)
            el(QStringLiteral("vMerge"), {{"val", QStringLiteral("restart")}});
        // The vertical alignment is read from the cell's character format; top alignment needs no
        // element.
        const auto vertical = cell.format().verticalAlignment();
        if (vertical == QTextCharFormat::AlignMiddle)
            el(QStringLiteral("vAlign"), {{"val", QStringLiteral("center")}});
        else if (vertical == QTextCharFormat::AlignBottom)
            el(QStringLiteral("vAlign"), {{"val", QStringLiteral("bottom")}});
        m_xml.writeEndElement();
        if (continuation)
            emptyParagraph();
        else
            writeCellContent(cell);
        m_xml.writeEndElement();
    }

    // Writes the final section: page size and margins in twips from the page setup read at
    // construction, with fixed header, footer, column-spacing and grid values.
    void writeSection()
    {
        m_xml.writeStartElement(kW, QStringLiteral("sectPr"));
        el(QStringLiteral("pgSz"), {{"w", num(m_page.width)}, {"h", num(m_page.height)}});
        el(QStringLiteral("pgMar"), {{"top", num(m_page.top)},
                                     {"right", num(m_page.right)},
                                     {"bottom", num(m_page.bottom)},
                                     {"left", num(m_page.left)},
                                     {"header", QStringLiteral("851")},
                                     {"footer", QStringLiteral("992")},
                                     {"gutter", QStringLiteral("0")}});
        el(QStringLiteral("cols"), {{"space", QStringLiteral("425")}});
        el(QStringLiteral("docGrid"), {{"type", QStringLiteral("lines")}, {"linePitch", QStringLiteral("312")}});
        m_xml.writeEndElement();
    }

    QXmlStreamWriter& m_xml;
    const QTextDocument& m_document;
    // Taken once when the writer is built, so later page changes on the document are not seen by
    // this writer.
    const PageSetup m_page;
};

// Builds one standalone XML part in memory: the declaration, whatever the callback writes, then
// the document end, which also closes any element the callback left open.
QByteArray xmlPart(const std::function<void(QXmlStreamWriter&)>& body)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    body(xml);
    xml.writeEndDocument();
    return bytes;
}

// The main part. The w and r prefixes are declared before the root, so they are bound on
// w:document and reused by every BodyWriter element.
QByteArray documentPart(const QTextDocument& document)
{
    return xmlPart([&](QXmlStreamWriter& xml) {
        xml.writeNamespace(kW, QStringLiteral("w"));
        xml.writeNamespace(kR, QStringLiteral("r"));
        xml.writeStartElement(kW, QStringLiteral("document"));
        BodyWriter(xml, document).write();
        xml.writeEndElement();
    });
}

// Document-wide defaults taken from the default font, with the same 10.5 pt fallback as BodyWriter
// and single spacing with nothing after. It also holds the Normal paragraph style and the Normal
// Table style.
QByteArray stylesPart(const QTextDocument& document)
{
    QTextCharFormat defaults;
    defaults.setFontFamilies(document.defaultFont().families());
    const RunFonts fonts = FontsOf(defaults, document);
    double points = document.defaultFont().pointSizeF();
    if (points <= 0)
        points = 10.5;
    const QString halfPoints = QString::number(RoundedWithin(points * 2, 2, 3276, 21));
    return xmlPart([&](QXmlStreamWriter& xml) {
        xml.writeNamespace(kW, QStringLiteral("w"));
        xml.writeStartElement(kW, QStringLiteral("styles"));
        xml.writeStartElement(kW, QStringLiteral("docDefaults"));
        xml.writeStartElement(kW, QStringLiteral("rPrDefault"));
        xml.writeStartElement(kW, QStringLiteral("rPr"));
        xml.writeEmptyElement(kW, QStringLiteral("rFonts"));
        xml.writeAttribute(kW, QStringLiteral("ascii"), fonts.ascii);
        xml.writeAttribute(kW, QStringLiteral("hAnsi"), fonts.ascii);
        xml.writeAttribute(kW, QStringLiteral("eastAsia"), fonts.eastAsia);
        xml.writeAttribute(kW, QStringLiteral("cs"), fonts.ascii);
        xml.writeEmptyElement(kW, QStringLiteral("sz"));
        xml.writeAttribute(kW, QStringLiteral("val"), halfPoints);
        xml.writeEmptyElement(kW, QStringLiteral("szCs"));
        xml.writeAttribute(kW, QStringLiteral("val"), halfPoints);
        xml.writeEmptyElement(kW, QStringLiteral("lang"));
        xml.writeAttribute(kW, QStringLiteral("val"), QStringLiteral("en-US"));
        xml.writeAttribute(kW, QStringLiteral("eastAsia"), QStringLiteral("zh-CN"));
        xml.writeAttribute(kW, QStringLiteral("bidi"), QStringLiteral("ar-SA"));
        xml.writeEndElement(); // rPr
        xml.writeEndElement(); // rPrDefault
        xml.writeStartElement(kW, QStringLiteral("pPrDefault"));
        xml.writeStartElement(kW, QStringLiteral("pPr"));
        xml.writeEmptyElement(kW, QStringLiteral("spacing"));
        xml.writeAttribute(kW, QStringLiteral("after"), QStringLiteral("0"));
        xml.writeAttribute(kW, QStringLiteral("line"), QStringLiteral("240"));
        xml.writeAttribute(kW, QStringLiteral("lineRule"), QStringLiteral("auto"));
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndElement(); // docDefaults

        xml.writeStartElement(kW, QStringLiteral("style"));
        xml.writeAttribute(kW, QStringLiteral("type"), QStringLiteral("paragraph"));
        xml.writeAttribute(kW, QStringLiteral("default"), QStringLiteral("1"));
        xml.writeAttribute(kW, QStringLiteral("styleId"), QStringLiteral("Normal"));
        xml.writeEmptyElement(kW, QStringLiteral("name"));
        xml.writeAttribute(kW, QStringLiteral("val"), QStringLiteral("Normal"));
        xml.writeEmptyElement(kW, QStringLiteral("qFormat"));
        xml.writeEndElement();

        // The default table style carries no indent and the same left and right padding that each
        // table writes in its own tblCellMar.
        xml.writeStartElement(kW, QStringLiteral("style"));
        xml.writeAttribute(kW, QStringLiteral("type"), QStringLiteral("table"));
        xml.writeAttribute(kW, QStringLiteral("default"), QStringLiteral("1"));
        xml.writeAttribute(kW, QStringLiteral("styleId"), QStringLiteral("TableNormal"));
        xml.writeEmptyElement(kW, QStringLiteral("name"));
        xml.writeAttribute(kW, QStringLiteral("val"), QStringLiteral("Normal Table"));
        xml.writeEmptyElement(kW, QStringLiteral("uiPriority"));
        xml.writeAttribute(kW, QStringLiteral("val"), QStringLiteral("99"));
        xml.writeEmptyElement(kW, QStringLiteral("semiHidden"));
        xml.writeEmptyElement(kW, QStringLiteral("unhideWhenUsed"));
        xml.writeStartElement(kW, QStringLiteral("tblPr"));
        xml.writeEmptyElement(kW, QStringLiteral("tblInd"));
        xml.writeAttribute(kW, QStringLiteral("w"), QStringLiteral("0"));
        xml.writeAttribute(kW, QStringLiteral("type"), QStringLiteral("dxa"));
        xml.writeStartElement(kW, QStringLiteral("tblCellMar"));
        for (const char* side : {"top", "left", "bottom", "right"}) {
            xml.writeEmptyElement(kW, QString::fromLatin1(side));
            const bool horizontal = side[0] == 'l' || side[0] == 'r';
            xml.writeAttribute(kW, QStringLiteral("w"),
                               horizontal ? QString::number(kCellPaddingTwips) : QStringLiteral("0"));
            xml.writeAttribute(kW, QStringLiteral("type"), QStringLiteral("dxa"));
        }
        xml.writeEndElement(); // tblCellMar
        xml.writeEndElement(); // tblPr
        xml.writeEndElement(); // style
        xml.writeEndElement(); // styles
    });
}

// The default tab stop is the document's tab stop distance in twips, kept between 72 and 7200; the
// compatibility setting is fixed.
QByteArray settingsPart(const QTextDocument& document)
{
    const int tabStop = std::clamp(PixelsToTwips(document.defaultTextOption().tabStopDistance()), 72, 7200);
    return xmlPart([&](QXmlStreamWriter& xml) {
        xml.writeNamespace(kW, QStringLiteral("w"));
        xml.writeStartElement(kW, QStringLiteral("settings"));
        xml.writeEmptyElement(kW, QStringLiteral("zoom"));
        xml.writeAttribute(kW, QStringLiteral("percent"), QStringLiteral("100"));
        xml.writeEmptyElement(kW, QStringLiteral("defaultTabStop"));
        xml.writeAttribute(kW, QStringLiteral("val"), QString::number(tabStop));
        xml.writeEmptyElement(kW, QStringLiteral("characterSpacingControl"));
        xml.writeAttribute(kW, QStringLiteral("val"), QStringLiteral("compressPunctuation"));
        xml.writeStartElement(kW, QStringLiteral("compat"));
        xml.writeEmptyElement(kW, QStringLiteral("compatSetting"));
        xml.writeAttribute(kW, QStringLiteral("name"), QStringLiteral("compatibilityMode"));
        xml.writeAttribute(kW, QStringLiteral("uri"), QStringLiteral("http://schemas.microsoft.com/office/word"));
        xml.writeAttribute(kW, QStringLiteral("val"), QStringLiteral("15"));
        xml.writeEndElement();
        xml.writeEndElement();
    });
}

// A relationships part whose ids are rId1, rId2 and so on in the order given, so reordering a list
// changes which target each id names.
QByteArray relationships(std::initializer_list<std::pair<const char*, const char*>> typeAndTarget)
{
    return xmlPart([&](QXmlStreamWriter& xml) {
        const QString ns = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
        xml.writeDefaultNamespace(ns);
        xml.writeStartElement(ns, QStringLiteral("Relationships"));
        int id = 0;
        for (const auto& [type, target] : typeAndTarget) {
            xml.writeEmptyElement(ns, QStringLiteral("Relationship"));
            xml.writeAttribute(QStringLiteral("Id"), QStringLiteral("rId%1").arg(++id));
            xml.writeAttribute(QStringLiteral("Type"), QString::fromLatin1(type));
            xml.writeAttribute(QStringLiteral("Target"), QString::fromLatin1(target));
        }
        xml.writeEndElement();
    });
}

// Content types for the package: rels and xml files by extension, plus an override for each main
// part. Any part WriteDocx stores with another type must get an entry here.
QByteArray contentTypes()
{
    return xmlPart([](QXmlStreamWriter& xml) {
        const QString ns = QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types");
        xml.writeDefaultNamespace(ns);
        xml.writeStartElement(ns, QStringLiteral("Types"));
        xml.writeEmptyElement(ns, QStringLiteral("Default"));
        xml.writeAttribute(QStringLiteral("Extension"), QStringLiteral("rels"));
        xml.writeAttribute(QStringLiteral("ContentType"),
                           QStringLiteral("application/vnd.openxmlformats-package.relationships+xml"));
        xml.writeEmptyElement(ns, QStringLiteral("Default"));
        xml.writeAttribute(QStringLiteral("Extension"), QStringLiteral("xml"));
        xml.writeAttribute(QStringLiteral("ContentType"), QStringLiteral("application/xml"));
        const std::pair<const char*, const char*> overrides[] = {
            {"/word/document.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"},
            {"/word/styles.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"},
            {"/word/settings.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml"},
            {"/docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml"},
            {"/docProps/app.xml", "application/vnd.openxmlformats-officedocument.extended-properties+xml"},
        };
        for (const auto& [part, type] : overrides) {
            xml.writeEmptyElement(ns, QStringLiteral("Override"));
            xml.writeAttribute(QStringLiteral("PartName"), QString::fromLatin1(part));
            xml.writeAttribute(QStringLiteral("ContentType"), QString::fromLatin1(type));
        }
        xml.writeEndElement();
    });
}

// Core properties with a fixed creator and the current UTC time as both created and modified, so
// two calls on the same document give different bytes.
QByteArray corePropertiesPart()
{
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    return xmlPart([&](QXmlStreamWriter& xml) {
        const QString cp = QStringLiteral("http://schemas.openxmlformats.org/package/2006/metadata/core-properties");
        const QString dc = QStringLiteral("http://purl.org/dc/elements/1.1/");
        const QString dcterms = QStringLiteral("http://purl.org/dc/terms/");
        const QString xsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
        xml.writeNamespace(cp, QStringLiteral("cp"));
        xml.writeNamespace(dc, QStringLiteral("dc"));
        xml.writeNamespace(dcterms, QStringLiteral("dcterms"));
        xml.writeNamespace(xsi, QStringLiteral("xsi"));
        xml.writeStartElement(cp, QStringLiteral("coreProperties"));
        xml.writeTextElement(dc, QStringLiteral("creator"), QStringLiteral("Quillmere"));
        for (const char* stamp : {"created", "modified"}) {
            xml.writeStartElement(dcterms, QString::fromLatin1(stamp));
            xml.writeAttribute(xsi, QStringLiteral("type"), QStringLiteral("dcterms:W3CDTF"));
            xml.writeCharacters(now);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    });
}

// Extended properties naming only the application.
QByteArray appPropertiesPart()
{
    return xmlPart([](QXmlStreamWriter& xml) {
        const QString ns = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/extended-properties");
        xml.writeDefaultNamespace(ns);
        xml.writeStartElement(ns, QStringLiteral("Properties"));
        xml.writeTextElement(ns, QStringLiteral("Application"), QStringLiteral("Quillmere"));
        xml.writeEndElement();
    });
}
} // namespace
} // namespace docx

// Every part is generated before the archive is opened. A failure to create the archive, to open
// or write an entry, or to close either throws DocxError, and no bytes are returned.
QByteArray WriteDocx(const QTextDocument& document)
{
    using namespace docx;
    // Content types come first, then the package relationships, the main part and its
    // relationships, styles, settings and the two property parts. Each relationship target here
    // must match a path stored in this list.
    const std::pair<const char*, QByteArray> parts[] = {
        {"[Content_Types].xml", contentTypes()},
        {"_rels/.rels", relationships({
                            {"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument",
                             "word/document.xml"},
                            {"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties",
                             "docProps/core.xml"},
                            {"http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties",
                             "docProps/app.xml"},
                        })},
        {"word/document.xml", documentPart(document)},
        {"word/_rels/document.xml.rels",
         relationships({
             {"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles", "styles.xml"},
             {"http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings", "settings.xml"},
         })},
        {"word/styles.xml", stylesPart(document)},
        {"word/settings.xml", settingsPart(document)},
        {"docProps/core.xml", corePropertiesPart()},
        {"docProps/app.xml", appPropertiesPart()},
    };

    // The buffer and the ZIP object live in their own scope, so the archive is closed and released
    // before its bytes are returned.
    QByteArray archive;
    {
        QBuffer buffer(&archive);
        QuaZip zip(&buffer);
        if (!zip.open(QuaZip::mdCreate))
            throw DocxError(QStringLiteral("无法生成Word文件"));
        for (const auto& [name, data] : parts) {
            QuaZipFile file(&zip);
            if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(QString::fromLatin1(name))) ||
                file.write(data) != data.size())
                throw DocxError(QStringLiteral("无法生成Word文件"));
            // Each entry's error state is checked again after closing it, because a failure on
            // close is not caught by the write check.
            file.close();
            if (file.getZipError() != ZIP_OK)
                throw DocxError(QStringLiteral("无法生成Word文件"));
        }
        // The ZIP is closed and its error checked before the archive counts as complete.
        zip.close();
        if (zip.getZipError() != ZIP_OK)
            throw DocxError(QStringLiteral("无法生成Word文件"));
    }
    return archive;
}
