/*
 * Computes interest on a delayed money debt in two parts: a doubled part at a fixed daily rate,
 * over segments cut by repayments and suspended periods, and an optional ordinary part computed by
 * ComputeInterest from the same repayments. ComputeDelayInterest checks the request first, so both
 * parts may rely on a positive debt, valid dates with the end after the due day, and periods whose
 * last day is not before their first. Each part appends its segments and notes to the shared
 * DelayResult. The total is their sum, and paid counts every repayment, surplus included.
 */
#include "interest/DelayInterest.h"

#include "common/CalculationStopped.h"

#include <algorithm>
#include <set>

namespace {
// Stops at the first invalid input; a repayment dated before the due day passes.
void CheckInputs(const DelayRequest& request)
{
    if (request.debt <= 0)
        throw CalculationStopped(QStringLiteral("金钱债务应大于0"));
    if (!request.due.isValid() || !request.end.isValid())
        throw CalculationStopped(QStringLiteral("请填写履行期间届满日和计算截止日"));
    if (request.end <= request.due)
        throw CalculationStopped(QStringLiteral("计算截止日应晚于履行期间届满日"));
    for (const Repayment& payment : request.payments) {
        if (payment.date > request.end)
            throw CalculationStopped(QStringLiteral("还款日期%1晚于计算截止日").arg(DateText(payment.date)));
        if (payment.amount <= 0)
            throw CalculationStopped(QStringLiteral("%1的还款金额应大于0").arg(DateText(payment.date)));
    }
    for (const DatePeriod& period : request.excluded)
        if (period.last < period.first)
            throw CalculationStopped(QStringLiteral("暂停计息期间%1至%2的截止日早于起始日")
                                         .arg(DateText(period.first), DateText(period.last)));
}

// Inclusive at both ends: a period from 1 to 3 March excludes all three days.
bool Excluded(const QList<DatePeriod>& excluded, const QDate& day)
{
    return std::any_of(excluded.cbegin(), excluded.cend(),
                       [&](const DatePeriod& period) { return period.first <= day && day <= period.last; });
}

// The doubled part: segments between payments, suspensions and the end.
void ComputeDoubled(const DelayRequest& request, DelayResult& result)
{
    const QDate delayStart = request.due.addDays(1);
    // Doubled interest starts no earlier than kDelayInterpretationInForce; an earlier delay start
    // only adds a note.
    const QDate countStart = std::max(delayStart, kDelayInterpretationInForce);
    if (delayStart < kDelayInterpretationInForce)
        result.notes << QStringLiteral(
                            "迟延履行期间自%1起；2014年8月1日前的部分依法释〔2014〕8号第七条按此前的规定计算，"
                            "本计算自2014年8月1日起算，未包括此前部分。")
                            .arg(LongDate(delayStart));
    // stop is exclusive, so the end day itself is counted; when counting would start at or after
    // it, there are no segments.
    const QDate stop = request.end.addDays(1);
    if (countStart >= stop)
        return;

    QList<Repayment> payments = request.payments;
    std::stable_sort(payments.begin(), payments.end(),
                     [](const Repayment& a, const Repayment& b) { return a.date < b.date; });
    // A payment's part bears interest to its payment day: the debt is less
    // from the day after.
    std::set<QDate> days{countStart, stop};
    // Keeps only boundaries strictly inside the range; the set sorts them and drops duplicates, so
    // two payments on one day make one boundary.
    const auto add = [&](const QDate& day) {
        if (day > countStart && day < stop)
            days.insert(day);
    };
    for (const Repayment& payment : payments)
        add(payment.date.addDays(1));
    for (const DatePeriod& period : request.excluded) {
        add(period.first);
        // With a suspension's first day and the day after its last as boundaries, a segment
        // starting inside a suspension lies wholly inside it.
        add(period.last.addDays(1));
    }

    Fen debt = request.debt;
    Fen surplus = 0;
    qsizetype next = 0;
    const auto payNext = [&] {
        // Debt 100 and a payment of 150 give toDebt 100, debt 0 and surplus 50.
        const Fen toDebt = std::min(debt, payments.at(next).amount);
        debt -= toDebt;
        surplus += payments.at(next).amount - toDebt;
        ++next;
    };
    // Each pair of adjacent boundaries is a segment from the first to the day before the next.
    for (auto it = days.cbegin(); std::next(it) != days.cend(); ++it) {
        const QDate from = *it;
        const QDate to = std::next(it)->addDays(-1);
        // A payment dated D lowers the debt from D+1, so it is applied once date+1 is on or before
        // the segment's first day.
        while (next < payments.size() && payments.at(next).date.addDays(1) <= from)
            payNext();
        // Once the debt is paid off, no later segment bears doubled interest.
        if (debt == 0)
            break;
        if (Excluded(request.excluded, from))
            continue;
        // Days count both ends: 1 to 10 March is 10 days, all at the debt owed on the first day.
        InterestSegment segment{from,
                                to,
                                from.daysTo(to) + 1,
                                debt,
                                kDelayDailyRate,
                                true,
                                0,
                                QStringLiteral("加倍部分债务利息，日万分之1.75（法释〔2014〕8号第一条第三款）")};
        segment.interest = InterestFen(segment.principal, segment.yearly, segment.days, 1);
        result.doubled += segment.interest;
        result.days += segment.days;
        result.doubledSegments << segment;
    }
    // Payments not yet applied, such as those after the debt reached zero, are applied here so
    // that any excess reaches surplus.
    while (next < payments.size())
        payNext();
    for (const DatePeriod& period : request.excluded)
        result.notes << QStringLiteral(
                            "%1至%2暂停计息，共%3天，不计算加倍部分债务利息（法释〔2014〕8号第三条第三款）。")
                            .arg(DateText(period.first), DateText(period.last))
                            .arg(period.first.daysTo(period.last) + 1);
    if (surplus > 0)
        result.notes << QStringLiteral("还款中超出金钱债务的%1元，依法释〔2014〕8号第四条用于清偿加倍部分债务利息。")
                            .arg(FenText(surplus));
}

void ComputeOrdinary(const DelayRequest& request, const RateData& rates, DelayResult& result)
{
    // Without an ordinary base above zero, only a note is added.
    if (!request.ordinary || request.ordinary->base <= 0) {
        result.notes << QStringLiteral(
            "未填一般债务利息：生效法律文书未确定给付该利息的，不予计算（法释〔2014〕8号第一条第二款）。");
        return;
    }
    InterestRequest ordinary;
    ordinary.principal = request.ordinary->base;
    ordinary.start = request.due.addDays(1);
    ordinary.end = request.end;
    ordinary.countBothEnds = true;
    ordinary.rate = request.ordinary->rate;
    ordinary.order = RepaymentOrder::PrincipalFirst;
    // Each payment goes to the money debt first (art. 4), so the base
    // bearing ordinary interest is less from the day after it.
    for (const Repayment& payment : request.payments) {
        // Payments before the delay start cut the base at once, never below zero: base 1000 and an
        // early payment of 300 leave 700. Later ones go to ComputeInterest, principal first.
        if (payment.date < ordinary.start)
            ordinary.principal -= std::min(ordinary.principal, payment.amount);
        else
            ordinary.repayments << payment;
    }
    // A base paid off before the delay start yields no ordinary interest and no note.
    if (ordinary.principal == 0)
        return;
    const InterestResult computed = ComputeInterest(ordinary, rates);
    for (InterestSegment segment : computed.segments) {
        segment.basis = QStringLiteral("一般债务利息，") + segment.basis;
        result.ordinarySegments << segment;
    }
    result.ordinary = computed.interest;
    for (const QString& note : computed.notes)
        result.notes << QStringLiteral("一般债务利息：") + note;
    result.dataNote = computed.dataNote;
    result.sources = computed.sources;
    result.notes << QStringLiteral("一般债务利息按生效法律文书确定的方法计算（法释〔2014〕8号第一条第二款），"
                                   "自%1起至%2止，还款先抵金钱债务，自还款次日起减少计息基数。")
                        .arg(LongDate(ordinary.start), LongDate(ordinary.end));
}
} // namespace

DelayResult ComputeDelayInterest(const DelayRequest& request, const RateData& rates)
{
    CheckInputs(request);
    DelayResult result;
    for (const Repayment& payment : request.payments)
        result.paid += payment.amount;
    ComputeDoubled(request, result);
    ComputeOrdinary(request, rates, result);
    result.total = result.doubled + result.ordinary;
    return result;
}
