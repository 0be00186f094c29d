#include "calculation/CalculationSheet.h"

#include "common/AmountInWords.h"
#include "common/Dates.h"
#include "documents/TemplateDocument.h"
#include "documents/docx/DocxFormat.h"
#include "firm/FirmProfile.h"
#include "law/LawLibrary.h"

#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <algorithm>

namespace calc {
namespace {

const QString kSectionNumber = QStringLiteral("{节号}");
const QString kMatter = QStringLiteral("{案件信息}");
const QString kInputs = QStringLiteral("{输入数据}");
const QString kSteps = QStringLiteral("{计算过程}");
const QString kResults = QStringLiteral("{计算结果}");
const QString kSources = QStringLiteral("{数据来源}");
const QString kNotes = QStringLiteral("{说明}");
const QString kArticles = QStringLiteral("{法律依据}");

// Tables of the working may have many columns; they are set a size smaller
// (五号) than the text so that seven columns fit the A4 text width.
constexpr double kWorkingTablePoints = 10.5;
// Indent of a quoted article's paragraphs: two characters of the text.
constexpr double kQuoteIndentCharacters = 2;

// Text widths in half ems: a Chinese character counts two, a digit or a
// Latin letter a little more than one (the faces' digits are wider than half
// an em), and a half em more for the line's ends.
constexpr double kLatinHalfEms = 1.15;
double HalfEms(QStringView text)
{
    double units = 1;
    for (const QChar c : text)
        units += c.unicode() >= 0x2E80 ? 2 : kLatinHalfEms;
    return units;
}

// The narrowest a cell's text should be set: its longest run of Latin
// characters, digits and signs (a date, an amount, a rate: broken, they would
// misread), and short Chinese texts ("周四", "元旦休息") whole; longer Chinese
// text may break anywhere.
double NarrowestHalfEms(const QString& text)
{
    constexpr double kWholeChineseHalfEms = 9;
    int run = 0, longestRun = 0;
    for (const QChar c : text) {
        run = (c.unicode() < 0x2E80 && !c.isSpace()) ? run + 1 : 0;
        longestRun = std::max(longestRun, run);
    }
    return std::max(1 + longestRun * kLatinHalfEms, std::min(HalfEms(text), kWholeChineseHalfEms));
}

// Shares of the text width for a table's columns, in per cent. Each column
// first gets the room its narrowest setting needs, so that dates and figures
// stay on one line; what is left goes to the columns by how much more their
// widest text would take. `availableHalfEms` is the room for text in a row,
// the cells' margins already taken off.
QList<double> ColumnShares(const QStringList& header, const QList<QStringList>& rows, double availableHalfEms)
{
    const int columns = int(header.size());
    QList<double> narrowest(columns, 4), widest(columns, 4);
    for (int c = 0; c < columns; ++c) {
        const auto take = [&](const QString& text) {
            narrowest[c] = std::max(narrowest[c], NarrowestHalfEms(text));
            widest[c] = std::max(widest[c], HalfEms(text));
        };
        take(header[c]);
        for (const QStringList& row : rows)
            take(row.value(c));
    }
    double narrowTotal = 0, wideTotal = 0;
    for (int c = 0; c < columns; ++c) {
        narrowTotal += narrowest[c];
        wideTotal += widest[c];
    }
    QList<double> widths = widest;
    if (wideTotal > availableHalfEms && narrowTotal < availableHalfEms) {
        // Between the two: the narrowest settings, and the rest shared out.
        const double spare = availableHalfEms - narrowTotal;
        for (int c = 0; c < columns; ++c)
            widths[c] = narrowest[c] + (widest[c] - narrowest[c]) * spare / (wideTotal - narrowTotal);
    } else if (wideTotal > availableHalfEms) {
        widths = narrowest;
    }
    double total = 0;
    for (double w : widths)
        total += w;
    for (double& w : widths)
        w = w * 100 / total;
    return widths;
}

QString ValueWithUnit(const Item& item)
{
    return item.unit.isEmpty() ? item.value : item.value + item.unit;
}

// Writes paragraphs and tables where a placeholder stood, in the
// placeholder's own paragraph and character format, so that a firm's edit of
// the template (font, size, spacing) carries over to what is written.
class PlaceholderWriter {
public:
    // Null when the template does not have the placeholder (a firm removed it).
    static std::optional<PlaceholderWriter> At(QTextDocument& document, const QString& placeholder)
    {
        QTextCursor found = document.find(placeholder, 0, QTextDocument::FindCaseSensitively);
        if (found.isNull())
            return std::nullopt;
        QTextCursor first(&document);
        first.setPosition(found.selectionStart() + 1);
        PlaceholderWriter writer(found, first.charFormat());
        writer.m_cursor.removeSelectedText();
        // The paragraph is empty now unless the template put text around the
        // placeholder; then what is written starts a paragraph of its own.
        writer.m_blockEmpty = writer.m_cursor.block().length() <= 1;
        if (!writer.m_blockEmpty && !writer.m_cursor.atBlockStart()) {
            writer.m_cursor.insertBlock(writer.m_block, writer.m_char);
            writer.m_blockEmpty = true;
        }
        return writer;
    }

