// How long a calculation sheet takes for a long interest calculation (the
// record of a loan whose working runs to 30 segments, with its rates' sources
// and articles quoted in full): building the sheet from its template, then
// writing it as .docx and as .pdf. Prints the median of several runs of each step, in milliseconds,
// wall clock and this process's processor time (which other programs on a
// busy machine do not inflate as much). The target for an export (building
// the sheet and writing one file) is under 100 ms.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_calculation_sheet [runs] [folder to keep the files in]
#include "ThirtySegmentLoan.h"
#include "Timing.h"
#include "calculation/CalculationSheet.h"
#include "documents/output/DocumentOutput.h"
#include "firm/FirmProfile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

namespace {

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
    QStandardPaths::setTestModeEnabled(true);
    const RateData rates = LoadRateData();
    const InterestRequest thirty = ThirtySegmentLoan(rates);
    const calc::Record record = InterestRecord(RecordInputs(thirty), thirty, ComputeInterest(thirty, rates));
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
    // An export writes one file: the sheet built anew and saved.
    for (const auto& [what, path] : {std::pair{"export as .docx (target < 100 ms)", docx},
                                     std::pair{"export as .pdf (target < 100 ms)", pdf}})
        print(what, measure(runs, [&] {
                  const auto fresh = calc::BuildCalculationSheet(record, matter, firm, today);
                  ok = SaveDocument(*fresh, path).isEmpty() && ok;
              }));
    if (!ok)
        std::printf("a file could not be written\n");
    return ok ? 0 : 1;
}
