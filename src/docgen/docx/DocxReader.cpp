/*
 * Turns a .docx held in memory into a QTextDocument for editing. ReadDocx opens the package,
 * parses the theme fonts and the style sheet, and sets the document's default font, margin and tab
 * stop. It then streams the main part through BodyReader, which walks body, paragraphs, runs and
 * tables with one QXmlStreamReader and writes through one cursor. Each paragraph and run takes its
 * style sheet format for the current paragraph and table style, overridden by its own direct
 * properties. Tables are gathered whole into per-cell documents, reconciled on a grid and only
 * then inserted, and the margins from the section properties are stored on the document last.
 */
#include "DocxReader.h"

#include "DocxFormat.h"
#include "DocxPackage.h"
#include "DocxStyles.h"
#include "DocxXml.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextOption>
#include <QTextTable>
#include <QXmlStreamReader>
#include <algorithm>
#include <vector>

namespace docx {
namespace {
using namespace xml;

// Deeper than any real document; a hostile file stops here instead of
// exhausting the stack.
constexpr int kMaxNesting = 48;
// Tables inside tables inside tables...: from this depth the text of inner
// tables is kept as plain paragraphs.
constexpr int kMaxTableDepth = 6;
// Reaching this many rows stops the whole read with DocxError; the table is not cut short.
constexpr int kMaxTableRows = 20000;
constexpr int kMaxTableColumns = 63; // Word's own limit
// Far more cells than any letter or contract; laying out more would take minutes.
constexpr int kMaxTableCells = 50000;
constexpr int kMaxLength = kMaxTwips;
// Word's default cell margins left and right.
constexpr int kCellPaddingTwips = 108;

// xml:space and other xml: attributes live in this namespace, not in Word's.
const QString kXmlNamespace = QStringLiteral("http://www.w3.org/XML/1998/namespace");

// Text of a <w:t> as it may stand in a paragraph.
QString cleanText(QStringView raw, bool preserveSpace)
{
    QString text;
    text.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        // A surrogate pair is tested as one code point and kept or dropped together, so the low
        // half is never tested on its own. A lone surrogate falls through to the single-character
        // test below.
        if (c.isHighSurrogate() && i + 1 < raw.size() && raw[i + 1].isLowSurrogate()) {
            if (IsWritableChar(QChar::surrogateToUcs4(c, raw[i + 1])))
                text.append(raw.mid(i, 2));
            ++i;
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            text += QLatin1Char(' ');
        } else if (c.unicode() == 0x2029) {
            text += QChar(QChar::LineSeparator);
        } else if (IsWritableChar(c.unicode())) {
            text += c;
        }
    }
    if (!preserveSpace) {
        // Without xml:space="preserve" the blanks at either end are layout of
        // the XML, not text.
        qsizetype begin = 0, end = text.size();
        while (begin < end && (text[begin] == QLatin1Char(' ') || text[begin] == QLatin1Char('\t')))
            ++begin;
        while (end > begin && (text[end - 1] == QLatin1Char(' ') || text[end - 1] == QLatin1Char('\t')))
            --end;
        text = text.mid(begin, end - begin);
    }
    return text;
}

// Reads the main part in one forward pass, writing into the document through m_cursor. While a
// table cell is read, m_cursor points into that cell's own document and is restored afterwards.
// page collects the margins from the section properties.
class BodyReader {
public:
    BodyReader(QXmlStreamReader& reader, const StyleSheet& styles, const ThemeFonts& theme, QTextDocument& document)
        : m_reader(reader), m_styles(styles), m_theme(theme), m_cursor(&document)
    {
    }

    void read()
    {
        // When there is no start element at all, nothing is read, and ReadDocx then reports any
        // XML error.
        if (!m_reader.readNextStartElement())
            return;
        if (!Is(m_reader, QLatin1String("document")))
            throw DocxError(QStringLiteral("文件中没有Word文档的正文"));
        while (m_reader.readNextStartElement()) {
            // Only body is read; every other child of the document element is skipped whole.
            if (Is(m_reader, QLatin1String("body")))
                readBlocks(0, QString());
            else
                m_reader.skipCurrentElement();
        }
    }

    PageSetup page;

private:
    // Children of a container of paragraphs and tables (body, cell, content control).
    void readBlocks(int depth, const QString& tableStyle)
    {
        while (m_reader.readNextStartElement())
            readBlockElement(depth, tableStyle);
    }

