#include "documents/docx/writer/DocxBodyWriter.h"

#include "documents/docx/DocxFormat.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QXmlStreamWriter>
#include <cmath>

namespace docx {
const QString kWordNamespace = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");

namespace {
const QString& kW = kWordNamespace;
const QString kXml = QStringLiteral("http://www.w3.org/XML/1998/namespace");
constexpr int kCellPaddingTwips = 108;

QString num(qint64 value)
{
    return QString::number(value);
}

// The text of a run as Word may hold it: without characters XML forbids and
// without the document's own structure markers.
QString writableText(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            if (IsWritableChar(QChar::surrogateToUcs4(c, text[i + 1])))
                out.append(text.mid(i, 2));
            ++i;
        } else if (c != QLatin1Char('\n') && c != QLatin1Char('\r') && IsWritableChar(c.unicode())) {
            out += c;
        }
    }
    return out;
}

class BodyWriter {
public:
    BodyWriter(QXmlStreamWriter& xml, const QTextDocument& document, const PictureIds& pictureIds)
        : m_xml(xml), m_document(document), m_page(PageSetupOf(document)), m_pictureIds(pictureIds)
    {
    }

    void write(const QString& sectionXml)
    {
        m_xml.writeStartElement(kW, QStringLiteral("body"));
        writeFrame(m_document.rootFrame());
        if (sectionXml.isEmpty())
            writeSection();
        else
            writeRaw(sectionXml);
        m_xml.writeEndElement();
    }

private:
    void el(const QString& name, std::initializer_list<std::pair<const char*, QString>> attributes = {})
    {
        m_xml.writeEmptyElement(kW, name);
        for (const auto& [attribute, value] : attributes)
            m_xml.writeAttribute(kW, QString::fromLatin1(attribute), value);
    }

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

    void emptyParagraph()
    {
        m_xml.writeStartElement(kW, QStringLiteral("p"));
        m_xml.writeEndElement();
    }

    double pointSizeOf(const QTextCharFormat& format) const
    {
        if (format.hasProperty(QTextFormat::FontPointSize) && format.fontPointSize() > 0)
            return format.fontPointSize();
        if (m_document.defaultFont().pointSizeF() > 0)
            return m_document.defaultFont().pointSizeF();
        return 10.5;
    }

