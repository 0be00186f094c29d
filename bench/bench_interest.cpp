// How long a long loan takes: 30 years at the over-five-years LPR through
// every fixing, 360 monthly repayments (equal principal), computed by the
// segment engine and filled into the working's table; and the same loan
// typed into 计算利息 and computed from the button. Then the calculation
// record (what the calculation sheet is written from) of a 30-segment
// calculation, built from the engine's result. Prints the median and the
// slowest of several runs, in milliseconds.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_interest [runs]
#include "ThirtySegmentLoan.h"
#include "interest/InterestEngine.h"
#include "interest/InterestRecord.h"
#include "interest/InterestScreenParts.h"
#include "shell/ScreenRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {
const QDate kStart = kThirtySegmentStart;
constexpr Fen kPrincipal = 300'000'000; // 3,000,000 yuan
constexpr int kMonths = 360;

InterestRequest LongLoan()
{
    InterestRequest request;
    request.principal = kPrincipal;
    request.start = kStart;
    request.end = kStart.addMonths(kMonths);
    request.rate.mode = RateMode::OverFiveLprMultiple;
    // Each month 1/360 of the principal and about the month's interest
    // (4.5 % a year on what is left), so the loan runs its whole term.
    for (int month = 1; month <= kMonths; ++month) {
        const Fen left = kPrincipal - kPrincipal / kMonths * (month - 1);
        request.repayments << Repayment{kStart.addMonths(month), kPrincipal / kMonths + left * 45 / 12'000};
    }
    return request;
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
    std::printf("%-48s median %7.2f ms   slowest %7.2f ms\n", what, times.at(times.size() / 2), times.last());
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    const RateData rates = LoadRateData();
    const InterestRequest request = LongLoan();

    InterestResult result;
    Report(
        "engine: 360 repayments, every fixing", [&] { result = ComputeInterest(request, rates); }, runs);
    std::printf("  %lld segments, interest %s yuan\n", static_cast<long long>(result.segments.size()),
                qPrintable(FenText(result.interest)));

    QWidget panel;
    QTableWidget* table = AddDetailTable(&panel, 0, 0, 8340, 3000);
    panel.show();
    Report(
        "engine and the working's table filled",
        [&] {
            FillDetailTable(table, ComputeInterest(request, rates).segments);
            app.processEvents();
        },
        runs);

    std::unique_ptr<QWidget> screen(CreateScreen(QStringLiteral("InterestForm")));
    screen->show();
    app.processEvents();
    screen->findChild<QLineEdit*>(QStringLiteral("本金"))->setText(FenText(kPrincipal));
    screen->findChild<QLineEdit*>(QStringLiteral("起息日"))->setText(DateText(request.start));
    screen->findChild<QLineEdit*>(QStringLiteral("截止日"))->setText(DateText(request.end));
    auto* mode = screen->findChild<QComboBox*>(QStringLiteral("利率方式"));
    mode->setCurrentIndex(mode->findText(QStringLiteral("五年期以上LPR的倍数")));
    auto* repayments = screen->findChild<QTableWidget*>(QStringLiteral("还款记录"));
    for (int row = 0; row < request.repayments.size(); ++row) {
        repayments->setItem(row, 0, new QTableWidgetItem(DateText(request.repayments.at(row).date)));
        repayments->setItem(row, 1, new QTableWidgetItem(FenText(request.repayments.at(row).amount)));
    }
    auto* compute = screen->findChild<QPushButton*>(QStringLiteral("计算按钮"));
    Report(
        "screen: 计算 pressed, results and table shown",
        [&] {
            compute->click();
            app.processEvents();
        },
        runs);
    std::printf("  利息合计 %s\n", qPrintable(screen->findChild<QLineEdit*>(QStringLiteral("利息合计"))->text()));

    const InterestRequest thirty = ThirtySegmentLoan(rates);
    const InterestResult thirtyResult = ComputeInterest(thirty, rates);
    const QList<calc::Item> inputs = RecordInputs(thirty);
    calc::Record record;
    Report(
        "record of a 30-segment calculation", [&] { record = InterestRecord(inputs, thirty, thirtyResult); }, runs);
    std::printf("  %lld segments, %lld sources, 本息合计 %s\n", static_cast<long long>(thirtyResult.segments.size()),
                static_cast<long long>(record.sources.size()), qPrintable(record.total->yuan));
    return 0;
}