    void readBlockElement(int depth, const QString& tableStyle)
    {
        // Elements outside Word's namespace, and anything deeper than kMaxNesting, are skipped
        // whole, which bounds the recursion through cells, content controls and revisions.
        if (!IsWord(m_reader) || depth > kMaxNesting) {
            m_reader.skipCurrentElement();
            return;
        }
        const auto name = m_reader.name();
        if (name == QLatin1String("p"))
            readParagraph(depth, tableStyle);
        else if (name == QLatin1String("tbl"))
            m_tableDepth < kMaxTableDepth ? readTable(depth) : readTableAsParagraphs(depth, tableStyle);
        else if (name == QLatin1String("sdt"))
            readContentControl(depth, [&] { readBlocks(depth + 1, tableStyle); });
        else if (name == QLatin1String("customXml") || name == QLatin1String("ins") || name == QLatin1String("moveTo"))
            readBlocks(depth + 1, tableStyle);
        else if (name == QLatin1String("sectPr"))
            readSectionProperties();
        else
            m_reader.skipCurrentElement(); // deleted text, bookmarks, embedded foreign chunks...
    }

    template <class ReadContent> void readContentControl(int depth, ReadContent readContent)
    {
        while (m_reader.readNextStartElement()) {
            // The depth check keeps the content, read at depth + 1, within kMaxNesting.
            if (Is(m_reader, QLatin1String("sdtContent")) && depth < kMaxNesting)
                readContent();
            else
                m_reader.skipCurrentElement();
        }
    }

    void beginBlock(const QTextBlockFormat& blockFormat, const QTextCharFormat& markFormat)
    {
        // The first paragraph of a document or cell reuses the empty block every QTextDocument
        // starts with; every later paragraph inserts a new block. This way no stray empty
        // paragraph is left at the start.
        if (m_fresh) {
            m_cursor.setBlockFormat(blockFormat);
            m_cursor.setBlockCharFormat(markFormat);
            m_fresh = false;
        } else {
            m_cursor.insertBlock(blockFormat, markFormat);
        }
    }

    void readParagraph(int depth, const QString& tableStyle)
    {
        // Direct properties count only from a pPr that comes before any content. start() then
        // merges them over the style for this paragraph and table style and opens the block. It
        // runs at the first content element or at the end, so an empty <w:p/> still makes one
        // empty paragraph.
        ParaProps direct;
        ParaProps props;
        QTextBlock first;
        bool started = false;
        auto start = [&] {
            if (started)
                return;
            started = true;
            props = m_styles.paragraph(direct.style, tableStyle);
            props.override(direct);
            RunProps mark = m_styles.run(direct.style, direct.markRun.style, tableStyle);
            mark.override(direct.markRun);
            // readRun resolves each run's style chain from these two, so they must be set before
            // any run is read.
            m_paragraphStyle = direct.style;
            m_tableStyle = tableStyle;
            // The paragraph mark's size, or 10.5 points when neither style nor direct properties
            // give one, sizes the paragraph until its first run is known.
            beginBlock(props.toFormat(mark.pointSize.value_or(10.5)), mark.toFormat());
            first = m_cursor.block();
        };
        while (m_reader.readNextStartElement()) {
            if (!started && Is(m_reader, QLatin1String("pPr"))) {
                direct = ParaProps::Parse(m_reader, m_theme);
                continue;
            }
            start();
            readInline(depth + 1);
        }
        start();
        // Indents given in characters count in the size of the paragraph's
        // text, known once its first run is read.
        if (props.countsInCharacters() && first.isValid() && !first.begin().atEnd()) {
            const double points = first.begin().fragment().charFormat().fontPointSize();
            if (points > 0) {
                QTextBlockFormat format = props.toFormat(points);
                // The page-break policy is carried over because pageBreak may already have set it
                // on this very block.
                format.setPageBreakPolicy(first.blockFormat().pageBreakPolicy());
                QTextCursor(first).setBlockFormat(format);
            }
        }
    }

