// How long a calculation sheet takes for a long interest calculation (30
// segments in a 7-column table, 10 lines of working, 3 articles quoted in
// full): building the sheet from its template, then writing it as .docx and
// as .pdf. Prints the median of several runs of each step, in milliseconds,
// wall clock and this process's processor time (which other programs on a
// busy machine do not inflate as much). The target for building and writing
// both files is under 100 ms.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_calculation_sheet [runs] [folder to keep the files in]
#include "calculation/CalculationSheet.h"
#include "documents/output/DocumentOutput.h"
#include "firm/FirmProfile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

namespace {

struct Timing {
    double wallMs = 0;
    double cpuMs = 0;
};

double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

Timing measure(int runs, const std::function<void()>& step)
{
    QList<double> walls, cpus;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        const double cpu = processCpuMs();
        timer.start();
        step();
        walls << timer.nsecsElapsed() / 1e6;
        cpus << processCpuMs() - cpu;
    }
    std::sort(walls.begin(), walls.end());
    std::sort(cpus.begin(), cpus.end());
    return {walls[walls.size() / 2], cpus[cpus.size() / 2]};
}

// A loan of 1,000,000 yuan overdue through 30 rate periods.
calc::Record InterestRecord()
{
    calc::Record record;
    record.title = QStringLiteral("利息计算书");
    record.screenCaption = QStringLiteral("计算利息");
    record.inputs = {{QStringLiteral("本金"), QStringLiteral("1000000"), QStringLiteral("元")},
                     {QStringLiteral("起算日"), QStringLiteral("2019-08-20"), QString()},
                     {QStringLiteral("截止日"), QStringLiteral("2026-12-13"), QString()},
                     {QStringLiteral("利率标准"), QStringLiteral("一年期贷款市场报价利率"), QString()},
                     {QStringLiteral("上浮比例"), QStringLiteral("50"), QStringLiteral("%")}};
    calc::Table segments{QStringLiteral("分段计算"),
                         {QStringLiteral("序号"), QStringLiteral("起日"), QStringLiteral("止日"),
                          QStringLiteral("天数"), QStringLiteral("基准利率"), QStringLiteral("适用利率"),
                          QStringLiteral("利息（元）")},
                         {}};
    QDate from(2019, 8, 20);
    for (int i = 1; i <= 30; ++i) {
        const QDate to = from.addDays(86);
        const int basisPoints = 425 - i * 4; // 4.21% down to 3.05%
        const qint64 days = from.daysTo(to) + 1;
        const qint64 fen = 100000000LL * basisPoints * 3 / 2 / 10000 * days / 360;
        segments.rows << QStringList{
            QString::number(i),
            from.toString(Qt::ISODate),
            to.toString(Qt::ISODate),
            QString::number(days),
            QStringLiteral("%1.%2%").arg(basisPoints / 100).arg(basisPoints % 100, 2, 10, QLatin1Char('0')),
            QStringLiteral("%1%").arg(basisPoints * 3 / 2 / 100.0, 0, 'f', 3),
            QStringLiteral("%1.%2").arg(fen / 100).arg(fen % 100, 2, 10, QLatin1Char('0'))};
        from = to.addDays(1);
    }
    record.steps << calc::Step{QStringLiteral("利息 = 本金 × 适用利率 × 天数 ÷ 360，按利率调整分段计算"), std::nullopt};
    record.steps << calc::Step{QString(), segments};
    for (int i = 3; i <= 10; ++i)
        record.steps << calc::Step{
            QStringLiteral("第%1段至第%2段利息小计 = 36011.11 + 35673.33 + 35200.00 = 106884.44元")
                .arg(i * 3 - 2)
                .arg(i * 3),
            std::nullopt};
    record.results = {{QStringLiteral("利息"), QStringLiteral("1012345.67"), QStringLiteral("元")},
                      {QStringLiteral("本息合计"), QStringLiteral("2012345.67"), QStringLiteral("元")}};
    record.total = calc::MoneyTotal{QStringLiteral("本息合计"), QStringLiteral("2012345.67")};
    record.sources = {QStringLiteral("一年期贷款市场报价利率（2019-08-20至2026-11-20各期公布）")};
    record.articles = {{"民法典", 676}, {"民法典", 680}, {"民间借贷规定", 25}};
    return record;
}

void print(const char* step, const Timing& timing)
{
    std::printf("%-40s %8.1f ms  (cpu %8.1f ms)\n", step, timing.wallMs, timing.cpuMs);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    QTemporaryDir scratch;
    const QDir folder(argc > 2 ? QString::fromLocal8Bit(argv[2]) : scratch.path());
    const calc::Record record = InterestRecord();
    const FirmProfile firm = LoadFirmProfile();
    const QDate today(2026, 12, 13);
    const calc::Matter matter{QStringLiteral("甲公司诉乙公司借款合同纠纷"), QStringLiteral("（2026）京0105民初12345号"),
                              QStringLiteral("甲公司")};

    // The first build reads and caches the template; what is timed is the
    // lawyer's second and later sheets, as in the program.
    calc::BuildCalculationSheet(record, matter, firm, today);

    const QString docx = folder.filePath(QStringLiteral("计算书-计算利息.docx"));
    const QString pdf = folder.filePath(QStringLiteral("计算书-计算利息.pdf"));
    bool ok = true;
    print("build the sheet", measure(runs, [&] { calc::BuildCalculationSheet(record, matter, firm, today); }));
    const auto sheet = calc::BuildCalculationSheet(record, matter, firm, today);
    print("write .docx", measure(runs, [&] { ok = SaveDocument(*sheet, docx).isEmpty() && ok; }));
    print("write .pdf", measure(runs, [&] { ok = SaveDocument(*sheet, pdf).isEmpty() && ok; }));
    print("build + .docx + .pdf (target < 100 ms)", measure(runs, [&] {
              const auto fresh = calc::BuildCalculationSheet(record, matter, firm, today);
              ok = SaveDocument(*fresh, docx).isEmpty() && ok;
              ok = SaveDocument(*fresh, pdf).isEmpty() && ok;
          }));
    if (!ok)
        std::printf("a file could not be written\n");
    return ok ? 0 : 1;
}
