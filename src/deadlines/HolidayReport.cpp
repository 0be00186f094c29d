/*
 * Loads the calendar, warns about only the problems not yet reported for their file, and returns
 * the calendar either way.
 */
#include "deadlines/HolidayReport.h"

#include "common/ShowMessage.h"

HolidayCalendar LoadAndReportHolidays()
{
    const HolidayTable table = LoadHolidayTable();
    const QList<HolidayProblem> problems = TakeUnreportedHolidayProblems(table.problems);
    if (!problems.isEmpty()) {
        QStringList lines{QStringLiteral("节假日数据文件中有以下数据不能使用，已略过；其余数据照常使用。")};
        lines << ProblemReportLines(problems);
        ShowMessage(lines.join(QLatin1Char('\n')), QMessageBox::Warning);
    }
    return table.calendar;
}