    // One element of a paragraph's content.
    void readInline(int depth)
    {
        if (!IsWord(m_reader) || depth > kMaxNesting) {
            m_reader.skipCurrentElement(); // pictures' fallbacks, formulas, other vocabularies
            return;
        }
        const auto name = m_reader.name();
        // Runs are the only inline elements that produce text directly; everything else either
        // wraps runs or is skipped.
        if (name == QLatin1String("r")) {
            readRun();
        } else if (name == QLatin1String("hyperlink") || name == QLatin1String("smartTag") ||
                   name == QLatin1String("customXml") || name == QLatin1String("ins") ||
                   name == QLatin1String("moveTo") || name == QLatin1String("fldSimple") ||
                   name == QLatin1String("dir") || name == QLatin1String("bdo")) {
            // Containers whose runs are ordinary text: links, inserted
            // revisions, simple fields (their shown result).
            while (m_reader.readNextStartElement())
                readInline(depth + 1);
        } else if (name == QLatin1String("sdt")) {
            // A content control inside a paragraph holds inline content, so its runs join the
            // current paragraph.
            readContentControl(depth, [&] {
                while (m_reader.readNextStartElement())
                    readInline(depth + 1);
            });
        } else {
            m_reader.skipCurrentElement(); // deleted revisions, bookmarks, comments, proofing marks...
        }
    }

    void readRun()
    {
        // As with paragraphs, an rPr counts only before any other child. The run's format is
        // resolved once, at its first other child, from the paragraph, run and table styles
        // overridden by the direct properties. Text from consecutive children is gathered in text
        // and inserted as one piece by flush, and hidden runs are read but never inserted.
        RunProps direct;
        QTextCharFormat format;
        bool hidden = false;
        bool started = false;
        QString text;
        auto flush = [&] {
            if (!text.isEmpty() && !hidden)
                m_cursor.insertText(text, format);
            text.clear();
        };
        while (m_reader.readNextStartElement()) {
            if (!started && Is(m_reader, QLatin1String("rPr"))) {
                direct = RunProps::Parse(m_reader, m_theme);
                continue;
            }
            if (!started) {
                started = true;
                RunProps props = m_styles.run(m_paragraphStyle, direct.style, m_tableStyle);
                props.override(direct);
                format = props.toFormat();
                hidden = props.hidden.value_or(false);
            }
            // Foreign elements inside a run are skipped without ending it.
            if (!IsWord(m_reader)) {
                m_reader.skipCurrentElement();
                continue;
            }
            const auto name = m_reader.name();
            if (name == QLatin1String("t")) {
                const bool preserve =
                    m_reader.attributes().value(kXmlNamespace, QLatin1String("space")) == QLatin1String("preserve");
                // readElementText leaves the reader on the end tag, so this branch continues
                // instead of reaching skipCurrentElement, which would swallow the run's next
                // sibling.
                text += cleanText(m_reader.readElementText(QXmlStreamReader::SkipChildElements), preserve);
                continue;
            }
            if (name == QLatin1String("tab") || name == QLatin1String("ptab")) {
                text += QLatin1Char('\t');
            } else if (name == QLatin1String("br")) {
                const QString type = Attr(m_reader, QLatin1String("type"));
                // A page break flushes first, so the text before it stays in the current block. A
                // column break is dropped, and any other break becomes a line separator inside the
                // paragraph.
                if (type == QLatin1String("page")) {
                    flush();
                    pageBreak();
                } else if (type != QLatin1String("column")) {
                    text += QChar(QChar::LineSeparator);
                }
            } else if (name == QLatin1String("cr")) {
                text += QChar(QChar::LineSeparator);
            } else if (name == QLatin1String("noBreakHyphen")) {
                // A non-breaking hyphen is kept as a plain hyphen.
                text += QLatin1Char('-');
            }
            // Field codes, deleted text, pictures, symbols of private fonts and
            // rendering hints are not text of the document.
            m_reader.skipCurrentElement();
        }
        flush();
    }

    // A page break inside a paragraph: what follows starts a new page.
    void pageBreak()
    {
        // A block of length 1 holds only its end, so it has no text yet and takes the break
        // itself. Otherwise a new block inherits the format with its first-line indent and top
        // margin cleared, so the text after the break does not indent or space again.
        if (m_cursor.block().length() <= 1) {
            QTextBlockFormat format = m_cursor.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            m_cursor.setBlockFormat(format);
            return;
        }
        QTextBlockFormat format = m_cursor.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        format.setTextIndent(0);
        format.setTopMargin(0);
        m_cursor.insertBlock(format, m_cursor.blockCharFormat());
    }

    // A table's properties as read from tblPr and tblGrid. cellWidths is filled while cells are
    // read and, when complete, replaces the grid in useCellWidths.
    struct TableProps {
        QString style;
        BorderSet borders;
        std::optional<Qt::Alignment> alignment;
        std::optional<QTextLength> width;
        int indent = 0;
        bool fixedLayout = false;
        QList<int> grid;       // column widths, twips
        QList<int> cellWidths; // preferred widths of single-column cells, twips
    };

