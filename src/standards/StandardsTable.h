#pragma once
#include "datafiles/DataFileDefinition.h"
#include "datafiles/DataFileReader.h"
#include "datafiles/DataProblem.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

// Yearly figures the law's calculations need (Beijing's per-capita income and
// consumption, average wages, daily allowances) are published every year.
// The program carries the years it was built with; a firm adds later years as
// rows of a standards file, one CSV file per table, in a folder "标准数据":
//
//   header row naming the columns (matched by name, in any order; unknown
//   columns are not used, and kept when a row is saved), then one row per
//   year.
//
// A row of the user's own file wins over one beside the program, which wins
// over one in the installed share folder, which wins over a built-in row of
// the same year.

inline const QString kStandardsFolder = QStringLiteral("标准数据");

// The standards files are data files (datafiles/DataFileReader.h): read and
// written by the one reader and writer every data file a firm keeps goes
// through, under the limits and checks described there.
//
// What the dialog accepts for a figure, and so what a file may hold: whole
// yuan from 1 to 100,000,000 (a figure well beyond any published one is a
// slip of the keyboard, not a wage). One rule for every figure column.
const NumberRule& StandardsFigureRule();

// The shape of one table: its file and its columns, and what a user is told
// about them where the figures are entered.
struct StandardsFileDefinition {
    QString fileName;          // "人身损害赔偿标准.csv"
    QString yearColumn;        // "事故年份"
    QStringList figureColumns; // in the order of StandardsRow::figures
    QString title;             // "人身损害赔偿标准"
    QString yearNote;          // which year's figures a row holds
    QStringList figureSources; // where each figure is published, in column order
};

// The data file a table's definition describes: the year key and one
// number column per figure under StandardsFigureRule().
DataFileDefinition StandardsDataDefinition(const StandardsFileDefinition& definition);

// Where a row comes from, lowest precedence first.
using RowSource = DataSource;

struct StandardsRow {
    int year = 0;
    QList<double> figures; // yuan, in the order of the table's figure columns
    RowSource source = RowSource::BuiltIn;
    QString file; // full path of the file it was read from; empty when built in
};

// A row (or a whole file) that cannot be used, and why.
using StandardsProblem = DataProblem;

struct StandardsFileRead {
    QList<StandardsRow> rows;
    QList<StandardsProblem> problems;
};

// The rows of one file's bytes. A row whose year or any figure is missing, not
// a number, negative or outside what the dialog accepts is skipped and
// reported once; the other rows are used. A year twice: the later row.
StandardsFileRead ReadStandardsFile(const QByteArray& bytes, const QString& path,
                                    const StandardsFileDefinition& definition, RowSource source);

// A year as a list shows it: exactly four digits ("2013"); nothing else.
std::optional<int> YearOfText(const QString& text);

struct StandardsFile {
    QString path;
    RowSource source;
};
// The table's files that exist, lowest precedence first: the installed share
// folder, the folder beside the program, the user's own folder. The one place
// that decides which row wins.
QList<StandardsFile> StandardsFiles(const QString& fileName);
// The user's own file of the table (which may not exist yet).
QString UserStandardsFile(const QString& fileName);

// The built-in rows overlaid with the rows of every file, and what could not
// be read.
struct StandardsTable {
    QMap<int, StandardsRow> rows;
    QList<StandardsProblem> problems;

    const StandardsRow* row(int year) const;
    QList<int> yearsNewestFirst() const;
};
StandardsTable LoadStandardsTable(const StandardsFileDefinition& definition, const QList<StandardsRow>& builtIn);

// Writes the row for `year` into the user's file, atomically: the file's other
// rows (and columns) are kept, a row of the same year is replaced, the folder
// is made when needed; UTF-8 with a header row. False, with the reason in
// `error`, when it cannot be written; the file is then as it was (a file that
// could not be read in full is never rewritten). See datafiles/DataFileWriter.h.
bool SaveUserStandardsRow(const StandardsFileDefinition& definition, int year, const QList<double>& figures,
                          QString* error = nullptr);

// The problems whose file has not been reported yet in this run (in the
// content it has now); they count as reported from then on.
QList<StandardsProblem> TakeUnreportedProblems(const QList<StandardsProblem>& problems);
// For tests: forgets what was reported.
void ForgetReportedProblems();
