#pragma once
#include "interest/Money.h"
#include "interest/RateData.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// Interest on a sum over a period in which the rate may change: contract
// interest, interest at the loan prime rate or a multiple of it, and the
// "同期贷款利率" of judgments (the benchmark rate before 2019-08-20, the
// one-year LPR from then on). The period is cut into segments at every rate
// change (a fixing takes effect on the day it is published), at every
// repayment and at the end; each segment's interest is
// principal × yearly rate × days / 365 (or 360), rounded half up to the fen.

// From this day interest is reckoned under the present rules on private
// lending even for older contracts (民间借贷规定 art. 31 para. 2).
inline const QDate kPresentLendingRules(2020, 8, 20);

enum class RateMode {
    AgreedYearly,        // 约定年利率
    OneYearLprMultiple,  // 一年期LPR的倍数
    OverFiveLprMultiple, // 五年期以上LPR的倍数
    SamePeriodLoanRate,  // 同期贷款利率
    DailyPerTenThousand, // 日利率（万分之）
};
QStringList RateModeNames(); // the list items, in the order above

enum class LprPick { EachFixing, FixedAtStart };
QStringList LprPickNames(); // "按各期报价分段计算", "固定为起息日的报价"

enum class DayBasis { Actual365, Actual360 };
QStringList DayBasisNames(); // "实际天数/365", "实际天数/360"
int DaysInYear(DayBasis basis);

struct RateTerms {
    RateMode mode = RateMode::AgreedYearly;
    Rate agreedYearly;                            // 约定年利率
    qint64 multipleE4 = 10'000;                   // 倍数 × 10^4, for the LPR and 同期 modes
    LoanBand band = LoanBand::SixMonthsToOneYear; // benchmark band before 2019-08-20
    qint64 dailyE4 = 0;                           // 万分之X a day, X × 10^4
    LprPick pick = LprPick::EachFixing;
    DayBasis basis = DayBasis::Actual365;
};

struct Repayment {
    QDate date;
    Fen amount = 0;
};

// Where a repayment goes first: to the interest accrued and unpaid (民法典
// art. 561, no costs here), or to the principal.
enum class RepaymentOrder { InterestFirst, PrincipalFirst };

struct InterestRequest {
    Fen principal = 0;
    QDate start; // 起息日
    QDate end;   // 截止日
    RateTerms rate;
    // Both the first and the last day count; otherwise the first counts and
    // the last does not. With both, a repayment's day still bears interest on
    // the sum repaid; otherwise the repayment reduces the sum from its day.
    bool countBothEnds = false;
    bool privateLending = false; // cap the agreed rate (民间借贷规定 art. 25)
    QDate contractDate;          // for the cap; invalid: the start
    QList<Repayment> repayments;
    RepaymentOrder order = RepaymentOrder::InterestFirst;
};

struct InterestSegment {
    QDate first; // first day counted
    QDate last;  // last day counted
    qint64 days = 0;
    Fen principal = 0;
    Rate yearly;        // the yearly rate applied (a daily rate × 365 or 360)
    bool daily = false; // `yearly` is a daily rate (delayed-performance interest)
    Fen interest = 0;
    QString basis; // where the rate comes from
};
// The rate as the working's table shows it: "3.85", or "日0.0175".
QString SegmentRateText(const InterestSegment& segment);

struct InterestResult {
    QList<InterestSegment> segments;
    qint64 days = 0;
    Fen interest = 0; // the sum of the segments
    Fen repaid = 0;
    Fen interestPaid = 0;
    Fen remainingPrincipal = 0;
    Fen unpaidInterest = 0;
    Fen total = 0;     // remaining principal + unpaid interest
    QStringList notes; // the working's remarks, in order
    QString dataNote;  // 数据提示: the period runs past the last LPR fixing
    // Each rate figure the calculation used, once, with where it came from
    // (the data file's row and its date, or the user's entry), in order of use.
    QStringList sources;
};

// Throws CalculationStopped (with the reason in the user's words) where the
// inputs or the rate data do not allow the calculation.
InterestResult ComputeInterest(const InterestRequest& request, const RateData& rates);

// The 数据提示 text for a last fixing of `lastFixing`.
QString LprDataNote(const QDate& lastFixing);
// "2019年8月20日".
QString LongDate(const QDate& date);