    void readTableProperties(TableProps& table)
    {
        while (m_reader.readNextStartElement()) {
            if (Is(m_reader, QLatin1String("tblStyle"))) {
                table.style = Attr(m_reader, QLatin1String("val"));
            } else if (Is(m_reader, QLatin1String("tblBorders"))) {
                table.borders = BorderSet::Parse(m_reader);
                continue;
            } else if (Is(m_reader, QLatin1String("jc"))) {
                const QString value = Attr(m_reader, QLatin1String("val"));
                if (value == QLatin1String("center"))
                    table.alignment = Qt::AlignHCenter;
                else if (value == QLatin1String("right") || value == QLatin1String("end"))
                    table.alignment = Qt::AlignRight;
            } else if (Is(m_reader, QLatin1String("tblW"))) {
                const QString type = Attr(m_reader, QLatin1String("type"));
                const QString value = Attr(m_reader, QLatin1String("w"));
                if (type == QLatin1String("pct")) {
                    // "100%" or fiftieths of a percent ("5000").
                    const bool sign = value.endsWith(QLatin1Char('%'));
                    // Examples: "100%" gives 100 percent, "5000" gives 5000 / 50 = 100 percent and
                    // "2500" gives 50. A value of zero sets no width.
                    const auto percent =
                        sign ? CheckedNumber(QStringView(value).chopped(1), 0, 100) : CheckedNumber(value, 0, 5000);
                    if (percent && *percent > 0)
                        table.width = QTextLength(QTextLength::PercentageLength, sign ? *percent : *percent / 50);
                } else if (type == QLatin1String("dxa")) {
                    // A dxa width counts in twips; widths below 1 or beyond kMaxLength set none.
                    if (const auto twips = IntAttr(m_reader, QLatin1String("w"), 1, kMaxLength))
                        table.width = QTextLength(QTextLength::FixedLength, TwipsToPixels(*twips));
                }
            } else if (Is(m_reader, QLatin1String("tblLayout"))) {
                table.fixedLayout = Attr(m_reader, QLatin1String("type")) == QLatin1String("fixed");
            } else if (Is(m_reader, QLatin1String("tblInd"))) {
                // Negative indents are clamped to 0, so such a table starts at the text edge.
                table.indent = std::max(0, IntAttr(m_reader, QLatin1String("w"), -kMaxLength, kMaxLength).value_or(0));
            }
            m_reader.skipCurrentElement();
        }
    }

    void readGrid(TableProps& table)
    {
        while (m_reader.readNextStartElement()) {
            // Columns past kMaxTableColumns are dropped, and a missing or out-of-range width is
            // kept as 0 so that the column still counts.
            if (Is(m_reader, QLatin1String("gridCol")) && table.grid.size() < kMaxTableColumns)
                table.grid << IntAttr(m_reader, QLatin1String("w"), 0, kMaxLength).value_or(0);
            m_reader.skipCurrentElement();
        }
    }

    QTextTableFormat tableFormat(const TableProps& props, double border) const
    {
        QTextTableFormat format;
        // With zero spacing and padding and collapsed borders, cells sit edge to edge; their
        // padding is set per cell in buildTable.
        format.setCellSpacing(0);
        format.setCellPadding(0);
        format.setBorderCollapse(true);
        format.setBorder(border);
        format.setBorderStyle(border > 0 ? QTextFrameFormat::BorderStyle_Solid : QTextFrameFormat::BorderStyle_None);
        format.setBorderBrush(Qt::black);
        format.setAlignment(props.alignment.value_or(Qt::AlignLeft));
        format.setLeftMargin(TwipsToPixels(props.indent));
        if (props.width)
            format.setWidth(*props.width);
        setColumnWidths(format, props.grid);
        return format;
    }

    static void setColumnWidths(QTextTableFormat& format, const QList<int>& twips)
    {
        int total = 0;
        for (int w : twips)
            total += w;
        // A grid whose widths sum to zero sets no constraints and leaves the column sizes to
        // layout. A zero column in an otherwise sized grid gets a variable length.
        if (total <= 0)
            return;
        QList<QTextLength> widths;
        for (int w : twips)
            widths << (w > 0 ? QTextLength(QTextLength::FixedLength, TwipsToPixels(w)) : QTextLength());
        format.setColumnWidthConstraints(widths);
    }

