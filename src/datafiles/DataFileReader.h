#pragma once
#include "datafiles/CsvText.h"
#include "datafiles/DataFileDefinition.h"
#include "datafiles/DataProblem.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

// Reading the data files a firm maintains: one reader for every kind.
//
// A data file is a CSV file as Excel and WPS save it (UTF-8 with or without
// a byte-order mark, GB18030, UTF-16 with a mark; comma, semicolon or tab as
// separator, decided from the header line). Its header row names the columns
// (matched by name, in any order; unknown columns are kept but not used),
// then one row per key. The same file name is looked for in a data folder
// (common/DataFolders.h): the user's own file wins over one beside the
// program, which wins over the installed share folder's, which wins over the
// program's built-in rows of the same key.
//
// Limits: a file over kDataFileMaxBytes or kDataFileMaxRows rows is refused
// as a whole, the size before anything is parsed. Only regular files are
// read (datafiles/RegularFile.h).
//
// Reported, with file, line and column (DataProblem):
//  - per row, the row then not used: a blank or bad key, a key outside
//    1900-2100, a cell its column does not accept (one problem per row, the
//    first bad cell); a key that appears twice in one file (the later row is
//    used, both lines named);
//  - per file, the file then not used at all: bytes that are not text in a
//    known encoding, a header lacking a column, a column name that appears
//    twice, more rows than the limit;
//  - a quote still open at the end of the file: named at the line where it
//    opened; the rows before it are used, that row and all after it not.
//
// HOW ANOTHER FILE KIND PLUGS IN (rates, holidays, a firm's profile):
//  1. A definition, once (a function returning a static const), e.g. the
//     loan prime rates:
//       const NumberRule percent{2, 0, 10000, QStringLiteral("利率")}; // 0.00 to 100.00
//       DataFileDefinition{QStringLiteral("利率数据"), QStringLiteral("贷款市场报价利率.csv"),
//                          QStringLiteral("公布日期"), KeyKind::Date,
//                          {DataColumn::numberColumn(QStringLiteral("一年期"), percent),
//                           DataColumn::optionalNumberColumn(QStringLiteral("五年期以上"), percent)}};
//     A NumberRule's min and max are in units of its decimals. Other kinds
//     of column: DataColumn::textColumn(name, blankAllowed) and
//     DataColumn::choiceColumn(name, {"休息", "上班"}); a column the header
//     may lack (a note such as "核对") has mayBeAbsent set. Keys: KeyKind::Year
//     ("2013"), KeyKind::Date ("2019-08-20"), KeyKind::Text.
//  2. Its rows: LoadDataTable(definition, builtInRows) gives every row in
//     force by key (DataTable::rows; DataRow::values in column order, a
//     number as an exact Decimal) and the problems; a screen shows
//     ProblemReportLines(TakeUnreportedDataProblems(problems)) (at most 20
//     and a count). Files are read once and again only when their size or
//     time changes, so loading on every calculation costs next to nothing.
//  3. Saving a row by key: SaveUserDataRow(definition, key, cells) in
//     datafiles/DataFileWriter.h (cells as text, in column order); it
//     returns the message to show, empty when saved.
// The yearly standards tables (standards/StandardsTable.h) are one such kind.

enum class DataSource { BuiltIn, SharedFolder, BesideProgram, UserFile }; // lowest precedence first

// One cell of a row as its column reads it.
struct DataValue {
    bool blank = true;
    Decimal number; // Number columns, when not blank
    QString text;   // the cell, trimmed (every kind)
};

// Reads one cell as its column takes it; a clause saying why not
// ("缺少数额", "“0.5”应为整数"), empty when the column takes it.
QString ReadDataCell(const DataColumn& column, const QString& cell, DataValue& value);

struct DataRow {
    QString key;             // normalised: "2013", "2019-08-20", trimmed text
    QList<DataValue> values; // in the definition's column order
    DataSource source = DataSource::BuiltIn;
    QString file; // full path of the file it was read from; empty when built in
    int line = 0;

    // The key as a year (KeyKind::Year) or a date (KeyKind::Date).
    int yearKey() const { return key.toInt(); }
    QDate dateKey() const { return QDate::fromString(key, QStringLiteral("yyyy-MM-dd")); }
};

// The text of a file as it was read, so that a save can write it back whole.
struct DataFileText {
    QStringList header;
    QList<CsvRecord> records; // the rows after the header, every one as it was
    QChar separator = QLatin1Char(',');
    TextEncoding encoding = TextEncoding::Utf8;
};

struct DataFileRead {
    QString path;
    QByteArray digest;   // of the bytes
    QList<DataRow> rows; // usable rows in file order, each key once
    QList<DataProblem> problems;
    // The whole file was read (may be rewritten): a known encoding, within
    // the limits, a complete header, every quote closed. An empty file is
    // complete.
    bool complete = false;
    // The problem (index in `problems`) that left it not read in full; -1.
    int notReadInFull = -1;
    DataFileText text;
};

// The rows of one file's bytes (no limit on their size is checked here).
DataFileRead ReadDataBytes(const QByteArray& bytes, const QString& path, const DataFileDefinition& definition,
                           DataSource source);
// The rows of the file at `path`, read now (limits and regular file checked).
// Nothing there: complete, no rows.
DataFileRead ReadDataFileNow(const QString& path, const DataFileDefinition& definition, DataSource source);
// As ReadDataFileNow, but a file already read is read again only when its
// size or modification time has changed (or changed within the clock's
// resolution of the last read: its bytes are then compared).
DataFileRead ReadDataFile(const QString& path, const DataFileDefinition& definition, DataSource source);
// For tests and after a save: forgets what was read.
void ForgetDataFileCache();

struct DataFileEntry {
    QString path;
    DataSource source;
};
// Everything named `fileName` in the data folders `folder` (regular or not),
// lowest precedence first: share folder, beside the program, the user's own.
QList<DataFileEntry> DataFileEntries(const QString& folder, const QString& fileName);
// The user's own file of a definition (which may not exist yet); empty when
// there is no user folder.
QString UserDataFile(const DataFileDefinition& definition);

// The built-in rows overlaid with the rows of every file, and what could
// not be read.
struct DataTable {
    QMap<QString, DataRow> rows; // by key
    QList<DataProblem> problems;

    const DataRow* row(const QString& key) const;
};
DataTable LoadDataTable(const DataFileDefinition& definition, const QList<DataRow>& builtIn);
