/*
 * Writes the w:body of a Word document from a QTextDocument through a QXmlStreamWriter. WriteBody
 * makes one BodyWriter, which walks the root frame in order: paragraphs become w:p with their
 * properties and runs, tables become w:tbl, and plain frames are flattened into the paragraphs
 * around them. Last comes the section properties, either the stored XML or a sectPr built from the
 * page setup. As it writes, the writer asks the shared PackageAdditions for numbering ids, link
 * relationship ids and picture ids, so what the additions hold is complete only once WriteBody has
 * returned. Picture XML kept from a template is copied into the output unchanged, with only its
 * relationship ids replaced.
 */
#include "documents/docx/writer/DocxBodyWriter.h"

#include "documents/docx/DocxFormat.h"
#include "documents/docx/writer/DocxAdditions.h"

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
// Defined in the docx namespace rather than the anonymous one, so other files can name the same
// main namespace; kW below is a short alias of it.
const QString kWordNamespace = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");

namespace {
const QString& kW = kWordNamespace;
// The xml namespace, used for xml:space="preserve" on w:t and w:instrText, so Word keeps leading
// and trailing spaces.
const QString kXml = QStringLiteral("http://www.w3.org/XML/1998/namespace");
const QString kR = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
constexpr int kCellPaddingTwips = 108;
// Room before a new list's text for its number, as its definition gives it.
constexpr int kListHangingTwips = 420;
// Drawings the body adds are numbered apart from the template's own.
constexpr int kFirstDrawingId = 10001;

// Every numeric attribute goes through this helper, so all numbers are written as plain decimal
// integers.
QString num(qint64 value)
{
    return QString::number(value);
}

// The text of a run as Word may hold it: without characters XML forbids and
// without the document's own structure markers.
QString writableText(QStringView text)
{
    // Reserved at the input's length because the output can only be the same length or shorter.
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A surrogate pair is tested as one code point and kept or dropped as a whole; the extra
        // increment below skips its low half in both cases.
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

// Holds no state across documents: each WriteBody call builds a new one, so drawing ids are
// counted again from the template's highest one for every write.
class BodyWriter {
public:
    // m_nextDrawingId is computed once here by scanning every picture in the document, before any
    // inlineDrawing call can use it.
    BodyWriter(QXmlStreamWriter& xml, const QTextDocument& document, PackageAdditions& additions)
        : m_xml(xml), m_document(document), m_page(PageSetupOf(document)), m_additions(additions),
          m_nextDrawingId(firstFreeDrawingId(document))
    {
    }

    void write(const QString& sectionXml)
    {
        // The body is opened first and closed last; sectPr must be its final child, so it is
        // written after every paragraph and table.
        m_xml.writeStartElement(kW, QStringLiteral("body"));
        writeFrame(m_document.rootFrame());
        // An empty sectionXml means the template gave no section to keep, so one is built from the
        // page setup.
        if (sectionXml.isEmpty())
            writeSection();
        else
            writeRaw(sectionXml);
        m_xml.writeEndElement();
    }

private:
    void el(const QString& name, std::initializer_list<std::pair<const char*, QString>> attributes = {})
    {
        // Each attribute goes into the w namespace, as Word's own w:val, w:w and similar
        // attributes are.
        m_xml.writeEmptyElement(kW, name);
        for (const auto& [attribute, value] : attributes)
            m_xml.writeAttribute(kW, QString::fromLatin1(attribute), value);
    }

    void writeFrame(const QTextFrame* frame)
    {
        // Iterates the frame's direct children only; nested frames and tables are reached through
        // recursion.
        for (auto it = frame->begin(); !it.atEnd(); ++it) {
            if (const QTextFrame* child = it.currentFrame()) {
                // Tables keep their structure; any other child frame is flattened into the same
                // run of paragraphs.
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
        // Tracks what came last, so a cell whose final child is a nested table or frame can be
        // closed with a paragraph.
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

    // A w:p with no pPr or runs, used where Word requires a paragraph but the view has none.
    void emptyParagraph()
    {
        m_xml.writeStartElement(kW, QStringLiteral("p"));
        m_xml.writeEndElement();
    }

    double pointSizeOf(const QTextCharFormat& format) const
    {
        // Uses the run's own size if it is set and positive, then the document's default font
        // size, and 10.5 only when neither is positive.
        if (format.hasProperty(QTextFormat::FontPointSize) && format.fontPointSize() > 0)
            return format.fontPointSize();
        if (m_document.defaultFont().pointSizeF() > 0)
            return m_document.defaultFont().pointSizeF();
        return 10.5;
    }

    void writeRunProperties(const QTextCharFormat& format)
    {
        // The children below follow the order Word's schema gives for rPr (fonts, bold, italic,
        // strike, color, size, underline, shading, vertAlign); reordering them can make Word
        // reject the file.
        m_xml.writeStartElement(kW, QStringLiteral("rPr"));
        const RunFonts fonts = FontsOf(format, m_document);
        // The ascii font is also used for hAnsi and cs, so only Latin and East Asian fonts can
        // differ within a run.
        el(QStringLiteral("rFonts"), {{"ascii", fonts.ascii},
                                      {"hAnsi", fonts.ascii},
                                      {"eastAsia", fonts.eastAsia},
                                      {"cs", fonts.ascii},
                                      {"hint", QStringLiteral("eastAsia")}});
        // Any weight from DemiBold up counts as bold; Word has only on or off, so a weight of 600
        // and one of 900 are written the same way.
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
            // Black is left out, so such runs keep Word's automatic color; other colors become six
            // hex digits with no '#', so #1a2b3c is written as 1A2B3C.
            if (color != QColor(Qt::black))
                el(QStringLiteral("color"), {{"val", color.name().mid(1).toUpper()}});
        }
        // sz counts half-points, so the size is doubled before it is written: 12 pt gives 24 and
        // 10.5 pt gives 21.
        const QString halfPoints = num(RoundedWithin(pointSizeOf(format) * 2, 2, 3276, 21));
        el(QStringLiteral("sz"), {{"val", halfPoints}});
        el(QStringLiteral("szCs"), {{"val", halfPoints}});
        // Every underline style in the view is written as a single underline.
        if (format.fontUnderline() || format.underlineStyle() != QTextCharFormat::NoUnderline)
            el(QStringLiteral("u"), {{"val", QStringLiteral("single")}});
        writeShading(format);
        if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            el(QStringLiteral("vertAlign"), {{"val", QStringLiteral("superscript")}});
        else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
            el(QStringLiteral("vertAlign"), {{"val", QStringLiteral("subscript")}});
        m_xml.writeEndElement();
    }

    // A background the view shows behind a run or a paragraph (text pasted
    // from a web page, say), as Word's shading.
    void writeShading(const QTextFormat& format)
    {
        const QBrush background = format.background();
        // A brush with no style or with an invalid color writes nothing, so such text keeps no
        // background.
        if (background.style() == Qt::NoBrush || !background.color().isValid())
            return;
        // A clear pattern with a fill, so only the fill color shows, written as hex digits as in
        // the run color above.
        el(QStringLiteral("shd"), {{"val", QStringLiteral("clear")},
                                   {"color", QStringLiteral("auto")},
                                   {"fill", background.color().name().mid(1).toUpper()}});
    }

    void writeParagraphProperties(const QTextBlock& block)
    {
        const QTextBlockFormat format = block.blockFormat();
        // Children are written in the order Word's schema requires for pPr: keep options, page
        // break, numPr, borders, shading, spacing, ind, jc, rPr.
        m_xml.writeStartElement(kW, QStringLiteral("pPr"));
        // Word's order: keepNext, keepLines, pageBreakBefore.
        if (KeepsWithNext(format))
            el(QStringLiteral("keepNext"));
        if (KeepsLinesTogether(format))
            el(QStringLiteral("keepLines"));
        // Tested as a flag, because the policy can also hold PageBreak_AlwaysAfter, which
        // writeParagraph handles as a break run.
        if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            el(QStringLiteral("pageBreakBefore"));
        // Numbered as the template numbered it, or by the definition added
        // for a list made in the view (Word wants numPr before the spacing).
        const QTextList* list = block.textList();
        const bool numbered = list != nullptr;
        if (numbered) {
            // numberingId is called before isAdded is checked further down, so whatever it records
            // for this list is already in place by then.
            const int numberingId = m_additions.numberingId(*list);
            m_xml.writeStartElement(kW, QStringLiteral("numPr"));
            // ilvl comes from the list's indent in the view, not from the paragraph's own indent.
            el(QStringLiteral("ilvl"), {{"val", num(PackageAdditions::levelOf(*list))}});
            el(QStringLiteral("numId"), {{"val", num(numberingId)}});
            m_xml.writeEndElement();
        }
        // A horizontal rule pasted into the view: a line under its paragraph.
        if (format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)) {
            // Qt's ruler has no Word counterpart, so it is written as a bottom border with fixed
            // values.
            m_xml.writeStartElement(kW, QStringLiteral("pBdr"));
            el(QStringLiteral("bottom"), {{"val", QStringLiteral("single")},
                                          {"sz", QStringLiteral("6")},
                                          {"space", QStringLiteral("1")},
                                          {"color", QStringLiteral("auto")}});
            m_xml.writeEndElement();
        }
        writeShading(format);

        m_xml.writeEmptyElement(kW, QStringLiteral("spacing"));
        // Negative margins from the view are clamped to 0, since before and after are written as
        // non-negative values here.
        m_xml.writeAttribute(kW, QStringLiteral("before"), num(std::max(0, PixelsToTwips(format.topMargin()))));
        m_xml.writeAttribute(kW, QStringLiteral("after"), num(std::max(0, PixelsToTwips(format.bottomMargin()))));
        switch (format.lineHeightType()) {
        // A proportional height is a percentage, and Word's auto rule counts in 240ths of a line:
        // 150% gives 150 * 240 / 100 = 360, which is one and a half lines.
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
        // Single line spacing (240 with the auto rule) for single height and any other line height
        // type.
        default:
            m_xml.writeAttribute(kW, QStringLiteral("line"), QStringLiteral("240"));
            m_xml.writeAttribute(kW, QStringLiteral("lineRule"), QStringLiteral("auto"));
            break;
        }

        // The template's numbering brings its own indents; a new list's
        // paragraph stands where the view shows it, its number hanging.
        if (numbered && m_additions.isAdded(*list)) {
            // A new list's indent is the block's indent levels plus the list format's indent
            // levels, times the document's indent width in pixels.
            const double levels = (format.indent() + list->format().indent()) * m_document.indentWidth();
            const int left = std::max(0, PixelsToTwips(format.leftMargin() + levels));
            m_xml.writeEmptyElement(kW, QStringLiteral("ind"));
            m_xml.writeAttribute(kW, QStringLiteral("left"), num(left));
            m_xml.writeAttribute(kW, QStringLiteral("right"), num(PixelsToTwips(format.rightMargin())));
            // The hang is capped at the left indent, so the number never hangs past the margin: a
            // left indent of 300 twips gives a hanging of 300, not 420.
            m_xml.writeAttribute(kW, QStringLiteral("hanging"), num(std::min(left, kListHangingTwips)));
        }
        // Template-numbered paragraphs get no ind at all, so the indents of the template's
        // numbering definition apply; after alignment and run properties they return.
        if (numbered) {
            writeAlignment(format);
            writeRunProperties(block.charFormat());
            m_xml.writeEndElement();
            return;
        }
        const double indentLevels = format.indent() * m_document.indentWidth();
        // The left indent counts the block's margin plus its indent levels, each level one
        // indentWidth.
        const int left = PixelsToTwips(format.leftMargin() + indentLevels);
        const int first = PixelsToTwips(format.textIndent());
        m_xml.writeEmptyElement(kW, QStringLiteral("ind"));
        m_xml.writeAttribute(kW, QStringLiteral("left"), num(left));
        m_xml.writeAttribute(kW, QStringLiteral("right"), num(PixelsToTwips(format.rightMargin())));
        // A negative first-line indent in the view becomes a positive hanging value, since Word
        // takes firstLine and hanging as alternatives.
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
        // Only horizontal bits are kept; the tests run in the order center, right, justify, and
        // anything else, including leading alignment, becomes left.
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
        // Writing empty characters makes QXmlStreamWriter emit the pending '>', so the bytes
        // written to the device land inside the open element rather than inside its start tag.
        m_xml.writeCharacters(QString()); // closes the open start tag
        // Bypasses the writer entirely: the XML is not checked or escaped, so it must already be
        // well-formed for the part to stay valid.
        m_xml.device()->write(xml.toUtf8());
    }

    void writeParagraph(const QTextBlock& block)
    {
        m_xml.writeStartElement(kW, QStringLiteral("p"));
        // Paragraph properties must come before any run, so they are written before the check box
        // and the fragments.
        writeParagraphProperties(block);
        QString field; // instruction of the field whose result is being written
        QString link;  // address of the link whose text is being written
        // Link and field stay open across fragments; these lambdas close one only when something
        // is open, so calling them twice does no harm.
        auto endLink = [&] {
            if (link.isEmpty())
                return;
            m_xml.writeEndElement();
            link.clear();
        };
        auto endField = [&] {
            if (field.isEmpty())
                return;
            fieldChar(QStringLiteral("end"));
            field.clear();
        };
        // A check box of a to-do list (the view shows one in list items
        // only), as the characters Word shows for one.
        if (const auto marker = block.blockFormat().marker();
            block.textList() && marker != QTextBlockFormat::MarkerType::NoMarker)
            writeRun(marker == QTextBlockFormat::MarkerType::Checked ? QStringLiteral("\u2612 ")
                                                                     : QStringLiteral("\u2610 "),
                     block.charFormat());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            // Fragments that carry a field instruction are that field's shown result.
            const QString instruction = format.stringProperty(FieldInstructionProperty);
            // A link pasted into the view stays a link (fields stay outside it).
            const QString address = format.isAnchor() && instruction.isEmpty() ? format.anchorHref() : QString();
            // The link is closed before any field change, so the two always nest properly:
            // hyperlink end, then the field's end character.
            if (address != link || instruction != field)
                endLink();
            // Example: fragments "See ", "3" with instruction PAGE, then " here" write a plain
            // run, then begin, instrText PAGE, separate, run 3, then end before the plain " here".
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
            // Only the first fragment of a link opens the element; following fragments with the
            // same address are written into it.
            if (!address.isEmpty() && link.isEmpty()) {
                m_xml.writeStartElement(kW, QStringLiteral("hyperlink"));
                // linkId adds the address's relationship the first time it is asked for, so
                // repeated addresses share one id.
                m_xml.writeAttribute(kR, QStringLiteral("id"), m_additions.linkId(address));
                m_xml.writeAttribute(kW, QStringLiteral("history"), QStringLiteral("1"));
                link = address;
            }
            // An image fragment may hold several pictures; writePictures writes one run for each.
            if (format.isImageFormat())
                writePictures(fragment);
            else
                writeRun(fragment.text(), format);
        }
        // Closing the link before the field keeps the same nesting order as inside the loop.
        endLink();
        endField();
        // A break after the paragraph is written as its last run, since pPr has no element for a
        // break after.
        if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter) {
            m_xml.writeStartElement(kW, QStringLiteral("r"));
            el(QStringLiteral("br"), {{"type", QStringLiteral("page")}});
            m_xml.writeEndElement();
        }
        m_xml.writeEndElement();
    }

    // Writes a run holding only a w:fldChar of the given type (begin, separate or end).
    void fieldChar(const QString& type)
    {
        m_xml.writeStartElement(kW, QStringLiteral("r"));
        el(QStringLiteral("fldChar"), {{"fldCharType", type}});
        m_xml.writeEndElement();
    }

    // A picture of the template goes back as its own element, pointing at
    // the picture file of the package being written; a picture from
    // elsewhere (pasted into the view) is drawn inline at its shown size.
    void writePictures(const QTextFragment& fragment)
    {
        // Finds every r:embed, r:id and r:link attribute; all of them are pointed at the one
        // relationship id the picture gets in the package being written.
        static const QRegularExpression reference(QStringLiteral("\\b(r:embed|r:id|r:link)=\"([^\"]*)\""));
        const QTextImageFormat format = fragment.charFormat().toImageFormat();
        // Only kept elements that HasWordPictureElement accepts go back as they stand; any other
        // picture, even if it carries XML, gets a new drawing.
        const QString xml = HasWordPictureElement(format) ? format.stringProperty(PictureXmlProperty) : QString();
        const PictureReference picture = m_additions.picture(format);
        // An empty id writes nothing at all, so the picture is left out of the saved file.
        if (picture.id.isEmpty())
            return; // no image to be had: named to the user before saving
        // Each character of an image fragment is one picture, so a fragment of length 2 writes two
        // runs with the same relationship id.
        for (int i = 0; i < fragment.length(); ++i) {
            QString element = xml;
            if (element.isEmpty())
                element = inlineDrawing(picture);
            else
                element.replace(reference, QStringLiteral("\\1=\"%1\"").arg(picture.id));
            m_xml.writeStartElement(kW, QStringLiteral("r"));
            writeRaw(element);
            m_xml.writeEndElement();
        }
    }

    // Drawings are numbered apart (wp:docPr ids) in a document: a new one
    // takes a number above every template picture's, which keep theirs.
    static qint64 firstFreeDrawingId(const QTextDocument& document)
    {
        // Matches a docPr with any prefix, or none; with at most nine digits, each value fits a
        // qint64.
        static const QRegularExpression docPr(QStringLiteral("<[A-Za-z0-9]*:?docPr\\b[^>]*\\bid=\"(\\d{1,9})\""));
        // Starting at kFirstDrawingId - 1 makes the result at least kFirstDrawingId: template ids
        // 3 and 12000 give 12001, and template ids 3 and 40 give 10001.
        qint64 highest = kFirstDrawingId - 1;
        // document.begin() and next() visit every block in the document, table cells included, so
        // pictures in tables are counted too.
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QString xml = it.fragment().charFormat().stringProperty(PictureXmlProperty);
                for (const auto& match : docPr.globalMatch(xml))
                    highest = std::max(highest, match.captured(1).toLongLong());
            }
        return highest + 1;
    }