    // Word lays out a table that is not fixed by its cells' preferred widths,
    // which may differ from the grid the file states.
    static void useCellWidths(QTextTable& table, const TableProps& props)
    {
        // The cells' widths are used only when every column has one from a single-column cell. For
        // example, {2000, 0, 3000} for three columns keeps the grid, and entries beyond the
        // table's columns are ignored.
        if (props.fixedLayout || props.cellWidths.size() < table.columns())
            return;
        for (int c = 0; c < table.columns(); ++c)
            if (props.cellWidths[c] <= 0)
                return;
        QTextTableFormat format = table.format();
        setColumnWidths(format, props.cellWidths.mid(0, table.columns()));
        table.setFormat(format);
    }

    // There are 72 points to an inch.
    static double pointsToPixels(double points) { return points * PixelsPerInch() / 72.0; }

    // One cell as the file states it; its paragraphs are read into a
    // document of their own and put into the table once its shape is known.
    struct CellData {
        // A cell that continues a vertical merge gets no content document, so content stays null
        // for it.
        int row = 0, column = 0, span = 1;
        bool continuesAbove = false;
        bool borders = false;
        std::optional<QTextCharFormat::VerticalAlignment> verticalAlignment;
        std::unique_ptr<QTextDocument> content;
    };

    // Tables are read whole first and built afterwards, so that damaged or
    // contradictory spans and merges are resolved on a plain grid and the
    // rich-text table only ever sees consistent merges.
    void readTable(int depth)
    {
        // The default table style is applied at the first row, after tblPr has been read, so a
        // tblStyle given there takes precedence. A table with no rows adds nothing to the
        // document.
        TableProps props;
        std::vector<CellData> cells;
        int rows = 0;
        bool propsResolved = false;
        while (m_reader.readNextStartElement()) {
            if (Is(m_reader, QLatin1String("tblPr"))) {
                readTableProperties(props);
                continue;
            }
            if (Is(m_reader, QLatin1String("tblGrid"))) {
                readGrid(props);
                continue;
            }
            if (!Is(m_reader, QLatin1String("tr"))) {
                m_reader.skipCurrentElement();
                continue;
            }
            if (rows >= kMaxTableRows)
                throw DocxError(QStringLiteral("文件中的表格过大"));
            if (!propsResolved) {
                propsResolved = true;
                if (props.style.isEmpty())
                    props.style = m_styles.defaultTableStyle();
            }
            // m_tableDepth is raised only while a row is read, so tables inside its cells see one
            // more level of nesting.
            ++m_tableDepth;
            readRow(rows++, depth, props, cells);
            --m_tableDepth;
        }
        if (rows == 0)
            return;
        buildTable(rows, props, cells);
    }

    void readRow(int row, int depth, TableProps& props, std::vector<CellData>& cells)
    {
        // gridBefore sets the column the first cell starts in, and each later cell starts where
        // the previous one's span ends, capped at 63. For example, gridBefore 1 followed by cells
        // spanning 2 and 1 puts them at columns 1 and 3.
        int column = 0;
        while (m_reader.readNextStartElement()) {
            if (Is(m_reader, QLatin1String("trPr"))) {
                while (m_reader.readNextStartElement()) {
                    if (Is(m_reader, QLatin1String("gridBefore")))
                        column = IntAttr(m_reader, QLatin1String("val"), 0, kMaxTableColumns - 1).value_or(0);
                    m_reader.skipCurrentElement();
                }
                continue;
            }
            if (!Is(m_reader, QLatin1String("tc"))) {
                m_reader.skipCurrentElement(); // row-level bookmarks, revisions...
                continue;
            }
            CellData cell = readCell(row, column, depth, props);
            column = std::min(cell.column + cell.span, kMaxTableColumns);
            cells.push_back(std::move(cell));
        }
    }

