/*
 * Reads a table in two passes: first into plain records, then into a QTextTable. readTable
 * collects tblPr and tblGrid into TableProps. readRow tracks the grid column of each w:tc.
 * readCell reads a cell's paragraphs into a QTextDocument of its own. To do this it swaps out the
 * shared cursor, fresh flag and list map, then restores them. buildTable places the cells on an
 * owner grid, resolving overlapping spans and vertical merges, then inserts the table, pastes the
 * texts, formats and merges cells, and leaves the cursor just past the table.
 * readTableAsParagraphs flattens tables nested too deeply.
 */
#include "documents/docx/reader/DocxBodyReader.h"

#include "documents/docx/DocxFormat.h"
#include "documents/docx/DocxReader.h"
#include "documents/docx/DocxXml.h"

#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <QXmlStreamReader>
#include <algorithm>

// Tables of a part: read whole first, then built.
namespace docx {
using namespace xml;

namespace {
constexpr int kMaxTableRows = 20000;
constexpr int kMaxTableColumns = 63; // Word's own limit
constexpr int kMaxLength = kMaxTwips;
// Word's default cell margins left and right.
constexpr int kCellPaddingTwips = 108;

// A column with width 0 gets a default (variable) QTextLength, and every other column a fixed
// pixel width. If the widths sum to 0 or less, the format keeps whatever constraints it had.
// Example: {2000, 0, 3000} gives two fixed columns and one variable one.
void setColumnWidths(QTextTableFormat& format, const QList<int>& twips)
{
    int total = 0;
    for (int w : twips)
        total += w;
    if (total <= 0)
        return;
    QList<QTextLength> widths;
    for (int w : twips)
        widths << (w > 0 ? QTextLength(QTextLength::FixedLength, TwipsToPixels(w)) : QTextLength());
    format.setColumnWidthConstraints(widths);
}

// 72 points to the inch. At 96 pixels per inch, 0.5 pt becomes about 0.67 px.
double pointsToPixels(double points)
{
    return points * PixelsPerInch() / 72.0;
}

// A new block is inserted first, so the appended text starts a paragraph of its own rather than
// joining the last one of `to`.
void appendDocument(QTextDocument& to, const QTextDocument& from)
{
    QTextCursor end(&to);
    end.movePosition(QTextCursor::End);
    end.insertBlock();
    end.insertFragment(QTextDocumentFragment(&from));
}

} // namespace

// Filled by readTableProperties and readGrid. readCell adds cellWidths as cells are read, and
// buildTable pads or trims grid to the final column count.
struct BodyReader::TableProps {
    QString style;
    BorderSet borders;
    std::optional<Qt::Alignment> alignment;
    std::optional<QTextLength> width;
    int indent = 0;
    bool fixedLayout = false;
    QList<int> grid;       // column widths, twips
    QList<int> cellWidths; // preferred widths of single-column cells, twips
};

void BodyReader::readTableProperties(TableProps& table)
{
    // tblBorders continues past the final skipCurrentElement and leaves the element to
    // BorderSet::Parse. Every other child, handled or not, is skipped to its end.
    while (m_reader.readNextStartElement()) {
        if (Is(m_reader, QLatin1String("tblStyle"))) {
            table.style = Attr(m_reader, QLatin1String("val"));
        } else if (Is(m_reader, QLatin1String("tblBorders"))) {
            table.borders = BorderSet::Parse(m_reader);
            continue;
        } else if (Is(m_reader, QLatin1String("jc"))) {
            const QString value = Attr(m_reader, QLatin1String("val"));
            // Any other value, "left" included, leaves alignment unset, and tableFormat then uses
            // AlignLeft.
            if (value == QLatin1String("center"))
                table.alignment = Qt::AlignHCenter;
            else if (value == QLatin1String("right") || value == QLatin1String("end"))
                table.alignment = Qt::AlignRight;
        } else if (Is(m_reader, QLatin1String("tblW"))) {
            const QString type = Attr(m_reader, QLatin1String("type"));
            const QString value = Attr(m_reader, QLatin1String("w"));
            // A value with "%" is a percentage from 0 to 100. Without it, the value is fiftieths
            // of a percent up to 5000. Example: "2500" gives 2500 / 50 = 50%, and by integer
            // division "2549" also gives 50. A zero or unreadable value leaves width unset.
            if (type == QLatin1String("pct")) {
                // "100%" or fiftieths of a percent ("5000").
                const bool sign = value.endsWith(QLatin1Char('%'));
                const auto percent =
                    sign ? CheckedNumber(QStringView(value).chopped(1), 0, 100) : CheckedNumber(value, 0, 5000);
                if (percent && *percent > 0)
                    table.width = QTextLength(QTextLength::PercentageLength, sign ? *percent : *percent / 50);
            } else if (type == QLatin1String("dxa")) {
                // dxa widths are twips. Other types, such as "auto", leave width unset, so the
                // table takes Qt's own width.
                if (const auto twips = IntAttr(m_reader, QLatin1String("w"), 1, kMaxLength))
                    table.width = QTextLength(QTextLength::FixedLength, TwipsToPixels(*twips));
            }
        } else if (Is(m_reader, QLatin1String("tblLayout"))) {
            table.fixedLayout = Attr(m_reader, QLatin1String("type")) == QLatin1String("fixed");
        } else if (Is(m_reader, QLatin1String("tblInd"))) {
            // Negative indents become 0, so the table's left margin is never negative.
            table.indent = std::max(0, IntAttr(m_reader, QLatin1String("w"), -kMaxLength, kMaxLength).value_or(0));
        }
        m_reader.skipCurrentElement();
    }
}

void BodyReader::readGrid(TableProps& table)
{
    while (m_reader.readNextStartElement()) {
        // Grid columns beyond 63 are dropped. An unreadable width counts as 0, which
        // setColumnWidths leaves variable.
        if (Is(m_reader, QLatin1String("gridCol")) && table.grid.size() < kMaxTableColumns)
            table.grid << IntAttr(m_reader, QLatin1String("w"), 0, kMaxLength).value_or(0);
        m_reader.skipCurrentElement();
    }
}

QTextTableFormat BodyReader::tableFormat(const TableProps& props, double border) const
{
    QTextTableFormat format;
    // Spacing and padding are zero here because each cell gets its own left and right padding in
    // buildTable. `border` is already in pixels, and 0 means no border style.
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

// One cell as the file states it; its paragraphs are read into a
// document of their own and put into the table once its shape is known.
struct BodyReader::CellData {
    // row and column place the cell on the grid, and span is its gridSpan in columns.
    // continuesAbove comes from a vMerge whose val is not "restart". borders records only whether
    // the cell's own tcBorders draw any line. content stays null for continuation cells.
    int row = 0, column = 0, span = 1;
    bool continuesAbove = false;
    bool borders = false;
    std::optional<QTextCharFormat::VerticalAlignment> verticalAlignment;
    std::unique_ptr<QTextDocument> content;
};

// Tables are read whole first and built afterwards, so that damaged or
// contradictory spans and merges are resolved on a plain grid and the
// rich-text table only ever sees consistent merges.
void BodyReader::readTable(int depth)
{
    TableProps props;
    std::vector<CellData> cells;
    int rows = 0;
    // The default table style is applied only when the first row arrives, after any tblPr has had
    // its chance to name a style.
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
        // A table with more than kMaxTableRows rows throws DocxError instead of being read
        // further.
        if (rows >= kMaxTableRows)
            throw DocxError(QStringLiteral("文件中的表格过大"));
        if (!propsResolved) {
            propsResolved = true;
            if (props.style.isEmpty())
                props.style = m_context.styles.defaultTableStyle();
        }
        // m_tableDepth is raised only while a row is being read.
        ++m_tableDepth;
        readRow(rows++, depth, props, cells);
        --m_tableDepth;
    }
    // A table without rows inserts nothing, not even an empty table.
    if (rows == 0)
        return;
    buildTable(rows, props, cells);
}

void BodyReader::readRow(int row, int depth, TableProps& props, std::vector<CellData>& cells)
{
    // column is the grid column of the next cell. gridBefore sets it directly, and each cell moves
    // it by its span, capped at 63. Example: gridBefore 1, then spans 2 and 1, puts the cells at
    // columns 1 and 3.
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
        // Uses the cell's clamped column and span, so cells past column 63 all land on the last
        // column.
        column = std::min(cell.column + cell.span, kMaxTableColumns);
        cells.push_back(std::move(cell));
    }
}

