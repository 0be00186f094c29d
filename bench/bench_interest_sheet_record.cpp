// How long the calculation record of a 30-segment interest calculation takes
// to build: a loan at the one-year LPR through its fixings, with repayments
// that split it into exactly 30 segments, computed once; then the record the
// calculation sheet is written from, built from the engine's result (and,
// for comparison, the engine and the record together). Prints the median and
// the slowest of several runs, in milliseconds.
//
//   build/bench/bench_interest_sheet_record [runs]
#include "interest/InterestRecord.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {
constexpr int kSegments = 30;

// The loan with the fewest quarterly repayments that gives 30 segments.
InterestRequest ThirtySegmentLoan(const RateData& rates)
{
    InterestRequest request;
    request.principal = 500'000'000; // 5,000,000 yuan
    request.start = QDate(2019, 8, 20);
    request.end = QDate(2026, 8, 20);
    request.rate.mode = RateMode::OneYearLprMultiple;
    request.rate.multipleE4 = 15'000; // 1.5 times
    for (int quarter = 1; quarter <= 28; ++quarter) {
        if (ComputeInterest(request, rates).segments.size() >= kSegments)
            break;
        request.repayments << Repayment{request.start.addMonths(3 * quarter).addDays(5), 10'000'000};
    }
    return request;
}

// The entries as the screen would list them.
QList<calc::Item> Inputs(const InterestRequest& request)
{
    QList<calc::Item> inputs{{QStringLiteral("本金"), FenText(request.principal), QStringLiteral("元")},
                             {QStringLiteral("起息日"), DateText(request.start), QString()},
                             {QStringLiteral("截止日"), DateText(request.end), QString()},
                             {QStringLiteral("利率方式"), RateModeNames().at(1), QString()},
                             {QStringLiteral("倍数"), QStringLiteral("1.5"), QString()}};
    for (const Repayment& repayment : request.repayments)
        inputs << calc::Item{QStringLiteral("还款（%1）").arg(DateText(repayment.date)), FenText(repayment.amount),
                             QStringLiteral("元")};
    return inputs;
}

void Report(const char* what, const std::function<void()>& step, int runs)
{
    QList<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        step();
        times << clock.nsecsElapsed() / 1e6;
    }
    std::sort(times.begin(), times.end());
    std::printf("%-48s median %7.3f ms   slowest %7.3f ms\n", what, times.at(times.size() / 2), times.last());
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const RateData rates = LoadRateData();
    const InterestRequest request = ThirtySegmentLoan(rates);
    const InterestResult result = ComputeInterest(request, rates);
    const QList<calc::Item> inputs = Inputs(request);
    std::printf("%lld segments, %lld repayments, interest %s yuan\n", static_cast<long long>(result.segments.size()),
                static_cast<long long>(request.repayments.size()), qPrintable(FenText(result.interest)));

    calc::Record record;
    Report(
        "record from the engine's result", [&] { record = InterestRecord(inputs, request, result); }, runs);
    Report(
        "engine and record", [&] { record = InterestRecord(inputs, request, ComputeInterest(request, rates)); }, runs);
    std::printf("  %lld steps, %lld sources, %lld articles\n", static_cast<long long>(record.steps.size()),
                static_cast<long long>(record.sources.size()), static_cast<long long>(record.articles.size()));
    return 0;
}