    CellData readCell(int row, int column, int depth, TableProps& props)
    {
        CellData cell;
        cell.row = row;
        // Cells beyond Word's 63 columns share the last one.
        cell.column = std::min(column, kMaxTableColumns - 1);
        int preferredWidth = 0;
        bool contentStarted = false;
        QTextCursor outer = m_cursor;
        const bool outerFresh = m_fresh;
        // startContent runs at the first content element or at the end of the cell, once gridSpan
        // is known, and clamps the span so the cell ends by column 63; column 60 with span 10
        // gives span 3. Unless the cell continues a merge, it points m_cursor at a fresh document
        // for the cell, so readBlockElement writes there.
        auto startContent = [&] {
            if (contentStarted)
                return;
            contentStarted = true;
            cell.span = std::min(cell.span, kMaxTableColumns - cell.column);
            if (cell.continuesAbove)
                return;
            cell.content = std::make_unique<QTextDocument>();
            cell.content->setUndoRedoEnabled(false);
            // The cell document takes the main document's default font, so unstyled text matches
            // once it is pasted into the table.
            cell.content->setDefaultFont(m_cursor.document()->defaultFont());
            m_cursor = QTextCursor(cell.content.get());
            m_fresh = true;
        };
        while (m_reader.readNextStartElement()) {
            if (!contentStarted && Is(m_reader, QLatin1String("tcPr"))) {
                while (m_reader.readNextStartElement()) {
                    if (Is(m_reader, QLatin1String("tcW"))) {
                        const QString type = Attr(m_reader, QLatin1String("type"));
                        if (type.isEmpty() || type == QLatin1String("dxa"))
                            preferredWidth = IntAttr(m_reader, QLatin1String("w"), 0, kMaxLength).value_or(0);
                    } else if (Is(m_reader, QLatin1String("gridSpan"))) {
                        cell.span = IntAttr(m_reader, QLatin1String("val"), 1, kMaxTableColumns).value_or(1);
                    } else if (Is(m_reader, QLatin1String("vMerge"))) {
                        // A vMerge with no val, or any val other than "restart", continues the
                        // cell above.
                        cell.continuesAbove = Attr(m_reader, QLatin1String("val")) != QLatin1String("restart");
                    } else if (Is(m_reader, QLatin1String("vAlign"))) {
                        const QString value = Attr(m_reader, QLatin1String("val"));
                        cell.verticalAlignment = value == QLatin1String("center")   ? QTextCharFormat::AlignMiddle
                                                 : value == QLatin1String("bottom") ? QTextCharFormat::AlignBottom
                                                                                    : QTextCharFormat::AlignTop;
                    } else if (Is(m_reader, QLatin1String("tcBorders"))) {
                        cell.borders = BorderSet::Parse(m_reader).widest() > 0;
                        continue;
                    }
                    m_reader.skipCurrentElement();
                }
                continue;
            }
            startContent();
            if (cell.continuesAbove)
                m_reader.skipCurrentElement(); // a merged cell's own paragraphs are empty
            else
                readBlockElement(depth + 1, props.style);
        }
        startContent();
        // The outer cursor and its m_fresh are restored, so the rest of the body, or the enclosing
        // cell, carries on where it was.
        m_cursor = outer;
        m_fresh = outerFresh;
        // Only single-column cells record a preferred width, and the first one in each column
        // wins. For example, 3000 in column 0 of row 1 is kept over 2500 in a later row.
        if (cell.span == 1 && preferredWidth > 0) {
            while (props.cellWidths.size() <= cell.column)
                props.cellWidths << 0;
            if (props.cellWidths[cell.column] <= 0)
                props.cellWidths[cell.column] = preferredWidth;
        }
        return cell;
    }