    QTextBlockFormat blockFormat() const { return m_block; }
    QTextCharFormat charFormat() const { return m_char; }

    void paragraph(const QString& text) { paragraph(text, m_block, m_char); }
    void paragraph(const QString& text, const QTextBlockFormat& block, const QTextCharFormat& character)
    {
        if (m_blockEmpty)
            m_cursor.setBlockFormat(block);
        else
            m_cursor.insertBlock(block, character);
        m_cursor.insertText(text, character);
        m_blockEmpty = false;
    }

    // A bordered table across the text width; the first row is the header,
    // set in bold. `widths` are the columns' shares in per cent (empty: equal).
    void table(const QStringList& header, const QList<QStringList>& rows, const QList<double>& widths, double points)
    {
        if (!m_blockEmpty)
            m_cursor.insertBlock(m_block, m_char);
        const int columns = int(header.size());
        QTextTableFormat format;
        // Thin single lines. The cells draw their own edges, so on the page
        // two half lines meet (0.75 pt); Word draws the one line the width
        // says. Collapsed borders would draw each edge once, but the layout
        // then asks every cell for its neighbours, which for a long table of
        // the working costs more than the rest of the page together.
        format.setBorder(0.5);
        format.setBorderBrush(Qt::black);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderCollapse(false);
        format.setCellSpacing(0);
        format.setCellPadding(0); // the cells' own, below: Word's narrow margins
        format.setAlignment(Qt::AlignHCenter);
        // Fixed widths worked out from the template's text width, so that
        // Word and the painted page give each column the same room.
        const double textWidth = docx::TwipsToPixels(docx::PageSetupOf(*m_cursor.document()).textWidth());
        QList<QTextLength> constraints;
        for (int c = 0; c < columns; ++c)
            constraints << QTextLength(QTextLength::FixedLength,
                                       textWidth * (c < widths.size() ? widths[c] : 100.0 / columns) / 100);
        format.setColumnWidthConstraints(constraints);
        format.setHeaderRowCount(1);

        QTextTable* table = m_cursor.insertTable(int(rows.size()) + 1, columns, format);
        // The table went in after the empty paragraph it was inserted in;
        // that paragraph goes, so the table follows the text above at once.
        RemoveEmptyBlockBefore(*table);
        QTextBlockFormat cellBlock;
        cellBlock.setLineHeight(100, QTextBlockFormat::ProportionalHeight);
        QTextCharFormat cellChar = m_char;
        cellChar.setFontPointSize(points);
        QTextCharFormat headChar = cellChar;
        headChar.setFontWeight(QFont::Bold);
        QTextTableCellFormat cellFormat;
        cellFormat.setLeftPadding(4);
        cellFormat.setRightPadding(4);
        cellFormat.setTopPadding(1);
        cellFormat.setBottomPadding(1);
        const auto fill = [&](int row, const QStringList& texts, const QTextCharFormat& character) {
            for (int c = 0; c < columns; ++c) {
                table->cellAt(row, c).setFormat(cellFormat);
                QTextCursor cell = table->cellAt(row, c).firstCursorPosition();
                QTextBlockFormat block = cellBlock;
                block.setAlignment(row == 0 ? Qt::AlignHCenter : Qt::AlignLeft);
                cell.setBlockFormat(block);
                cell.insertText(texts.value(c), character);
            }
        };
        fill(0, header, headChar);
        for (int r = 0; r < rows.size(); ++r)
            fill(r + 1, rows[r], cellChar);
        // On after the table, in the paragraph that follows it.
        m_cursor = table->lastCursorPosition();
        m_cursor.movePosition(QTextCursor::NextBlock);
        m_cursor.setBlockFormat(m_block);
        m_blockEmpty = true;
    }

