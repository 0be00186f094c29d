/*
 * Adapts the generic data-file reader and writer to holiday rows: one definition describes the
 * file's columns, DayOf turns each read row into a HolidayDay, and loading overlays all file rows
 * on the built-in calendar. Saving goes one row at a time through SaveUserDataRow into the user's
 * own file, and the problem-reporting functions pass straight through to the data-file versions.
 */
#include "deadlines/HolidayFile.h"

#include "datafiles/DataFileReader.h"
#include "datafiles/DataFileWriter.h"
#include "deadlines/DateText.h"
#include "standards/StandardsTable.h"

#include <QSet>

namespace {
const QString kRest = QStringLiteral("休息");
const QString kWork = QStringLiteral("上班");

// The two enums map name for name; UserFile is the value after each switch, so both functions
// return on every path.
HolidaySource SourceOf(DataSource source)
{
    switch (source) {
    case DataSource::BuiltIn:
        return HolidaySource::BuiltIn;
    case DataSource::SharedFolder:
        return HolidaySource::SharedFolder;
    case DataSource::BesideProgram:
        return HolidaySource::BesideProgram;
    case DataSource::UserFile:
        break;
    }
    return HolidaySource::UserFile;
}

DataSource DataSourceOf(HolidaySource source)
{
    switch (source) {
    case HolidaySource::BuiltIn:
        return DataSource::BuiltIn;
    case HolidaySource::SharedFolder:
        return DataSource::SharedFolder;
    case HolidaySource::BesideProgram:
        return DataSource::BesideProgram;
    case HolidaySource::UserFile:
        break;
    }
    return DataSource::UserFile;
}

// A row as the reader gives it: its key is a date, its values 安排 and 节日.
HolidayDay DayOf(const DataRow& row)
{
    // value() yields an empty value for a missing column, so an absent 节日 gives an empty festival;
    // any arrangement text other than 休息 reads as 上班.
    return {row.dateKey(), row.values.value(0).text == kRest ? DayArrangement::Rest : DayArrangement::Work,
            row.values.value(1).text, SourceOf(row.source), row.file};
}

QString SaveDay(const QDate& date, DayArrangement arrangement, const QString& festival)
{
    // Returns the writer's message, which the callers treat as success when empty.
    return SaveUserDataRow(HolidayDataDefinition(), DateText(date),
                           {arrangement == DayArrangement::Rest ? kRest : kWork, festival});
}
} // namespace

const DataFileDefinition& HolidayDataDefinition()
{
    // Built once on first use; the festival column is marked mayBeAbsent, matching the optional
    // 节日.
    static const DataFileDefinition definition = [] {
        DataColumn festival = DataColumn::textColumn(kHolidayFestivalColumn, true);
        festival.mayBeAbsent = true;
        return DataFileDefinition{kStandardsFolder,
                                  kHolidayFileName,
                                  kHolidayDateColumn,
                                  KeyKind::Date,
                                  {DataColumn::choiceColumn(kHolidayKindColumn, {kRest, kWork}), festival}};
    }();
    return definition;
}

HolidayFileRead ReadHolidayFile(const QByteArray& bytes, const QString& path, HolidaySource source)
{
    const DataFileRead data = ReadDataBytes(bytes, path, HolidayDataDefinition(), DataSourceOf(source));
    HolidayFileRead read;
    for (const DataRow& row : data.rows)
        read.days << DayOf(row);
    read.problems = data.problems;
    return read;
}

HolidayTable LoadHolidayTable()
{
    HolidayTable table{BuiltInHolidayCalendar(), {}};
    // The files' rows, merged by date (the user's own file wins); each wins
    // over the built-in row of its date.
    const DataTable files = LoadDataTable(HolidayDataDefinition(), {});
    // add replaces a listed date, so every file row overrides the built-in row of the same date.
    for (const DataRow& row : files.rows)
        table.calendar.add(DayOf(row));
    table.problems = files.problems;
    return table;
}

bool SaveUserHolidayYear(int year, const QList<HolidayDay>& days, QString* error)
{
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const QString path = UserDataFile(HolidayDataDefinition());
    if (path.isEmpty())
        return fail(QStringLiteral("找不到用户数据文件夹"));

    // Dates of other years are skipped, and each written date is remembered so the cleanup pass
    // below leaves it alone.
    QSet<QDate> kept;
    for (const HolidayDay& day : days) {
        if (day.date.year() != year)
            continue;
        kept << day.date;
        if (const QString message = SaveDay(day.date, day.arrangement, day.festival); !message.isEmpty())
            return fail(message);
    }
    // Days taken out of the year: the reader has no "no row", so the row says
    // what the day is anyway.
    for (const DataRow& row : ReadDataFileNow(path, HolidayDataDefinition(), DataSource::UserFile).rows) {
        const QDate date = row.dateKey();
        if (date.year() != year || kept.contains(date))
            continue;
        // The file is reread after the writes, so the rows just saved are seen too and skipped
        // through kept. Example: a removed Saturday 2026-09-26 is rewritten as 休息 with no festival
        // and a removed weekday as 上班, just what the weekend rule gives an unlisted date.
        const DayArrangement plain = date.dayOfWeek() >= Qt::Saturday ? DayArrangement::Rest : DayArrangement::Work;
        if (const QString message = SaveDay(date, plain, QString()); !message.isEmpty())
            return fail(message);
    }
    return true;
}

QList<HolidayProblem> TakeUnreportedHolidayProblems(const QList<HolidayProblem>& problems)
{
    return TakeUnreportedDataProblems(problems);
}

void ForgetReportedHolidayProblems()
{
    ForgetReportedDataProblems();
}