    void buildTable(int rows, TableProps& props, std::vector<CellData>& cells)
    {
        // The column count is the widest of the grid and the cells' reach. rows × columns is
        // checked in 64 bits before the owner grid is allocated.
        int columns = std::max<int>(1, props.grid.size());
        for (const CellData& cell : cells)
            columns = std::max(columns, cell.column + cell.span);
        if (qint64(rows) * columns > kMaxTableCells)
            throw DocxError(QStringLiteral("文件中的表格过大"));

        // Who owns each place of the grid; cells that find their places taken
        // (by damaged spans) shrink, and a continuation that does not line up
        // with the cell above becomes a cell of its own.
        struct Placed {
            int row, column, rowSpan, span;
            CellData* data;
        };
        std::vector<Placed> placed;
        std::vector<int> owner(size_t(rows) * columns, -1);
        auto at = [&](int r, int c) -> int& { return owner[size_t(r) * columns + c]; };
        for (CellData& cell : cells) {
            int span = 0;
            // The cell claims free places from its column rightwards, and span counts how many it
            // got. Two cells both clamped to column 62 show this: the second finds its place
            // taken, so its span is 0.
            while (span < cell.span && at(cell.row, cell.column + span) < 0)
                ++span;
            if (span == 0) {
                // Its place is taken: its text goes to whoever holds it.
                const int holder = at(cell.row, cell.column);
                // When both cells have content, the displaced text is appended after a new block;
                // when only the displaced cell has content, its document is moved over. A
                // continuation has no content to give.
                if (cell.content && placed[holder].data->content)
                    appendDocument(*placed[holder].data->content, *cell.content);
                else if (cell.content)
                    placed[holder].data->content = std::move(cell.content);
                continue;
            }
            // A continuation joins the cell above only if that cell starts at the same column, has
            // the same span and its merge ends on the previous row. For example, a cell above
            // spanning columns 1 and 2 does not take a continuation at column 1 with span 1, which
            // is placed as an ordinary empty cell instead.
            if (cell.continuesAbove && cell.row > 0) {
                const int above = at(cell.row - 1, cell.column);
                if (above >= 0) {
                    Placed& top = placed[above];
                    if (top.column == cell.column && top.span == span && top.row + top.rowSpan == cell.row) {
                        ++top.rowSpan;
                        for (int c = 0; c < span; ++c)
                            at(cell.row, cell.column + c) = above;
                        continue;
                    }
                }
            }
            placed.push_back({cell.row, cell.column, 1, span, &cell});
            for (int c = 0; c < span; ++c)
                at(cell.row, cell.column + c) = int(placed.size() - 1);
        }

        // The table style's borders are overridden by tblBorders, and the widest of them, in
        // points, becomes every line. When that is zero but some cell has borders, a 0.5-point
        // grid is drawn.
        BorderSet borders = m_styles.tableBorders(props.style);
        borders.override(props.borders);
        double border = pointsToPixels(borders.widest());
        if (border <= 0 && std::any_of(cells.begin(), cells.end(), [](const CellData& c) { return c.borders; }))
            border = pointsToPixels(0.5); // a grid drawn with each cell's own borders
        // The grid is padded with zeros or cut so that the constraints match the table's columns
        // exactly.
        while (props.grid.size() < columns)
            props.grid << 0;
        if (props.grid.size() > columns)
            props.grid.resize(columns);

        QTextTable* table = m_cursor.insertTable(rows, columns, tableFormat(props, border));
        // Text first, into the unmerged cells; then each cell's format and
        // last the merges, which bring no text of their own.
        for (const Placed& cell : placed) {
            // Continuations and empty cells have no text to place.
            if (!cell.data->content || cell.data->content->isEmpty())
                continue;
            QTextCursor cursor = table->cellAt(cell.row, cell.column).firstCursorPosition();
            cursor.insertFragment(QTextDocumentFragment(cell.data->content.get()));
            // Pasting into the cell's empty first paragraph keeps that
            // paragraph's format; it takes the first read paragraph's.
            table->cellAt(cell.row, cell.column)
                .firstCursorPosition()
                .setBlockFormat(cell.data->content->begin().blockFormat());
        }
        // Every cell gets Word's default left and right padding, and the border when there is one.
        for (const Placed& cell : placed) {
            QTextTableCellFormat format;
            format.setLeftPadding(TwipsToPixels(kCellPaddingTwips));
            format.setRightPadding(TwipsToPixels(kCellPaddingTwips));
            if (cell.data->verticalAlignment)
                format.setVerticalAlignment(*cell.data->verticalAlignment);
            // With collapsed borders the grid is drawn by the cells' own
            // borders; the table's border alone draws nothing.
            if (border > 0) {
                format.setBorder(border);
                format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
                format.setBorderBrush(Qt::black);
            }
            QTextTableCell target = table->cellAt(cell.row, cell.column);
            target.setFormat(format);
        }
        // Merges come after text and formats; each covers exactly the places that buildTable gave
        // its cell.
        for (const Placed& cell : placed)
            if (cell.rowSpan > 1 || cell.span > 1)
                table->mergeCells(cell.row, cell.column, cell.rowSpan, cell.span);
        useCellWidths(*table, props);

        // The cursor is rebuilt on the document being written and placed just after the table.
        // Setting m_fresh makes the next paragraph take the empty block that follows the table
        // instead of adding another one.
        m_cursor = QTextCursor(m_cursor.document());
        m_cursor.setPosition(table->lastPosition() + 1);
        m_fresh = true;
    }

    static void appendDocument(QTextDocument& to, const QTextDocument& from)
    {
        QTextCursor end(&to);
        end.movePosition(QTextCursor::End);
        // A new block first, so the appended text does not run on from the last paragraph.
        end.insertBlock();
        end.insertFragment(QTextDocumentFragment(&from));
    }

