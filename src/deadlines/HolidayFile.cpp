#include "deadlines/HolidayFile.h"

#include "deadlines/DateText.h"
#include "standards/StandardsCsv.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>

#include <algorithm>

namespace {
HolidaySource SourceOf(RowSource source)
{
    switch (source) {
    case RowSource::BuiltIn:
        return HolidaySource::BuiltIn;
    case RowSource::SharedFolder:
        return HolidaySource::SharedFolder;
    case RowSource::BesideProgram:
        return HolidaySource::BesideProgram;
    case RowSource::UserFile:
        break;
    }
    return HolidaySource::UserFile;
}

// A column's name as its header cell gives it (blanks and a stray byte-order mark dropped).
QString ColumnName(const QString& cell)
{
    QString name = cell.trimmed();
    if (name.startsWith(QChar(0xFEFF)))
        name.remove(0, 1);
    return name;
}

QMap<QString, int> ColumnsOf(const QStringList& header)
{
    QMap<QString, int> columns;
    for (int i = 0; i < header.size(); ++i)
        columns.insert(ColumnName(header.at(i)), i);
    return columns;
}

QString KindText(DayArrangement kind)
{
    return kind == DayArrangement::Rest ? QStringLiteral("休息") : QStringLiteral("上班");
}
} // namespace

HolidayFileRead ReadHolidayFile(const QByteArray& bytes, const QString& path, HolidaySource source)
{
    HolidayFileRead read;
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
    const auto problem = [&](int line, const QString& column, const QString& what) {
        read.problems << HolidayProblem{path, digest, line, column, what};
    };
    const QList<CsvRecord> records = ParseCsv(DecodeCsvText(bytes));
    if (records.isEmpty())
        return read;
    const QMap<QString, int> columns = ColumnsOf(records.first().cells);
    bool complete = true;
    for (const QString& name : {kHolidayDateColumn, kHolidayKindColumn}) {
        if (!columns.contains(name)) {
            problem(records.first().line, name, QStringLiteral("标题行缺少此列，整个文件未使用"));
            complete = false;
        }
    }
    if (!complete)
        return read;

    for (qsizetype r = 1; r < records.size(); ++r) {
        const CsvRecord& record = records.at(r);
        const auto cellOf = [&](const QString& name) {
            return columns.contains(name) ? record.cells.value(columns.value(name)).trimmed() : QString();
        };
        const QString dateCell = cellOf(kHolidayDateColumn);
        const std::optional<QDate> date = ReadDate(dateCell);
        if (!date) {
            problem(record.line, kHolidayDateColumn,
                    dateCell.isEmpty() ? QStringLiteral("缺少日期，此行未使用")
                                       : QStringLiteral("“%1”不是日期（应如2027-01-01），此行未使用").arg(dateCell));
            continue;
        }
        const QString kindCell = cellOf(kHolidayKindColumn);
        DayArrangement kind;
        if (kindCell == QStringLiteral("休息"))
            kind = DayArrangement::Rest;
        else if (kindCell == QStringLiteral("上班"))
            kind = DayArrangement::Work;
        else {
            problem(record.line, kHolidayKindColumn,
                    kindCell.isEmpty() ? QStringLiteral("缺少安排（休息或上班），此行未使用")
                                       : QStringLiteral("“%1”应为“休息”或“上班”，此行未使用").arg(kindCell));
            continue;
        }
        read.days << HolidayDay{*date, kind, cellOf(kHolidayFestivalColumn), source, path};
    }
    return read;
}

HolidayTable LoadHolidayTable()
{
    HolidayTable table{BuiltInHolidayCalendar(), {}};
    for (const StandardsFile& file : StandardsFiles(kHolidayFileName)) {
        QFile in(file.path);
        if (!in.open(QIODevice::ReadOnly)) {
            table.problems << HolidayProblem{file.path, QByteArray(), 0, QString(),
                                               QStringLiteral("无法读取（%1），未使用").arg(in.errorString())};
            continue;
        }
        const HolidayFileRead read = ReadHolidayFile(in.readAll(), file.path, SourceOf(file.source));
        for (const HolidayDay& day : read.days)
            table.calendar.add(day);
        table.problems << read.problems;
    }
    return table;
}

bool SaveUserHolidayYear(int year, const QList<HolidayDay>& days, QString* error)
{
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const QString path = UserStandardsFile(kHolidayFileName);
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
                header << ColumnName(name);
            for (qsizetype r = 1; r < records.size(); ++r)
                rows << records.at(r).cells;
        }
    }
    for (const QString& name : {kHolidayDateColumn, kHolidayKindColumn, kHolidayFestivalColumn})
        if (!header.contains(name))
            header << name;
    const QMap<QString, int> columns = ColumnsOf(header);
    const int dateIndex = columns.value(kHolidayDateColumn);
    const auto dateOf = [dateIndex](const QStringList& cells) { return ReadDate(cells.value(dateIndex)); };
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [&](const QStringList& cells) {
                                  const std::optional<QDate> date = dateOf(cells);
                                  return date && date->year() == year;
                              }),
               rows.end());
    for (const HolidayDay& day : days) {
        if (day.date.year() != year)
            continue;
        QStringList row(header.size());
        row[dateIndex] = DateText(day.date);
        row[columns.value(kHolidayKindColumn)] = KindText(day.arrangement);
        row[columns.value(kHolidayFestivalColumn)] = day.festival;
        rows << row;
    }
    // Rows in date order (rows without a readable date first, as they were).
    std::stable_sort(rows.begin(), rows.end(), [&](const QStringList& a, const QStringList& b) {
        return dateOf(a).value_or(QDate()) < dateOf(b).value_or(QDate());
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

QList<HolidayProblem> TakeUnreportedHolidayProblems(const QList<HolidayProblem>& problems)
{
    return TakeUnreportedProblems(problems);
}

void ForgetReportedHolidayProblems()
{
    ForgetReportedProblems();
}