    // A picture in line with the text, as Word itself inserts one.
    QString inlineDrawing(const PictureReference& picture)
    {
        // The same id is used for wp:docPr and pic:cNvPr, and the counter moves on once for each
        // drawing.
        const qint64 id = m_nextDrawingId++;
        // Width and height in EMUs, as PackageAdditions::picture gave them; they fill both
        // wp:extent and a:ext.
        const QString cx = num(picture.widthEmu), cy = num(picture.heightEmu);
        return QStringLiteral("<w:drawing><wp:inline xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/"
                              "wordprocessingDrawing\" distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\">"
                              "<wp:extent cx=\"%1\" cy=\"%2\"/><wp:effectExtent l=\"0\" t=\"0\" r=\"0\" b=\"0\"/>"
                              "<wp:docPr id=\"%3\" name=\"Picture %3\"/><wp:cNvGraphicFramePr>"
                              "<a:graphicFrameLocks xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
                              "noChangeAspect=\"1\"/></wp:cNvGraphicFramePr>"
                              "<a:graphic xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">"
                              "<a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
                              "<pic:pic xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
                              "<pic:nvPicPr><pic:cNvPr id=\"%3\" name=\"Picture %3\"/><pic:cNvPicPr/></pic:nvPicPr>"
                              "<pic:blipFill><a:blip xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                              "relationships\" r:embed=\"%4\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>"
                              "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"%1\" cy=\"%2\"/></a:xfrm>"
                              "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic></a:graphicData>"
                              "</a:graphic></wp:inline></w:drawing>")
            .arg(cx, cy, num(id), picture.id);
    }

