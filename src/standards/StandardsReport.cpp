/*
 * Shows one warning listing the table's problems not yet reported, under a line saying they were
 * skipped; nothing when all were reported.
 */
#include "standards/StandardsReport.h"

#include "common/ShowMessage.h"

void ReportStandardsProblems(const StandardsTable& table)
{
    const QList<StandardsProblem> problems = TakeUnreportedProblems(table.problems);
    if (problems.isEmpty())
        return;
    QStringList lines{QStringLiteral("标准数据文件中有以下数据不能使用，已略过；其余数据照常使用。")};
    lines << ProblemReportLines(problems);
    ShowMessage(lines.join(QLatin1Char('\n')), QMessageBox::Warning);
}
