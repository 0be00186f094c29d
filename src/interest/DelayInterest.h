#pragma once
#include "interest/InterestEngine.h"

#include <optional>

// The interest for the period of delayed performance of a judgment's money
// debt (民事诉讼法 art. 264; 法释〔2014〕8号): the ordinary interest the
// judgment orders, if any, plus the doubled part, which is the unpaid money
// debt (ordinary interest excluded) × 1.75‱ a day × the days of delay.
//
// The days run from the day after the performance period ends to each
// payment (for the part paid) or to the end day, both inclusive, that is the
// number of days between the two dates. Each payment reduces the money debt
// first (art. 4). Periods of suspension the court did not order at the
// debtor's request are left out (art. 3 para. 3). Delay before 2014-08-01 is
// governed by the earlier rules (art. 7) and not computed.

inline const QDate kDelayInterpretationInForce(2014, 8, 1);
inline const Rate kDelayDailyRate{1'750'000}; // 万分之1.75 a day

struct DatePeriod {
    QDate first;
    QDate last; // inclusive
};

struct OrdinaryInterest {
    Fen base = 0;
    RateTerms rate;
};

struct DelayRequest {
    Fen debt = 0; // 金钱债务
    QDate due;    // 履行期间届满日
    QDate end;    // 计算截止日
    QList<Repayment> payments;
    QList<DatePeriod> excluded;
    std::optional<OrdinaryInterest> ordinary;
};

struct DelayResult {
    QList<InterestSegment> doubledSegments;
    QList<InterestSegment> ordinarySegments;
    qint64 days = 0;  // days bearing the doubled part
    Fen doubled = 0;  // 加倍部分债务利息
    Fen ordinary = 0; // 一般债务利息
    Fen total = 0;
    Fen paid = 0;
    QStringList notes;
    QString dataNote;
    QStringList sources; // the rates of the ordinary interest, as InterestResult::sources
};

// Throws CalculationStopped where the inputs do not allow the calculation.
DelayResult ComputeDelayInterest(const DelayRequest& request, const RateData& rates);
