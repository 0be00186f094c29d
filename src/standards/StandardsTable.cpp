/*
 * Adapts the generic data-file reader and writer to yearly standards tables.
 * StandardsDataDefinition turns a table's definition into a year-keyed file with one number column
 * per figure, and reading and saving both go through it. LoadStandardsTable starts from the
 * built-in rows and overlays each file's rows in the order DataFileEntries returns them, a later
 * insert replacing an earlier row of the same year. Keeping track of reported problems is left to
 * the data-file layer.
 */
#include "standards/StandardsTable.h"

#include "common/DataFolders.h"
#include "datafiles/DataFileWriter.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

const NumberRule& StandardsFigureRule()
{
    // Built once on the first call and shared by every figure column, so the dialog and file
    // reading apply the same rule.
    static const NumberRule rule{0, 1, 100'000'000, QStringLiteral("数额")};
    return rule;
}

DataFileDefinition StandardsDataDefinition(const StandardsFileDefinition& definition)
{
    DataFileDefinition data{kStandardsFolder, definition.fileName, definition.yearColumn, KeyKind::Year, {}};
    for (const QString& name : definition.figureColumns)
        data.columns << DataColumn::numberColumn(name, StandardsFigureRule());
    return data;
}

std::optional<int> YearOfText(const QString& text)
{
    // Rejects anything but four ASCII digits, so signs, spaces and full-width digits give none;
    // "0999" gives 999.
    if (text.size() != 4)
        return std::nullopt;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    return text.toInt();
}

namespace {
QString FigureText(double value)
{
    return QString::number(value, 'g', 15);
}

QList<StandardsRow> StandardsRowsOf(const QList<DataRow>& rows)
{
    QList<StandardsRow> standards;
    for (const DataRow& row : rows) {
        // Each data row becomes a standards row for its year, with figures taken from the row's
        // values in the order they are held.
        StandardsRow each{row.yearKey(), {}, row.source, row.file};
        for (const DataValue& value : row.values)
            each.figures << value.number.toDouble();
        standards << each;
    }
    return standards;
}
} // namespace

StandardsFileRead ReadStandardsFile(const QByteArray& bytes, const QString& path,
                                    const StandardsFileDefinition& definition, RowSource source)
{
    const DataFileRead read = ReadDataBytes(bytes, path, StandardsDataDefinition(definition), source);
    return {StandardsRowsOf(read.rows), read.problems};
}

QString UserStandardsFile(const QString& fileName)
{
    const QString folder = UserDataFolder(kStandardsFolder);
    return folder.isEmpty() ? QString() : QDir(folder).filePath(fileName);
}

QList<StandardsFile> StandardsFiles(const QString& fileName)
{
    QList<StandardsFile> files;
    for (const DataFileEntry& entry : DataFileEntries(kStandardsFolder, fileName))
        if (QFileInfo(entry.path).isFile())
            files << StandardsFile{entry.path, entry.source};
    return files;
}

const StandardsRow* StandardsTable::row(int year) const
{
    const auto it = rows.constFind(year);
    // A pointer into rows: valid only while this table lives unchanged.
    return it == rows.cend() ? nullptr : &*it;
}

QList<int> StandardsTable::yearsNewestFirst() const
{
    QList<int> years = rows.keys();
    // QMap keys come ascending, so reversing gives newest first.
    std::reverse(years.begin(), years.end());
    return years;
}

StandardsTable LoadStandardsTable(const StandardsFileDefinition& definition, const QList<StandardsRow>& builtIn)
{
    StandardsTable table;
    // Built-in rows go in first, so any file row of the same year replaces them on insert.
    for (const StandardsRow& row : builtIn)
        table.rows.insert(row.year, row);
    // Every entry of that name, so that a folder, FIFO or broken link in its
    // place is reported rather than passed over.
    const DataFileDefinition data = StandardsDataDefinition(definition);
    for (const DataFileEntry& entry : DataFileEntries(kStandardsFolder, definition.fileName)) {
        const DataFileRead read = ReadDataFile(entry.path, data, entry.source);
        // A later entry overwrites an earlier one for the same year; problems from every entry are
        // kept.
        for (const StandardsRow& row : StandardsRowsOf(read.rows))
            table.rows.insert(row.year, row);
        table.problems << read.problems;
    }
    return table;
}

bool SaveUserStandardsRow(const StandardsFileDefinition& definition, int year, const QList<double>& figures,
                          QString* error)
{
    // Written with 15 significant digits, so whole yuan up to 100,000,000 come out as plain
    // integers, e.g. 52000 as "52000".
    QStringList cells;
    for (const double figure : figures)
        cells << FigureText(figure);
    const QString failure = SaveUserDataRow(StandardsDataDefinition(definition), QString::number(year), cells);
    // The error text is optional; success is judged by an empty failure text alone.
    if (error)
        *error = failure;
    return failure.isEmpty();
}

QList<StandardsProblem> TakeUnreportedProblems(const QList<StandardsProblem>& problems)
{
    return TakeUnreportedDataProblems(problems);
}

void ForgetReportedProblems()
{
    ForgetReportedDataProblems();
}