    void writeRunProperties(const QTextCharFormat& format)
    {
        m_xml.writeStartElement(kW, QStringLiteral("rPr"));
        const RunFonts fonts = FontsOf(format, m_document);
        el(QStringLiteral("rFonts"), {{"ascii", fonts.ascii},
                                      {"hAnsi", fonts.ascii},
                                      {"eastAsia", fonts.eastAsia},
                                      {"cs", fonts.ascii},
                                      {"hint", QStringLiteral("eastAsia")}});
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
        if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush) {
            const QColor color = format.foreground().color();
            if (color != QColor(Qt::black))
                el(QStringLiteral("color"), {{"val", color.name().mid(1).toUpper()}});
        }
        const QString halfPoints = num(RoundedWithin(pointSizeOf(format) * 2, 2, 3276, 21));
        el(QStringLiteral("sz"), {{"val", halfPoints}});
        el(QStringLiteral("szCs"), {{"val", halfPoints}});
        if (format.fontUnderline() || format.underlineStyle() != QTextCharFormat::NoUnderline)
            el(QStringLiteral("u"), {{"val", QStringLiteral("single")}});
        if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            el(QStringLiteral("vertAlign"), {{"val", QStringLiteral("superscript")}});
        else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
            el(QStringLiteral("vertAlign"), {{"val", QStringLiteral("subscript")}});
        m_xml.writeEndElement();
    }

    void writeParagraphProperties(const QTextBlock& block)
    {
        const QTextBlockFormat format = block.blockFormat();
        m_xml.writeStartElement(kW, QStringLiteral("pPr"));
        if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            el(QStringLiteral("pageBreakBefore"));
        // Numbered as the template numbered it (Word wants numPr before the
        // spacing); the numbering's indents apply.
        const QTextList* list = block.textList();
        const bool numbered = list && list->format().hasProperty(NumberingIdProperty);
        if (numbered) {
            m_xml.writeStartElement(kW, QStringLiteral("numPr"));
            el(QStringLiteral("ilvl"), {{"val", num(list->format().intProperty(NumberingLevelProperty))}});
            el(QStringLiteral("numId"), {{"val", num(list->format().intProperty(NumberingIdProperty))}});
            m_xml.writeEndElement();
        }

        m_xml.writeEmptyElement(kW, QStringLiteral("spacing"));
        m_xml.writeAttribute(kW, QStringLiteral("before"), num(std::max(0, PixelsToTwips(format.topMargin()))));
        m_xml.writeAttribute(kW, QStringLiteral("after"), num(std::max(0, PixelsToTwips(format.bottomMargin()))));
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

        if (numbered) {
            writeAlignment(format);
            writeRunProperties(block.charFormat());
            m_xml.writeEndElement();
            return;
        }
        const double indentLevels = format.indent() * m_document.indentWidth();
        const int left = PixelsToTwips(format.leftMargin() + indentLevels);
        const int first = PixelsToTwips(format.textIndent());
        m_xml.writeEmptyElement(kW, QStringLiteral("ind"));
        m_xml.writeAttribute(kW, QStringLiteral("left"), num(left));
        m_xml.writeAttribute(kW, QStringLiteral("right"), num(PixelsToTwips(format.rightMargin())));
        if (first >= 0)
            m_xml.writeAttribute(kW, QStringLiteral("firstLine"), num(first));
        else
            m_xml.writeAttribute(kW, QStringLiteral("hanging"), num(-first));

        writeAlignment(format);
        writeRunProperties(block.charFormat());
        m_xml.writeEndElement();
    }

    void writeAlignment(const QTextBlockFormat& format)
    {
        const Qt::Alignment horizontal = format.alignment() & Qt::AlignHorizontal_Mask;
        QString jc = QStringLiteral("left");
        if (horizontal & Qt::AlignHCenter)
            jc = QStringLiteral("center");
        else if (horizontal & Qt::AlignRight)
            jc = QStringLiteral("right");
        else if (horizontal & Qt::AlignJustify)
            jc = QStringLiteral("both");
        el(QStringLiteral("jc"), {{"val", jc}});
    }

    // XML kept as the template had it, written as it stands.
    void writeRaw(const QString& xml)
    {
        m_xml.writeCharacters(QString()); // closes the open start tag
        m_xml.device()->write(xml.toUtf8());
    }

    void writeParagraph(const QTextBlock& block)
    {
        m_xml.writeStartElement(kW, QStringLiteral("p"));
        writeParagraphProperties(block);
        QString field; // instruction of the field whose result is being written
        auto endField = [&] {
            if (field.isEmpty())
                return;
            fieldChar(QStringLiteral("end"));
            field.clear();
        };
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            const QString instruction = format.stringProperty(FieldInstructionProperty);
            if (instruction != field) {
                endField();
                if (!instruction.isEmpty()) {
                    fieldChar(QStringLiteral("begin"));
                    m_xml.writeStartElement(kW, QStringLiteral("r"));
                    m_xml.writeStartElement(kW, QStringLiteral("instrText"));
                    m_xml.writeAttribute(kXml, QStringLiteral("space"), QStringLiteral("preserve"));
                    m_xml.writeCharacters(writableText(instruction));
                    m_xml.writeEndElement();
                    m_xml.writeEndElement();
                    fieldChar(QStringLiteral("separate"));
                    field = instruction;
                }
            }
            if (format.isImageFormat())
                writePictures(fragment);
            else
                writeRun(fragment.text(), format);
        }
        endField();
        if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter) {
            m_xml.writeStartElement(kW, QStringLiteral("r"));
            el(QStringLiteral("br"), {{"type", QStringLiteral("page")}});
            m_xml.writeEndElement();
        }
        m_xml.writeEndElement();
    }

    void fieldChar(const QString& type)
    {
        m_xml.writeStartElement(kW, QStringLiteral("r"));
        el(QStringLiteral("fldChar"), {{"fldCharType", type}});
        m_xml.writeEndElement();
    }

    // A picture of the template goes back as its own element, pointing at
    // the picture file of the package being written.
    void writePictures(const QTextFragment& fragment)
    {
        static const QRegularExpression reference(QStringLiteral("\\b(r:embed|r:id|r:link)=\"([^\"]*)\""));
        const QTextImageFormat format = fragment.charFormat().toImageFormat();
        const QString xml = format.stringProperty(PictureXmlProperty);
        if (xml.isEmpty() || !m_pictureIds)
            return; // a picture from elsewhere, which no Word file of ours names
        const QString id = m_pictureIds(format);
        if (id.isEmpty())
            return;
        QString element = xml;
        element.replace(reference, QStringLiteral("\\1=\"%1\"").arg(id));
        for (int i = 0; i < fragment.length(); ++i) {
            m_xml.writeStartElement(kW, QStringLiteral("r"));
            writeRaw(element);
            m_xml.writeEndElement();
        }
    }

    void writeRun(const QString& text, const QTextCharFormat& format)
    {
        const QString clean = writableText(text);
        if (clean.isEmpty())
            return;
        m_xml.writeStartElement(kW, QStringLiteral("r"));
        writeRunProperties(format);
        QString pending;
        auto flush = [&] {
            if (pending.isEmpty())
                return;
            m_xml.writeStartElement(kW, QStringLiteral("t"));
            m_xml.writeAttribute(kXml, QStringLiteral("space"), QStringLiteral("preserve"));
            m_xml.writeCharacters(pending);
            m_xml.writeEndElement();
            pending.clear();
        };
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
        const int share = open > 0 ? std::max(360, (available - used) / open) : 0;
        for (int& width : widths)
            if (width <= 0)
                width = share > 0 ? share : 360;
        return widths;
    }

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
        const bool bordered = format.border() > 0 && format.borderStyle() != QTextFrameFormat::BorderStyle_None;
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
        int width = 0;
        for (int c = cell.column(); c < cell.column() + cell.columnSpan() && c < widths.size(); ++c)
            width += widths[c];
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

    void writeSection()
    {
        m_xml.writeStartElement(kW, QStringLiteral("sectPr"));
        if (m_page.landscape())
            el(QStringLiteral("pgSz"),
               {{"w", num(m_page.width)}, {"h", num(m_page.height)}, {"orient", QStringLiteral("landscape")}});
        else
            el(QStringLiteral("pgSz"), {{"w", num(m_page.width)}, {"h", num(m_page.height)}});
        el(QStringLiteral("pgMar"), {{"top", num(m_page.top)},
                                     {"right", num(m_page.right)},
                                     {"bottom", num(m_page.bottom)},
                                     {"left", num(m_page.left)},
                                     {"header", num(m_page.header)},
                                     {"footer", num(m_page.footer)},
                                     {"gutter", QStringLiteral("0")}});
        el(QStringLiteral("cols"), {{"space", QStringLiteral("425")}});
        el(QStringLiteral("docGrid"), {{"type", QStringLiteral("lines")}, {"linePitch", QStringLiteral("312")}});
        m_xml.writeEndElement();
    }

    QXmlStreamWriter& m_xml;
    const QTextDocument& m_document;
    const PageSetup m_page;
    const PictureIds& m_pictureIds;
};

} // namespace

void WriteBody(QXmlStreamWriter& xml, const QTextDocument& document, const PictureIds& pictureIds,
               const QString& sectionXml)
{
    BodyWriter(xml, document, pictureIds).write(sectionXml);
}

} // namespace docx