    // Too deeply nested: the cells' paragraphs, one after another.
    void readTableAsParagraphs(int depth, const QString& tableStyle)
    {
        // Row and cell properties are skipped; each cell's paragraphs follow one another at depth
        // + 1, under the enclosing table style.
        while (m_reader.readNextStartElement()) {
            if (!Is(m_reader, QLatin1String("tr")) || depth > kMaxNesting) {
                m_reader.skipCurrentElement();
                continue;
            }
            while (m_reader.readNextStartElement()) {
                if (!Is(m_reader, QLatin1String("tc"))) {
                    m_reader.skipCurrentElement();
                    continue;
                }
                while (m_reader.readNextStartElement()) {
                    if (Is(m_reader, QLatin1String("tcPr")))
                        m_reader.skipCurrentElement();
                    else
                        readBlockElement(depth + 1, tableStyle);
                }
            }
        }
    }

    void readSectionProperties()
    {
        // Margins start from the current page, so a sectPr without pgMar, or an attribute it
        // omits, keeps the earlier value; "-1440" gives 1440.
        PageSetup setup = page;
        while (m_reader.readNextStartElement()) {
            if (Is(m_reader, QLatin1String("pgMar"))) {
                // Top and bottom may be negative ("do not move the text for
                // the header"); the distance is what counts.
                auto margin = [&](const char* name, int fallback) {
                    return std::abs(IntAttr(m_reader, QLatin1String(name), -kMaxLength, kMaxLength).value_or(fallback));
                };
                setup.top = margin("top", setup.top);
                setup.right = margin("right", setup.right);
                setup.bottom = margin("bottom", setup.bottom);
                setup.left = margin("left", setup.left);
            }
            m_reader.skipCurrentElement();
        }
        page = setup;
    }

    // The reader, style sheet and theme are borrowed; ReadDocx keeps them alive for the whole
    // read.
    QXmlStreamReader& m_reader;
    const StyleSheet& m_styles;
    const ThemeFonts& m_theme;
    QTextCursor m_cursor;
    // The cursor's block is still empty and unused: the next paragraph takes it.
    bool m_fresh = true;
    // Set by readParagraph before its runs are read; a cell's paragraph overwrites them.
    QString m_paragraphStyle;
    QString m_tableStyle;
    // The number of tables whose rows are being read around the current point.
    int m_tableDepth = 0;
};

double readDefaultTabStop(const QByteArray& settingsXml)
{
    // Gives the default tab stop in twips. Values outside 72 to 7200 (0.05 to 5 inches), an absent
    // element or empty settings all give 420.
    QXmlStreamReader reader(settingsXml);
    while (reader.readNextStartElement()) {
        if (Is(reader, QLatin1String("defaultTabStop"))) {
            const int twips = IntAttr(reader, QLatin1String("val"), 0, kMaxLength).value_or(0);
            return twips >= 72 && twips <= 7200 ? twips : 420;
        }
        // The loop descends only into settings; every other element is skipped whole.
        if (!Is(reader, QLatin1String("settings")))
            reader.skipCurrentElement();
    }
    return 420;
}
} // namespace
} // namespace docx

std::unique_ptr<QTextDocument> ReadDocx(const QByteArray& fileContents)
{
    using namespace docx;
    const DocxPackage package(fileContents);
    const ThemeFonts theme = ThemeFonts::Parse(package.theme());
    const StyleSheet styles(package.styles(), theme);

    auto document = std::make_unique<QTextDocument>();
    // Undo is off while loading so the steps leave no undo history; it is switched back on at the
    // end.
    document->setUndoRedoEnabled(false);
    document->setDocumentMargin(TwipsToPixels(60));
    // The font comes from the style sheet with no paragraph or run style, which is the file's
    // default run format.
    document->setDefaultFont(styles.run(QString(), QString()).toFormat().font());
    QTextOption option = document->defaultTextOption();
    option.setTabStopDistance(TwipsToPixels(readDefaultTabStop(package.settings())));
    document->setDefaultTextOption(option);

    QXmlStreamReader reader(package.mainDocument());
    BodyReader body(reader, styles, theme, *document);
    body.read();
    // XML errors only stop the reading loops early, so they are checked once afterwards and
    // reported with the line where reading stopped.
    if (reader.hasError())
        throw DocxError(QStringLiteral("文件内容已损坏（正文第%1行有错误）").arg(reader.lineNumber()));
    SetPageSetup(*document, body.page);
    // The document is marked unmodified, so it starts out with no unsaved changes.
    document->setModified(false);
    document->setUndoRedoEnabled(true);
    return document;
}
