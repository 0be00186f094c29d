#include "standards/StandardsTable.h"

#include "common/DataFolders.h"
#include "standards/StandardsCsv.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <cmath>

QString StandardsProblem::message() const
{
    QString where = QDir::toNativeSeparators(file);
    if (line > 0)
        where += QStringLiteral(" 第%1行").arg(line);
    if (!column.isEmpty())
        where += QStringLiteral("，“%1”列").arg(column);
    return where + QStringLiteral("：") + what;
}

std::optional<int> YearOfText(const QString& text)
{
    if (text.size() != 4)
        return std::nullopt;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    return text.toInt();
}

namespace {
// A figure as a file holds it: a plain number, blanks around it allowed.
// Thousands separators, units and the like are not guessed at.
std::optional<double> FigureOfCell(const QString& cell)
{
    bool ok = false;
    const double value = cell.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The year cell of a file: "2013", or "2013年" as the lists show it.
std::optional<int> YearOfCell(const QString& cell)
{
    QString text = cell.trimmed();
    if (text.endsWith(QStringLiteral("年")))
        text.chop(1);
    return YearOfText(text);
}

QString FigureText(double value)
{
    return QString::number(value, 'g', 15);
}

// Column name → cell index in a header record (names trimmed).
QMap<QString, int> ColumnsOf(const QStringList& header)
{
    QMap<QString, int> columns;
    for (int i = 0; i < header.size(); ++i)
        columns.insert(header.at(i).trimmed(), i);
    return columns;
}

QSet<QByteArray>& ReportedFiles()
{
    static QSet<QByteArray> reported;
    return reported;
}
} // namespace

StandardsFileRead ReadStandardsFile(const QByteArray& bytes, const QString& path,
                                    const StandardsFileDefinition& definition, RowSource source)
{
    StandardsFileRead read;
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
    const auto problem = [&](int line, const QString& column, const QString& what) {
        read.problems << StandardsProblem{path, digest, line, column, what};
    };

    const QList<CsvRecord> records = ParseCsv(DecodeCsvText(bytes));
    if (records.isEmpty())
        return read;
    const QMap<QString, int> columns = ColumnsOf(records.first().cells);
    const QStringList needed = QStringList{definition.yearColumn} + definition.figureColumns;
    bool complete = true;
    for (const QString& name : needed) {
        if (!columns.contains(name)) {
            problem(records.first().line, name, QStringLiteral("标题行缺少此列，整个文件未使用"));
            complete = false;
        }
    }
    if (!complete)
        return read;

    for (qsizetype r = 1; r < records.size(); ++r) {
        const CsvRecord& record = records.at(r);
        const auto cellOf = [&](const QString& name) { return record.cells.value(columns.value(name)); };

        const QString yearCell = cellOf(definition.yearColumn);
        const std::optional<int> year = YearOfCell(yearCell);
        if (!year) {
            problem(record.line, definition.yearColumn,
                    yearCell.trimmed().isEmpty()
                        ? QStringLiteral("缺少年份，此行未使用")
                        : QStringLiteral("“%1”不是四位数的年份，此行未使用").arg(yearCell.trimmed()));
            continue;
        }
        StandardsRow row{*year, {}, source, path};
        bool usable = true;
        for (const QString& name : definition.figureColumns) {
            const QString cell = cellOf(name).trimmed();
            const std::optional<double> figure = FigureOfCell(cell);
            // One report per row: the first figure that cannot be used.
            if (cell.isEmpty())
                problem(record.line, name, QStringLiteral("缺少数额，此行未使用"));
            else if (!figure)
                problem(record.line, name, QStringLiteral("“%1”不是数字，此行未使用").arg(cell));
            else if (*figure < 0)
                problem(record.line, name, QStringLiteral("数额不能为负数，此行未使用"));
            else {
                row.figures << *figure;
                continue;
            }
            usable = false;
            break;
        }
        if (usable)
            read.rows << row;
    }
    return read;
}

QString UserStandardsFile(const QString& fileName)
{
    const QString folder = UserDataFolder(kStandardsFolder);
    return folder.isEmpty() ? QString() : QDir(folder).filePath(fileName);
}

QList<StandardsFile> StandardsFiles(const QString& fileName)
{
    const QString user = QDir::cleanPath(UserDataFolder(kStandardsFolder));
    const QString beside = QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(kStandardsFolder));
    QList<StandardsFile> files;
    for (const QString& folder : DataFolders(kStandardsFolder)) {
        const QString clean = QDir::cleanPath(folder);
        const RowSource source = clean == user     ? RowSource::UserFile
                                 : clean == beside ? RowSource::BesideProgram
                                                   : RowSource::SharedFolder;
        const QString path = QDir(clean).filePath(fileName);
        if (QFileInfo(path).isFile())
            files << StandardsFile{path, source};
    }
    // The user's corrections win, then a copy beside the program (a firm's
    // shared drive), then the installed one.
    std::stable_sort(files.begin(), files.end(),
                     [](const StandardsFile& a, const StandardsFile& b) { return a.source < b.source; });
    return files;
}