// Word lays out a table that is not fixed by its cells' preferred widths,
// which may differ from the grid the file states.
void useCellWidths(QTextTable& table, const BodyReader::TableProps& props)
{
    // The cells' widths replace the grid only in an autofit table where every column has a
    // positive width from a single-column cell. Example: three columns with cellWidths {2000, 0,
    // 1500} keep the grid widths.
    if (props.fixedLayout || props.cellWidths.size() < table.columns())
        return;
    for (int c = 0; c < table.columns(); ++c)
        if (props.cellWidths[c] <= 0)
            return;
    QTextTableFormat format = table.format();
    setColumnWidths(format, props.cellWidths.mid(0, table.columns()));
    table.setFormat(format);
}

BodyReader::CellData BodyReader::readCell(int row, int column, int depth, TableProps& props)
{
    CellData cell;
    cell.row = row;
    // Cells beyond Word's 63 columns share the last one.
    cell.column = std::min(column, kMaxTableColumns - 1);
    int preferredWidth = 0;
    bool contentStarted = false;
    // The outer cursor, fresh flag and lists are saved here and restored after the cell, so the
    // cell's paragraphs go into cell.content without touching the outer document.
    QTextCursor outer = m_cursor;
    const bool outerFresh = m_fresh;
    // Lists belong to one document; a cell's are its own.
    QHash<qint64, QTextList*> outerLists = std::exchange(m_lists, {});
    // Runs once, at the first child that is not tcPr, or at the end of the cell. It clamps the
    // span to the columns left: at column 60, span 5 becomes 3. The default font is copied while
    // m_cursor still points into the outer document. Continuation cells get no document.
    auto startContent = [&] {
        if (contentStarted)
            return;
        contentStarted = true;
        cell.span = std::min(cell.span, kMaxTableColumns - cell.column);
        if (cell.continuesAbove)
            return;
        cell.content = std::make_unique<QTextDocument>();
        cell.content->setUndoRedoEnabled(false);
        cell.content->setDefaultFont(m_cursor.document()->defaultFont());
        m_cursor = QTextCursor(cell.content.get());
        m_cursor.beginEditBlock();
        m_fresh = true;
    };
    while (m_reader.readNextStartElement()) {
        // tcPr counts only before any content. A later tcPr is handed to readBlockElement like any
        // other child.
        if (!contentStarted && Is(m_reader, QLatin1String("tcPr"))) {
            while (m_reader.readNextStartElement()) {
                if (Is(m_reader, QLatin1String("tcW"))) {
                    const QString type = Attr(m_reader, QLatin1String("type"));
                    // Only twips count as a preferred width. A missing type is taken as dxa, and
                    // pct or auto widths are ignored.
                    if (type.isEmpty() || type == QLatin1String("dxa"))
                        preferredWidth = IntAttr(m_reader, QLatin1String("w"), 0, kMaxLength).value_or(0);
                } else if (Is(m_reader, QLatin1String("gridSpan"))) {
                    cell.span = IntAttr(m_reader, QLatin1String("val"), 1, kMaxTableColumns).value_or(1);
                } else if (Is(m_reader, QLatin1String("vMerge"))) {
                    // A vMerge without val continues the cell above. Only "restart" begins a new
                    // vertical merge.
                    cell.continuesAbove = Attr(m_reader, QLatin1String("val")) != QLatin1String("restart");
                } else if (Is(m_reader, QLatin1String("vAlign"))) {
                    const QString value = Attr(m_reader, QLatin1String("val"));
                    // Any other value, "top" and unknown ones alike, gives AlignTop.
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
    // Makes sure an empty cell, or one with only tcPr, still gets its document and its span clamp.
    startContent();
    if (cell.content)
        m_cursor.endEditBlock();
    m_cursor = outer;
    m_fresh = outerFresh;
    m_lists = std::move(outerLists);
    // A preferred width is recorded only for single-column cells, and the first one seen in a
    // column wins. Example: 2000 in row 0 and 2500 in row 1 of column 1 keep 2000.
    if (cell.span == 1 && preferredWidth > 0) {
        while (props.cellWidths.size() <= cell.column)
            props.cellWidths << 0;
        if (props.cellWidths[cell.column] <= 0)
            props.cellWidths[cell.column] = preferredWidth;
    }
    return cell;
}

void BodyReader::buildTable(int rows, TableProps& props, std::vector<CellData>& cells)
{
    // The table is wide enough for both the grid and the furthest cell end. Example: a grid of 3
    // with a cell at column 2, span 3, gives 5 columns. The cell count is passed to
    // m_context.limits before the owner grid is allocated.
    int columns = std::max<int>(1, props.grid.size());
    for (const CellData& cell : cells)
        columns = std::max(columns, cell.column + cell.span);
    m_context.limits.countCells(qint64(rows) * columns);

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
        // span counts free places from the cell's column and stops at the first taken one.
        // Example: span 3 at column 1 with column 2 already owned shrinks to 1.
        int span = 0;
        while (span < cell.span && at(cell.row, cell.column + span) < 0)
            ++span;
        if (span == 0) {
            // Its place is taken: its text goes to whoever holds it.
            const int holder = at(cell.row, cell.column);
            if (cell.content && placed[holder].data->content)
                appendDocument(*placed[holder].data->content, *cell.content);
            else if (cell.content)
                placed[holder].data->content = std::move(cell.content);
            continue;
        }
        // A continuation joins the cell above only if that cell starts at the same column, has the
        // same span and ends just above this row. Otherwise it becomes a separate, empty cell,
        // because continuations carry no content.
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
        // owner stores indexes into placed. data points into cells, which is not resized while the
        // table is built.
        placed.push_back({cell.row, cell.column, 1, span, &cell});
        for (int c = 0; c < span; ++c)
            at(cell.row, cell.column + c) = int(placed.size() - 1);
    }

    // The style's borders come first and the table's own tblBorders override them. The widest edge
    // then sets one line width for the whole table.
    BorderSet borders = m_context.styles.tableBorders(props.style);
    borders.override(props.borders);
    double border = pointsToPixels(borders.widest());
    // When only cells state borders, a 0.5 pt line is used for the whole grid.
    if (border <= 0 && std::any_of(cells.begin(), cells.end(), [](const CellData& c) { return c.borders; }))
        border = pointsToPixels(0.5); // a grid drawn with each cell's own borders
    // The grid is padded with zeros (variable columns) or cut, so it has exactly one width per
    // column.
    while (props.grid.size() < columns)
        props.grid << 0;
    if (props.grid.size() > columns)
        props.grid.resize(columns);

    QTextTable* table = m_cursor.insertTable(rows, columns, tableFormat(props, border));
    // Text first, into the unmerged cells; then each cell's format and
    // last the merges, which bring no text of their own.
    for (const Placed& cell : placed) {
        // Cells whose document is missing or empty keep the single empty paragraph the table gave
        // them.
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
    for (const Placed& cell : placed) {
        QTextTableCellFormat format;
        // Only left and right padding are set, 108 twips each, and no top or bottom padding.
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
    // Merges use the spans resolved above, so each one covers places owned by that cell alone.
    for (const Placed& cell : placed)
        if (cell.rowSpan > 1 || cell.span > 1)
            table->mergeCells(cell.row, cell.column, cell.rowSpan, cell.span);
    // Runs after the table format is set, so the cells' widths replace the grid widths written by
    // tableFormat.
    useCellWidths(*table, props);

    m_cursor = QTextCursor(m_cursor.document());
    // A new cursor is placed on the position just after the table, and m_fresh is set as it is for
    // a new cell document.
    m_cursor.setPosition(table->lastPosition() + 1);
    m_fresh = true;
}

// Too deeply nested: the cells' paragraphs, one after another.
void BodyReader::readTableAsParagraphs(int depth, const QString& tableStyle)
{
    while (m_reader.readNextStartElement()) {
        // Only rows, their cells and the cells' block content are read, while tblPr, tblGrid and
        // tcPr are skipped. Once depth exceeds MaxNesting, even rows are skipped, so nothing
        // deeper is read.
        if (!Is(m_reader, QLatin1String("tr")) || depth > ReadLimits::MaxNesting) {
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

} // namespace docx