    // The room for text in a row of a table of `columns` columns set at
    // `points`, in half ems: the text width less each cell's margins and edges.
    double rowRoomHalfEms(int columns, double points) const
    {
        constexpr double kCellEdgesPoints = 4 * 2 * 0.75 + 1; // two 4 px margins and the borders
        const double textPoints = docx::PageSetupOf(*m_cursor.document()).textWidth() / 20.0;
        return (textPoints - columns * kCellEdgesPoints) / (points / 2);
    }

private:
    static void RemoveEmptyBlockBefore(const QTextTable& table)
    {
        QTextDocument* document = table.document();
        const QTextBlock before = document->findBlock(table.firstPosition() - 1);
        if (!before.isValid() || before.length() > 1 || !before.previous().isValid() ||
            before.previous().position() + before.previous().length() != before.position())
            return;
        QTextCursor cut(document);
        cut.setPosition(before.position() - 1);
        cut.setPosition(before.position(), QTextCursor::KeepAnchor);
        cut.removeSelectedText();
    }

    PlaceholderWriter(const QTextCursor& cursor, const QTextCharFormat& character)
        : m_cursor(cursor), m_block(cursor.blockFormat()), m_char(character)
    {
    }

    QTextCursor m_cursor;
    QTextBlockFormat m_block;
    QTextCharFormat m_char;
    bool m_blockEmpty = true;
};

// Takes out a section the sheet has nothing for: its heading (the paragraph
// before the placeholder's) and the placeholder's paragraph. The paragraph
// before the heading keeps its own format.
void RemoveSection(QTextDocument& document, const QString& placeholder, bool withHeading)
{
    const QTextCursor found = document.find(placeholder, 0, QTextDocument::FindCaseSensitively);
    if (found.isNull())
        return;
    const QTextBlock block = found.block();
    const QTextBlock first = withHeading && block.previous().isValid() ? block.previous() : block;
    QTextCursor cut(&document);
    cut.setPosition(first.position() > 0 ? first.position() - 1 : first.position());
    cut.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    cut.removeSelectedText();
}

// "{节号}" of the headings left, in order: 一、二、三、….
void NumberSections(QTextDocument& document)
{
    static const QStringList numerals = {
        QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"), QStringLiteral("四"), QStringLiteral("五"),
        QStringLiteral("六"), QStringLiteral("七"), QStringLiteral("八"), QStringLiteral("九"), QStringLiteral("十")};
    int number = 0;
    QTextCursor found = document.find(kSectionNumber, 0, QTextDocument::FindCaseSensitively);
    while (!found.isNull()) {
        QTextCursor first(&document);
        first.setPosition(found.selectionStart() + 1);
        ++number;
        const QString numeral = numerals.value(number - 1, QString::number(number));
        found.insertText(numeral + QStringLiteral("、"), first.charFormat());
        found = document.find(kSectionNumber, found.position(), QTextDocument::FindCaseSensitively);
    }
}

QList<QStringList> ItemRows(const QList<Item>& items)
{
    QList<QStringList> rows;
    for (const Item& item : items)
        rows << QStringList{item.label, ValueWithUnit(item)};
    return rows;
}

// A section: filled when it has something to say, else taken out.
template <class Write> void Section(QTextDocument& document, const QString& placeholder, bool hasContent, Write write)
{
    if (!hasContent) {
        RemoveSection(document, placeholder, true);
        return;
    }
    if (auto writer = PlaceholderWriter::At(document, placeholder))
        write(*writer);
}

void WriteSteps(PlaceholderWriter& writer, const QList<Step>& steps)
{
    QTextBlockFormat numbered = writer.blockFormat();
    numbered.setTextIndent(0);
    int number = 0;
    for (const Step& step : steps) {
        QString line = step.text;
        if (line.isEmpty() && step.table)
            line = step.table->caption;
        if (!line.isEmpty() || !step.table)
            writer.paragraph(QStringLiteral("%1. %2").arg(++number).arg(line), numbered, writer.charFormat());
        else
            ++number;
        if (step.table) {
            if (!step.text.isEmpty() && !step.table->caption.isEmpty()) {
                QTextBlockFormat caption = writer.blockFormat();
                caption.setAlignment(Qt::AlignHCenter);
                writer.paragraph(step.table->caption, caption, writer.charFormat());
            }
            writer.table(step.table->header, step.table->rows,
                         ColumnShares(step.table->header, step.table->rows,
                                      writer.rowRoomHalfEms(int(step.table->header.size()), kWorkingTablePoints)),
                         kWorkingTablePoints);
        }
    }
}

void WriteArticles(PlaceholderWriter& writer, const QList<law::ArticleRef>& refs)
{
    QTextCharFormat citationFormat = writer.charFormat();
    citationFormat.setFontWeight(QFont::Bold);
    QTextBlockFormat quoteFormat = writer.blockFormat();
    const double points = writer.charFormat().fontPointSize() > 0 ? writer.charFormat().fontPointSize() : 12;
    // In the layout's pixels, as the Word reader gives a template's indents.
    quoteFormat.setTextIndent(docx::TwipsToPixels(points * 20 * kQuoteIndentCharacters));
    for (const law::ArticleRef& ref : refs) {
        const law::Article* article = law::Resolve(ref);
        if (!article) {
            writer.paragraph(law::RefCitation(ref) + QStringLiteral("（本程序未收录该条文本，请查阅正式文本）"),
                             writer.blockFormat(), citationFormat);
            continue;
        }
        QString citation = article->statute + (article->numbered() ? article->numberText : article->label);
        if (!article->version.isEmpty())
            citation += QStringLiteral("（%1）").arg(article->version);
        if (!article->verified)
            citation += QStringLiteral("（未经核实）");
        writer.paragraph(citation, writer.blockFormat(), citationFormat);
        for (const QString& line : article->text.split(u'\n', Qt::SkipEmptyParts))
            writer.paragraph(line, quoteFormat, writer.charFormat());
    }
}

QStringList Numbered(const QStringList& lines)
{
    if (lines.size() < 2)
        return lines;
    QStringList numbered;
    for (int i = 0; i < lines.size(); ++i)
        numbered << QStringLiteral("%1. %2").arg(i + 1).arg(lines[i]);
    return numbered;
}

} // namespace

QString TotalLine(const MoneyTotal& total)
{
    const QString label = total.label.isEmpty() ? QStringLiteral("合计") : total.label;
    QString line = QStringLiteral("%1：%2元").arg(label, total.yuan);
    const AmountWords words = AmountInWords(total.yuan);
    if (words.ok())
        line += QStringLiteral("（大写：人民币%1）").arg(words.words);
    return line;
}

std::unique_ptr<QTextDocument> BuildCalculationSheet(const Record& record, const Matter& matter,
                                                     const FirmProfile& firm, const QDate& date,
                                                     const QStringList& extraNotes)
{
    std::unique_ptr<QTextDocument> document = LoadTemplate(kSheetTemplate);
    QTextDocument& sheet = *document;
    sheet.setUndoRedoEnabled(false);

    FillPlaceholder(sheet, QStringLiteral("{计算书标题}"),
                    record.title.isEmpty() ? QStringLiteral("计算书") : record.title);
    FillPlaceholder(sheet, QStringLiteral("{计算项目}"), record.screenCaption);
    FillPlaceholder(sheet, QStringLiteral("{计算日期}"), ChineseDate(date));

    QStringList matterLines;
    for (const auto& [label, text] :
         {std::pair{QStringLiteral("案件名称"), matter.caseName}, std::pair{QStringLiteral("案号"), matter.caseNumber},
          std::pair{QStringLiteral("委托人"), matter.client}})
        if (!text.trimmed().isEmpty())
            matterLines << label + QStringLiteral("：") + text.trimmed();
    if (matterLines.isEmpty()) {
        RemoveSection(sheet, kMatter, false);
    } else if (auto writer = PlaceholderWriter::At(sheet, kMatter)) {
        for (const QString& line : matterLines)
            writer->paragraph(line);
    }

    Section(sheet, kInputs, !record.inputs.isEmpty(), [&](PlaceholderWriter& writer) {
        writer.table({QStringLiteral("项目"), QStringLiteral("数据")}, ItemRows(record.inputs), {45, 55},
                     writer.charFormat().fontPointSize() > 0 ? writer.charFormat().fontPointSize() : 12);
    });
    Section(sheet, kSteps, !record.steps.isEmpty(),
            [&](PlaceholderWriter& writer) { WriteSteps(writer, record.steps); });
    Section(sheet, kResults, !record.results.isEmpty() || record.total.has_value(), [&](PlaceholderWriter& writer) {
        if (!record.results.isEmpty())
            writer.table({QStringLiteral("项目"), QStringLiteral("结果")}, ItemRows(record.results), {45, 55},
                         writer.charFormat().fontPointSize() > 0 ? writer.charFormat().fontPointSize() : 12);
        if (record.total) {
            QTextCharFormat bold = writer.charFormat();
            bold.setFontWeight(QFont::Bold);
            writer.paragraph(TotalLine(*record.total), writer.blockFormat(), bold);
        }
    });
    Section(sheet, kSources, !record.sources.isEmpty(), [&](PlaceholderWriter& writer) {
        for (const QString& line : Numbered(record.sources))
            writer.paragraph(line);
    });
    const QStringList notes = record.notes + extraNotes;
    Section(sheet, kNotes, !notes.isEmpty(), [&](PlaceholderWriter& writer) {
        for (const QString& line : Numbered(notes))
            writer.paragraph(line);
    });
    Section(sheet, kArticles, !record.articles.isEmpty(),
            [&](PlaceholderWriter& writer) { WriteArticles(writer, record.articles); });
    NumberSections(sheet);

    // Last, the firm's particulars, which stand in the header and may stand
    // anywhere a firm put them in its copy of the template.
    for (const auto& [placeholder, text] : FirmPlaceholders(firm))
        FillPlaceholder(sheet, placeholder, text);
    sheet.setModified(false);
    return document;
}

QString SheetFileName(const Record& record, const QDate& date)
{
    static const QRegularExpression refused(QStringLiteral("[\\\\/:*?\"<>|]"));
    QString name = QStringLiteral("计算书-%1-%2").arg(record.screenCaption, DateText(date));
    return name.remove(refused).trimmed();
}

} // namespace calc
