/*
 * Formats data problems as messages and report lines, and keeps one set of file-and-content keys
 * for the whole run, so each problem file is reported once per content until
 * ForgetReportedDataProblems empties the set.
 */
#include "datafiles/DataProblem.h"

#include "datafiles/DataFileDefinition.h"

#include <QDir>
#include <QSet>

QString DataProblem::message() const
{
    QString where = QDir::toNativeSeparators(file);
    if (line > 0)
        where += QStringLiteral(" 第%1行").arg(line);
    if (!column.isEmpty())
        where += QStringLiteral("，“%1”列").arg(QuotedCell(column));
    return where + QStringLiteral("：") + what;
}

QStringList ProblemReportLines(const QList<DataProblem>& problems)
{
    QStringList lines;
    for (qsizetype i = 0; i < problems.size() && i < kReportedProblemsMax; ++i)
        lines << problems.at(i).message();
    if (problems.size() > kReportedProblemsMax)
        lines << QStringLiteral("另有%1处问题未列出。").arg(problems.size() - kReportedProblemsMax);
    return lines;
}

namespace {
QSet<QByteArray>& ReportedFiles()
{
    static QSet<QByteArray> reported;
    return reported;
}
} // namespace

QList<DataProblem> TakeUnreportedDataProblems(const QList<DataProblem>& problems)
{
    QList<DataProblem> fresh;
    QSet<QByteArray> seenNow;
    for (const DataProblem& problem : problems) {
        // The key joins path and content digest with a zero byte; every problem of one file passes
        // in the same call, because keys join the shared set only after the loop.
        const QByteArray key = problem.file.toUtf8() + '\0' + problem.fileDigest;
        if (ReportedFiles().contains(key))
            continue;
        seenNow << key;
        fresh << problem;
    }
    ReportedFiles().unite(seenNow);
    return fresh;
}

void ForgetReportedDataProblems()
{
    ReportedFiles().clear();
}
