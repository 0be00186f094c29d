#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A row (or a whole data file) that cannot be used, and why.
struct DataProblem {
    QString file;
    QByteArray fileDigest; // of the file's content, so a changed file is reported again
    int line = 0;          // 0: the file as a whole
    QString column;
    QString what;
    // "<file> 第3行，“城镇居民人均消费支出”列：不是数字"
    QString message() const;
};

// The lines of a report of problems: the messages of the first
// kReportedProblemsMax, then how many more there are ("另有12处问题未列出。").
QStringList ProblemReportLines(const QList<DataProblem>& problems);

// The problems whose file has not been reported yet in this run (in the
// content it has now); they count as reported from then on.
QList<DataProblem> TakeUnreportedDataProblems(const QList<DataProblem>& problems);
// For tests: forgets what was reported.
void ForgetReportedDataProblems();
