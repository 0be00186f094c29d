#pragma once
#include "datafiles/DataFileDefinition.h"
#include "datafiles/DataProblem.h"
#include "deadlines/HolidayCalendar.h"

#include <QByteArray>
#include <QList>
#include <QString>

// "标准数据/法定节假日.csv": the firm's own holiday rows. Columns (matched by
// name, in any order; others are ignored): 日期, 安排 (休息 or 上班) and,
// optionally, 节日. The files are found as the yearly standards are (the
// user's own folder wins over one beside the program, which wins over the
// installed one, which wins over the built-in rows), and merged day by day:
// a file's row for a date replaces the row of that date from below, so a firm
// can correct one day or enter a whole new year.
//
// The file is one kind of the firm's data files (datafiles/DataFileReader.h):
// read within its limits, every bad row reported by file, line and column,
// saved without losing the file's other rows and columns. This file is the
// one place that knows so; the rest of the program sees a HolidayCalendar.

// A row (or the whole file) that cannot be used: file, line, column and why.
using HolidayProblem = DataProblem;

inline const QString kHolidayFileName = QStringLiteral("法定节假日.csv");
inline const QString kHolidayDateColumn = QStringLiteral("日期");
inline const QString kHolidayKindColumn = QStringLiteral("安排");
inline const QString kHolidayFestivalColumn = QStringLiteral("节日");

// The file's definition: key 日期 (a date), 安排 (休息 or 上班), 节日 (optional).
const DataFileDefinition& HolidayDataDefinition();

struct HolidayFileRead {
    QList<HolidayDay> days;
    QList<HolidayProblem> problems; // file, line and column of each row not used
};

// The rows of one file's bytes; a row whose date or arrangement cannot be
// read is skipped and reported, the other rows are used.
HolidayFileRead ReadHolidayFile(const QByteArray& bytes, const QString& path, HolidaySource source);

struct HolidayTable {
    HolidayCalendar calendar;
    QList<HolidayProblem> problems;
};
// The built-in rows overlaid with the rows of every holiday file there is.
HolidayTable LoadHolidayTable();

// Writes `days` (dates of `year`) into the user's own file, a row of the same
// date replaced, the file's other rows and columns kept; the folder is made
// when needed. A day of that year the file lists but `days` no longer holds
// is written as the day it is without an arrangement (a weekday 上班, a
// weekend day 休息), so that it changes nothing. False, with the reason in
// `error`, when it cannot be written.
bool SaveUserHolidayYear(int year, const QList<HolidayDay>& days, QString* error = nullptr);

// The problems whose file has not been reported yet in this run (in the
// content it has now); they count as reported from then on.
QList<HolidayProblem> TakeUnreportedHolidayProblems(const QList<HolidayProblem>& problems);
// For tests: forgets what was reported.
void ForgetReportedHolidayProblems();