    void writeRun(const QString& text, const QTextCharFormat& format)
    {
        // Text left empty after cleaning writes no run at all, not even an empty one with
        // properties.
        const QString clean = writableText(text);
        if (clean.isEmpty())
            return;
        m_xml.writeStartElement(kW, QStringLiteral("r"));
        writeRunProperties(format);
        // Plain characters collect here until a tab or break, so "a\tb" becomes w:t "a", w:tab,
        // w:t "b" inside one run.
        QString pending;
        auto flush = [&] {
            if (pending.isEmpty())
                return;
            m_xml.writeStartElement(kW, QStringLiteral("t"));
            // Without preserve, Word would drop the leading and trailing spaces of each w:t.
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
        // Widths are worked out against the page's text width in twips, whatever width the view
        // gives the table.
        const int available = m_page.textWidth();
        QList<int> widths(columns, 0);
        int used = 0, open = 0;
        for (int c = 0; c < columns; ++c) {
            // Columns with no constraint of their own count as variable, like those with a
            // variable constraint.
            const QTextLength length = c < constraints.size() ? constraints[c] : QTextLength();
            if (length.type() == QTextLength::FixedLength)
                widths[c] = PixelsToTwips(length.rawValue());
            else if (length.type() == QTextLength::PercentageLength)
                widths[c] = int(RoundedWithin(available * length.rawValue() / 100, 0, kMaxTwips, 0));
            else
                ++open;
            used += widths[c];
        }
        // Variable columns share what fixed and percentage columns leave, with at least 360 each:
        // 9000 available, one 50% column and two variable ones give 4500, 2250 and 2250.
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
        // tblW is the sum of the column widths, so the table's width agrees with its grid.
        int total = 0;
        for (int w : widths)
            total += w;

        m_xml.writeStartElement(kW, QStringLiteral("tbl"));
        m_xml.writeStartElement(kW, QStringLiteral("tblPr"));
        // dxa means twentieths of a point, the unit every width here is in.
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
        // Border width in pixels is turned into points; sz counts eighths of a point, so 1 px at
        // 96 pixels per inch is 0.75 pt and gives 6.
        const double points = format.border() * 72.0 / PixelsPerInch();
        const QString size = num(RoundedWithin(points * 8, 2, 96, 4));
        m_xml.writeStartElement(kW, QStringLiteral("tblBorders"));
        // All six edges are always written, either as single black lines or as none, so no border
        // of the table style can show through.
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
        // A fixed layout makes Word use the grid's widths instead of fitting the columns to their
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
                const QTextTableCell cell = table.cellAt(row, column);
                // cellAt gives the spanning cell for every position it covers; positions it covers
                // to the right are skipped, as gridSpan already accounts for them.
                if (!cell.isValid() || cell.column() != column)
                    continue; // covered by a cell spanning from the left
                // A cell that started in an earlier row is still written, as a vertical merge
                // continuation.
                writeCell(cell, row, widths);
            }
            m_xml.writeEndElement();
        }
        m_xml.writeEndElement(); // tbl
    }

    void writeCell(const QTextTableCell& cell, int row, const QList<int>& widths)
    {
        int width = 0;
        // A spanning cell's width is the sum of its columns, stopping at the end of the grid.
        for (int c = cell.column(); c < cell.column() + cell.columnSpan() && c < widths.size(); ++c)
            width += widths[c];
        // The cell started in an earlier row, so it takes up this position only as part of a
        // vertical merge.
        const bool continuation = cell.row() != row;
        m_xml.writeStartElement(kW, QStringLiteral("tc"));
        m_xml.writeStartElement(kW, QStringLiteral("tcPr"));
        el(QStringLiteral("tcW"), {{"w", num(width)}, {"type", QStringLiteral("dxa")}});
        if (cell.columnSpan() > 1)
            el(QStringLiteral("gridSpan"), {{"val", num(cell.columnSpan())}});
        // A plain vMerge continues the merge above; restart starts one, and Word joins them into
        // one cell.
        if (continuation)
            el(QStringLiteral("vMerge"));
        else if (cell.rowSpan() > 1)
            el(QStringLiteral("vMerge"), {{"val", QStringLiteral("restart")}});
        writeShading(cell.format());
        const auto vertical = cell.format().verticalAlignment();
        // Only middle and bottom are written; any other vertical alignment leaves Word's top.
        if (vertical == QTextCharFormat::AlignMiddle)
            el(QStringLiteral("vAlign"), {{"val", QStringLiteral("center")}});
        else if (vertical == QTextCharFormat::AlignBottom)
            el(QStringLiteral("vAlign"), {{"val", QStringLiteral("bottom")}});
        m_xml.writeEndElement();
        // A continuation cell holds only an empty paragraph, since its content is written in the
        // row where the merge starts.
        if (continuation)
            emptyParagraph();
        else
            writeCellContent(cell);
        m_xml.writeEndElement();
    }

    void writeSection()
    {
        m_xml.writeStartElement(kW, QStringLiteral("sectPr"));
        // The orient attribute is written only for landscape; width and height are written as the
        // page setup gives them in both cases.
        if (m_page.landscape())
            el(QStringLiteral("pgSz"),
               {{"w", num(m_page.width)}, {"h", num(m_page.height)}, {"orient", QStringLiteral("landscape")}});
        else
            el(QStringLiteral("pgSz"), {{"w", num(m_page.width)}, {"h", num(m_page.height)}});
        // The gutter is always 0, whatever the page setup holds.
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
    // The page setup is taken once when the writer is built, so tables and the section use the
    // same values.
    const PageSetup m_page;
    PackageAdditions& m_additions;
    qint64 m_nextDrawingId;
};

} // namespace

void WriteBody(QXmlStreamWriter& xml, const QTextDocument& document, PackageAdditions& additions,
               const QString& sectionXml)
{
    // Writing happens in one call; no writer outlives it.
    BodyWriter(xml, document, additions).write(sectionXml);
}

} // namespace docx
