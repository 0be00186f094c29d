// How the reader of a firm's data files copes with hostile files: a 200 MB
// file (sparse, and one really written), a million bad rows, a file just
// under the limits, and a table loaded a thousand times as every calculation
// loads it. Each is read in a process of its own, which prints the time
// (wall clock, and the processor time, which other programs on a busy
// machine do not inflate), the outcome and the process's peak memory and
// what the read added to it.
//
//   build/bench/bench_data_files
#include "common/DataFolders.h"
#include "compensation/CompStandards.h"
#include "datafiles/DataFileReader.h"
#include "standards/StandardsTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
const QByteArray kHeader = "事故年份,城镇居民人均可支配收入,城镇居民人均消费支出,农村居民人均纯收入,"
                           "农村居民人均生活消费支出,职工月平均工资,住宿费每日,住院伙食补助每日\n";

double Seconds(const timeval& t)
{
    return t.tv_sec + t.tv_usec / 1e6;
}

// Makes the file in a child process, then reads it there: the time and the
// memory are the read's alone (the peak is the whole process's).
void Measure(const char* what, const std::function<QString(const QString&)>& make,
             const std::function<QString(const QString&)>& read)
{
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        QTemporaryDir dir;
        const QString path = make(dir.filePath(QStringLiteral("人身损害赔偿标准.csv")));
        rusage before{};
        getrusage(RUSAGE_SELF, &before);
        QElapsedTimer timer;
        timer.start();
        const QString outcome = read(path);
        const double ms = timer.nsecsElapsed() / 1e6;
        rusage after{};
        getrusage(RUSAGE_SELF, &after);
        const double cpu =
            Seconds(after.ru_utime) + Seconds(after.ru_stime) - Seconds(before.ru_utime) - Seconds(before.ru_stime);
        std::printf("  %-42s %8.1f ms (CPU %7.1f ms)  peak %6.1f MB (+%5.1f MB)  %s\n", what, ms, cpu * 1000,
                    after.ru_maxrss / 1024.0, (after.ru_maxrss - before.ru_maxrss) / 1024.0, qPrintable(outcome));
        std::fflush(stdout);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
}

QString ReadOnce(const QString& path)
{
    const DataFileRead read = ReadDataFileNow(path, StandardsDataDefinition(CompStandardsFile()), DataSource::UserFile);
    QString outcome = QStringLiteral("%1 rows, %2 problems").arg(read.rows.size()).arg(read.problems.size());
    if (!read.problems.isEmpty())
        outcome += QStringLiteral(": ") + read.problems.first().what.left(40);
    return outcome;
}

QString Written(const QString& path, const QByteArray& bytes)
{
    QFile out(path);
    if (out.open(QIODevice::WriteOnly))
        out.write(bytes);
    return path;
}

QString Sparse(const QString& path, qint64 size)
{
    QFile out(path);
    if (out.open(QIODevice::WriteOnly))
        out.resize(size);
    return path;
}

// A file of `size` bytes really on the disk: a header and rows.
QString Filled(const QString& path, qint64 size)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return path;
    out.write(kHeader);
    QByteArray block;
    while (block.size() < 1024 * 1024)
        block += "2013,36469,24046,16476,11879,4672,120,100\n";
    while (out.size() < size)
        out.write(block);
    return path;
}

QByteArray Rows(int count, const QByteArray& row)
{
    QByteArray bytes = kHeader;
    for (int i = 0; i < count; ++i)
        bytes += row;
    return bytes;
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true); // never the user's real folder
    std::printf("Data file reader on hostile files (time of the read; peak memory of the process):\n");
    Measure(
        "200 MB, sparse", [](const QString& p) { return Sparse(p, 200LL * 1024 * 1024); }, ReadOnce);
    Measure(
        "200 MB, written", [](const QString& p) { return Filled(p, 200LL * 1024 * 1024); }, ReadOnce);
    Measure(
        "1,000,000 bad rows (2 MB)", [](const QString& p) { return Written(p, Rows(1'000'000, "x\n")); }, ReadOnce);
    Measure(
        "1,000,000 bad rows, read from memory", [](const QString& p) { return p; },
        [](const QString&) {
            const DataFileRead read = ReadDataBytes(Rows(1'000'000, "x\n"), QStringLiteral("f.csv"),
                                                    StandardsDataDefinition(CompStandardsFile()), DataSource::UserFile);
            return QStringLiteral("%1 problems, report of %2 lines")
                .arg(read.problems.size())
                .arg(ProblemReportLines(read.problems).size());
        });
    Measure(
        "10,000 bad rows (the most read)", [](const QString& p) { return Written(p, Rows(10'000, "x,1,2\n")); },
        ReadOnce);
    Measure(
        "10,000 good rows, 420 KB",
        [](const QString& p) { return Written(p, Rows(10'000, "2013,36469,24046,16476,11879,4672,120,100\n")); },
        ReadOnce);
    Measure(
        "a table loaded 1,000 times, files unchanged",
        [](const QString&) {
            const QString folder = UserDataFolder(kStandardsFolder);
            QDir().mkpath(folder);
            return Written(QDir(folder).filePath(CompStandardsFile().fileName),
                           Rows(200, "2013,36469,24046,16476,11879,4672,120,100\n"));
        },
        [](const QString& path) {
            // Its time well in the past, as a file the firm edited some time ago.
            QFile file(path);
            file.open(QIODevice::ReadWrite);
            file.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime);
            file.close();
            int rows = 0;
            for (int i = 0; i < 1000; ++i)
                rows += int(LoadCompStandards().rows.size());
            QFile::remove(path);
            return QStringLiteral("%1 rows in all").arg(rows);
        });
    return 0;
}