const StandardsRow* StandardsTable::row(int year) const
{
    const auto it = rows.constFind(year);
    return it == rows.cend() ? nullptr : &*it;
}

QList<int> StandardsTable::yearsNewestFirst() const
{
    QList<int> years = rows.keys();
    std::reverse(years.begin(), years.end());
    return years;
}

StandardsTable LoadStandardsTable(const StandardsFileDefinition& definition, const QList<StandardsRow>& builtIn)
{
    StandardsTable table;
    for (const StandardsRow& row : builtIn)
        table.rows.insert(row.year, row);
    for (const StandardsFile& file : StandardsFiles(definition.fileName)) {
        QFile in(file.path);
        if (!in.open(QIODevice::ReadOnly)) {
            table.problems << StandardsProblem{file.path, QByteArray(), 0, QString(),
                                               QStringLiteral("无法读取（%1），未使用").arg(in.errorString())};
            continue;
        }
        const StandardsFileRead read = ReadStandardsFile(in.readAll(), file.path, definition, file.source);
        for (const StandardsRow& row : read.rows)
            table.rows.insert(row.year, row);
        table.problems << read.problems;
    }
    return table;
}

bool SaveUserStandardsRow(const StandardsFileDefinition& definition, int year, const QList<double>& figures,
                          QString* error)
{
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const QString path = UserStandardsFile(definition.fileName);
    if (path.isEmpty())
        return fail(QStringLiteral("找不到用户数据文件夹"));
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return fail(QStringLiteral("无法建立文件夹 %1").arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath())));

    // The rows already there are kept as they are, unknown columns included.
    QStringList header;
    QList<QStringList> rows;
    QFile existing(path);
    if (existing.exists()) {
        if (!existing.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("无法读取 %1：%2").arg(QDir::toNativeSeparators(path), existing.errorString()));
        const QList<CsvRecord> records = ParseCsv(DecodeCsvText(existing.readAll()));
        existing.close();
        if (!records.isEmpty()) {
            for (const QString& name : records.first().cells)
                header << name.trimmed();
            for (qsizetype r = 1; r < records.size(); ++r)
                rows << records.at(r).cells;
        }
    }
    for (const QString& name : QStringList{definition.yearColumn} + definition.figureColumns)
        if (!header.contains(name))
            header << name;
    const QMap<QString, int> columns = ColumnsOf(header);
    const int yearIndex = columns.value(definition.yearColumn);
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [&](const QStringList& cells) { return YearOfCell(cells.value(yearIndex)) == year; }),
               rows.end());
    QStringList row(header.size());
    row[yearIndex] = QString::number(year);
    for (int i = 0; i < definition.figureColumns.size() && i < figures.size(); ++i)
        row[columns.value(definition.figureColumns.at(i))] = FigureText(figures.at(i));
    rows << row;
    // Rows in year order, so the file reads as a table does.
    std::stable_sort(rows.begin(), rows.end(), [yearIndex](const QStringList& a, const QStringList& b) {
        return YearOfCell(a.value(yearIndex)).value_or(0) < YearOfCell(b.value(yearIndex)).value_or(0);
    });

    QString text;
    for (const QStringList& cells : QList<QStringList>{header} + rows) {
        QStringList written;
        for (const QString& cell : cells)
            written << CsvCell(cell);
        text += written.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0 || !out.commit())
        return fail(QStringLiteral("无法写入 %1：%2").arg(QDir::toNativeSeparators(path), out.errorString()));
    return true;
}

QList<StandardsProblem> TakeUnreportedProblems(const QList<StandardsProblem>& problems)
{
    QList<StandardsProblem> fresh;
    QSet<QByteArray> seenNow;
    for (const StandardsProblem& problem : problems) {
        const QByteArray key = problem.file.toUtf8() + '\0' + problem.fileDigest;
        if (ReportedFiles().contains(key))
            continue;
        seenNow << key;
        fresh << problem;
    }
    ReportedFiles().unite(seenNow);
    return fresh;
}

void ForgetReportedProblems()
{
    ReportedFiles().clear();
}
