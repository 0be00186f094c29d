#pragma once
#include "documents/docx/DocxPackage.h"
#include "documents/docx/reader/DocxNumbering.h"
#include "documents/docx/reader/DocxSection.h"
#include "documents/docx/reader/DocxStyles.h"

#include <QHash>
#include <QTextCursor>
#include <QTextTableFormat>
#include <memory>
#include <optional>
#include <vector>

class QTextDocument;
class QTextList;
class QTextTable;
class QXmlStreamReader;

namespace docx {

// Bounds far above any letter or contract, which a hostile or damaged file
// reaches long before it could take minutes or gigabytes to read. Counted over
// the whole file, headers and footers included.
struct ReadLimits {
    static constexpr int MaxParagraphs = 100000;
    static constexpr int MaxRuns = 1000000;
    static constexpr int MaxTableCells = 50000;
    static constexpr int MaxPictures = 2000;
    // Elements within elements; deeper ones are skipped, not recursed into.
    static constexpr int MaxNesting = 48;
    int paragraphs = 0;
    int runs = 0;
    int tableCells = 0;
    int pictures = 0;
    void countParagraph();
    void countRun();
    void countCells(qint64 cells);
    // Counts the paragraphs and runs of a part's XML as Word writes them
    // ("<w:p>", "<w:r ...") and refuses what would exceed the bounds.
    void preview(const QByteArray& xml) const;
};

// What reading one part (the main document, a header, a footer) draws on.
struct PartContext {
    const StyleSheet& styles;
    const ThemeFonts& theme;
    const Numbering& numbering;
    DocxPackage& package;
    QString partName;
    Relationships relationships;
    QString source; // the part's XML as text, which the reader reads
    ReadLimits& limits;
};

// Reads the paragraphs and tables of a part's XML into a rich-text document:
// paragraphs with their alignment, indentation, spacing and page breaks;
// runs with their formats; tables with borders, widths and merged cells;
// fields as runs that know their instruction; pictures; list numbering.
class BodyReader {
public:
    BodyReader(QXmlStreamReader& reader, PartContext& context, QTextDocument& document);

    // The main document (<w:document><w:body>), or a header or footer part.
    void readDocument();
    void readHeaderFooter();

    // The last section of the body, as far as the part stated it.
    Section section;

    struct TableProps;
    struct CellData;

private:
    void readBlocks(int depth, const QString& tableStyle);
    void readBlockElement(int depth, const QString& tableStyle);
    template <class ReadContent> void readContentControl(int depth, ReadContent readContent);
    void beginBlock(const QTextBlockFormat& blockFormat, const QTextCharFormat& markFormat);
    void readParagraph(int depth, const QString& tableStyle);
    void joinList(const ParaProps& props);
    void readInline(int depth);
    void readRun();
    void readPicture(const QTextCharFormat& around);
    void insertText(const QString& text, const QTextCharFormat& format);
    void pageBreak();

    // Fields: complex ones (begin, instruction, separate, result, end) may
    // run over several runs; simple ones are a container of their result.
    void fieldChar(const QString& type, const QTextCharFormat& format);
    void endField(const QTextCharFormat& format);
    bool inFieldInstruction() const;

    // Tables (DocxTableReader.cpp).
    void readTable(int depth);
    void readTableProperties(TableProps& table);
    void readGrid(TableProps& table);
    void readRow(int row, int depth, TableProps& props, std::vector<CellData>& cells);
    CellData readCell(int row, int column, int depth, TableProps& props);
    void buildTable(int rows, TableProps& props, std::vector<CellData>& cells);
    void readTableAsParagraphs(int depth, const QString& tableStyle);
    QTextTableFormat tableFormat(const TableProps& props, double border) const;

    QXmlStreamReader& m_reader;
    PartContext& m_context;
    QTextCursor m_cursor;
    // The cursor's block is still empty and unused: the next paragraph takes it.
    bool m_fresh = true;
    QString m_paragraphStyle;
    QString m_tableStyle;
    int m_tableDepth = 0;
    // Lists of this document by numbering instance and level.
    QHash<qint64, QTextList*> m_lists;
    struct Field {
        QString instruction;
        bool showingResult = false;
        bool resultShown = false;
    };
    std::vector<Field> m_fields;
    // Resolved formats by styles and direct properties.
    struct ResolvedRun {
        QTextCharFormat format;
        bool hidden = false;
        double points = 10.5;
    };
    const ResolvedRun& resolveRun(const QString& paragraphStyle, const QString& tableStyle, const RunProps& direct);
    QHash<QString, ResolvedRun> m_runFormats;
    QHash<QString, ParaProps> m_paragraphBases;
};

} // namespace docx
