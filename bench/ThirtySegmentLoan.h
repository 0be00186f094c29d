#pragma once
// The interest case both the interest and the calculation-sheet benchmarks
// time: a loan whose working runs to 30 segments.
#include "common/Dates.h"
#include "interest/Money.h"
#include "interest/InterestEngine.h"
#include "interest/InterestRecord.h"

#include <QDate>
#include <QList>

inline const QDate kThirtySegmentStart(2019, 8, 20);

// A loan at 1.5 times the one-year LPR from its first fixing, with the fewest
// quarterly repayments that cut it into 30 segments.
inline InterestRequest ThirtySegmentLoan(const RateData& rates)
{
    InterestRequest request;
    request.principal = 500'000'000; // 5,000,000 yuan
    request.start = kThirtySegmentStart;
    request.end = kThirtySegmentStart.addYears(7);
    request.rate.mode = RateMode::OneYearLprMultiple;
    request.rate.multipleE4 = 15'000;
    for (int quarter = 1; quarter <= 28 && ComputeInterest(request, rates).segments.size() < 30; ++quarter)
        request.repayments << Repayment{kThirtySegmentStart.addMonths(3 * quarter).addDays(5), 10'000'000};
    return request;
}

// Its entries as 计算利息 lists them in the record.
inline QList<calc::Item> RecordInputs(const InterestRequest& request)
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

