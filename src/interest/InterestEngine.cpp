/*
 * Computes interest on a principal over a period in which the rate and the principal may change.
 * SegmentEngine holds the request and the rate data by reference and is built and run within
 * ComputeInterest. run checks the inputs and prepares the private-lending cap. It then cuts the
 * period at boundary days and walks each interval between two boundaries. On each interval it
 * applies the repayments that fall due, looks up and caps the rate, and merges the interval into
 * the open segment when its rate, basis and principal are the same. A segment's interest is
 * computed only when it closes. Notes and sources are gathered once each, in first-use order. The
 * free functions after the class give list texts and text helpers.
 */
#include "interest/InterestEngine.h"

#include "common/CalculationStopped.h"
#include "interest/InterestLaw.h"

#include <algorithm>
#include <set>

namespace {
// A rate for one day with its wording; lprLookUp is set only when usesLpr is true and is used to
// decide on the data note.
struct RateOnDay {
    Rate yearly;
    QString basis;
    QString source;       // the figure and where it came from, for the sheet's sources
    bool usesLpr = false; // priced off an LPR fixing
    QDate lprLookUp;      // the day whose fixing it is
};

// A rate not taken from LPR fixings: usesLpr stays false, so such a rate never sets the data note.
RateOnDay Plain(Rate yearly, const QString& basis, const QString& source)
{
    RateOnDay rate;
    rate.yearly = yearly;
    rate.basis = basis;
    rate.source = source;
    return rate;
}

// multipleE4 is the multiple × 10^4: 10000 (×1) gives no suffix; 15000 gives "×" followed by 15000
// scaled down by four places.
QString MultipleSuffix(qint64 multipleE4)
{
    return multipleE4 == 10'000 ? QString() : QStringLiteral("×") + ScaledText(multipleE4, 4);
}

class SegmentEngine {
public:
    SegmentEngine(const InterestRequest& request, const RateData& rates) : m_request(request), m_rates(rates)
    {
        // 360 only for Actual360, otherwise 365; this divisor is used both for segment interest
        // and for turning a daily rate into a yearly one.
        m_daysInYear = DaysInYear(request.rate.basis);
    }

    InterestResult run();

private:
    void checkInputs() const;
    void prepareCap();
    std::set<QDate> boundaries() const;
    RateOnDay rateOn(const QDate& day) const;
    RateOnDay lprRate(const QDate& day, LprTerm term) const;
    RateOnDay benchmarkRate(const QDate& day) const;
    RateOnDay capped(const RateOnDay& rate);
    void applyRepayment(const Repayment& repayment);
    void noteOnce(const QString& note);
    void sourceOnce(const QString& source);

    // References, not copies: the request and the rates must outlive the engine.
    const InterestRequest& m_request;
    const RateData& m_rates;
    int m_daysInYear = 365;
    // Set only by prepareCap, for private lending with a contract on or after the first LPR
    // fixing; empty means no cap.
    std::optional<Rate> m_cap;
    QString m_capBasis;
    QString m_capSource;
    InterestResult m_result;
    // Principal still owed, reduced by applyRepayment as the walk passes repayments.
    Fen m_principal = 0;
};

void SegmentEngine::noteOnce(const QString& note)
{
    // Called on every interval, so without this check a note would repeat once per segment.
    if (!m_result.notes.contains(note))
        m_result.notes << note;
}

void SegmentEngine::sourceOnce(const QString& source)
{
    // Empty sources are skipped; only user-entered and data-file rates carry one.
    if (!source.isEmpty() && !m_result.sources.contains(source))
        m_result.sources << source;
}

void SegmentEngine::checkInputs() const
{
    if (m_request.principal <= 0)
        throw CalculationStopped(QStringLiteral("本金应大于0"));
    if (!m_request.start.isValid() || !m_request.end.isValid())
        throw CalculationStopped(QStringLiteral("请填写起息日和截止日"));
    // The same start and end day is one day when both ends count, and zero days otherwise, so it
    // is refused only in the second case.
    if (m_request.end < m_request.start || (m_request.end == m_request.start && !m_request.countBothEnds))
        throw CalculationStopped(QStringLiteral("截止日应晚于起息日"));
    // Each repayment must lie within the period, ends included, and be above zero.
    for (const Repayment& repayment : m_request.repayments) {
        if (repayment.date < m_request.start || repayment.date > m_request.end)
            throw CalculationStopped(QStringLiteral("还款日期%1不在起息日至截止日之间").arg(DateText(repayment.date)));
        if (repayment.amount <= 0)
            throw CalculationStopped(QStringLiteral("%1的还款金额应大于0").arg(DateText(repayment.date)));
    }
}

RateOnDay SegmentEngine::lprRate(const QDate& day, LprTerm term) const
{
    const RateTerms& terms = m_request.rate;
    const bool fixed = terms.pick == LprPick::FixedAtStart;
    // Fixed pick uses the fixing on the start day, or the first fixing when the start is earlier
    // (e.g. start 2019-05-01 looks up kFirstLprDate); otherwise the day itself.
    const QDate lookUp = fixed ? std::max(m_request.start, kFirstLprDate) : day;
    const LprFixing* fixing = m_rates.lprOn(lookUp);
    if (!fixing)
        throw CalculationStopped(
            QStringLiteral("%1早于2019年8月20日，没有贷款市场报价利率；此前的期间请选“同期贷款利率”方式")
                .arg(LongDate(lookUp)));
    // The date shown in the basis and source: in fixed mode the looked-up fixing itself; otherwise
    // what lprRateSetBy gives for this term.
    const LprFixing* setBy = fixed ? fixing : m_rates.lprRateSetBy(fixing, term);
    RateOnDay rate;
    // The figure × multipleE4 / 10^4, via MultiplyRate.
    rate.yearly = MultiplyRate(fixing->rate(term), terms.multipleE4);
    // Fixed at the start: the fixing in force on the start day, or the first
    // fixing when the period began before there was one.
    const QString which = !fixed                            ? QString()
                          : m_request.start < kFirstLprDate ? QStringLiteral("首期")
                                                            : QStringLiteral("起息日");
    rate.basis = QStringLiteral("%1LPR %2%（%3公布）%4")
                     .arg(which + LprTermName(term), PercentText(fixing->rate(term)), DateText(setBy->date),
                          MultipleSuffix(terms.multipleE4));
    rate.source = LprSourceText(*setBy, term);
    rate.usesLpr = true;
    rate.lprLookUp = lookUp;
    return rate;
}

RateOnDay SegmentEngine::benchmarkRate(const QDate& day) const
{
    const BenchmarkRow* row = m_rates.benchmarkOn(day);
    // No benchmark row for the day stops the calculation; the message names the first row's date
    // when there are rows, and an empty text when there are none.
    if (!row)
        throw CalculationStopped(QStringLiteral("%1早于贷款基准利率数据的第一行（%2），无法计算")
                                     .arg(LongDate(day), m_rates.benchmark.isEmpty()
                                                             ? QString()
                                                             : LongDate(m_rates.benchmark.first().date)));
    const std::optional<Rate> figure = row->rate(m_request.rate.band);
    // A row may lack a figure for the chosen band; the calculation stops instead of using a zero
    // or another band.
    if (!figure)
        throw CalculationStopped(
            QStringLiteral("%1调整的贷款基准利率“%2”一档缺少数据，无法计算%3起的利息；请在“利率数据”中补录该档利率")
                .arg(LongDate(row->date), LoanBandName(m_request.rate.band), LongDate(day)));
    RateOnDay rate;
    rate.yearly = MultiplyRate(*figure, m_request.rate.multipleE4);
    rate.basis = QStringLiteral("贷款基准利率%1 %2%（%3调整）%4")
                     .arg(LoanBandName(m_request.rate.band), PercentText(*figure), DateText(row->date),
                          MultipleSuffix(m_request.rate.multipleE4));
    rate.source = BenchmarkSourceText(*row, m_request.rate.band);
    return rate;
}

RateOnDay SegmentEngine::rateOn(const QDate& day) const
{
    const RateTerms& terms = m_request.rate;
    switch (terms.mode) {
    case RateMode::AgreedYearly: {
        const QString agreed = QStringLiteral("约定年利率%1%").arg(ShortPercentText(terms.agreedYearly));
        return Plain(terms.agreedYearly, agreed, agreed + QStringLiteral("（用户录入）"));
    }
    case RateMode::DailyPerTenThousand:
        // 万分之X a day is X / 10^4 a day: × 10^6 on the 10^10 scale.
        {
            const QString agreed = QStringLiteral("约定日利率万分之%1").arg(ScaledText(terms.dailyE4, 4));
            // Rates are on a 10^10 scale: 万分之5 is dailyE4 50000, × 100 = 5,000,000 a day, × 365 =
            // 1,825,000,000, i.e. 18.25% a year, which InterestFen divides back by 365.
            return Plain(Rate{terms.dailyE4 * 100 * m_daysInYear}, agreed, agreed + QStringLiteral("（用户录入）"));
        }
    case RateMode::OneYearLprMultiple:
        return lprRate(day, LprTerm::OneYear);
    case RateMode::OverFiveLprMultiple:
        return lprRate(day, LprTerm::OverFiveYears);
    case RateMode::SamePeriodLoanRate:
        // Switches source at kFirstLprDate; boundaries always cuts there in this mode, so no
        // interval spans both sources.
        return day < kFirstLprDate ? benchmarkRate(day) : lprRate(day, LprTerm::OneYear);
    }
    // Reached only for a mode value outside the enum; an empty RateOnDay is returned.
    return RateOnDay();
}

void SegmentEngine::prepareCap()
{
    if (!m_request.privateLending)
        return;
    // A blank contract date falls back to the start, as the form's placeholder says.
    const QDate contract = m_request.contractDate.isValid() ? m_request.contractDate : m_request.start;
    noteOnce(QStringLiteral("本计算不计复利。借贷双方将前期利息计入后期借款本金并重新出具债权凭证的，"
                            "依《民间借贷规定》第二十七条另行认定，不在本计算之内。"));
    // No cap is set here; boundaries then cuts at kPresentLendingRules and run tags each segment's
    // basis with its side of that day.
    if (contract < kFirstLprDate) {
        // Art. 31 speaks of cases accepted after 2020-08-20 and contracts
        // made before it; it names no rate for a contract made before the
        // first fixing, so no cap is computed.
        noteOnce(QStringLiteral("合同成立于%1，早于2019年8月20日，合同成立时尚无一年期贷款市场报价利率。"
                                "《民间借贷规定》第三十一条第二款规定：“%2”")
                     .arg(LongDate(contract), PrivateLendingTransitionText()));
        noteOnce(QStringLiteral("依该款，2020年8月19日前的利息，当事人请求的，适用当时的司法解释计算；"
                                "2020年8月20日起的利息适用起诉时的利率保护标准。案件受理日期、当事人是否请求、"
                                "以及该标准所依的报价利率，由法院认定；本计算按约定利率列出，并在2020年8月20日分段，"
                                "未按上限调整。"));
        return;
    }
    const LprFixing* fixing = m_rates.lprOn(contract);
    // With no fixing in force on the contract day, the calculation stops.
    if (!fixing)
        throw CalculationStopped(QStringLiteral("没有%1的一年期贷款市场报价利率").arg(LongDate(contract)));
    if (const LprFixing* last = m_rates.lastLpr(); contract > last->date)
        m_result.dataNote = LprDataNote(last->date);
    // The cap is the one-year figure × 4 (40000 on the 10^4 scale): 3.85% gives 15.4%.
    m_cap = MultiplyRate(fixing->oneYear, 40'000);
    m_capBasis = QStringLiteral("民间借贷利率上限：合同成立时一年期LPR %1%（%2公布）×4")
                     .arg(PercentText(fixing->oneYear), DateText(fixing->date));
    m_capSource = QStringLiteral("民间借贷利率上限所依的") + LprSourceText(*fixing, LprTerm::OneYear);
    sourceOnce(m_capSource);
    noteOnce(QStringLiteral("合同成立日%1适用的一年期贷款市场报价利率为%2%（%3公布），其四倍为%4%"
                            "（《民间借贷规定》第二十五条）。")
                 .arg(LongDate(contract), ShortPercentText(fixing->oneYear), DateText(fixing->date),
                      ShortPercentText(*m_cap)));
    // For contracts between the first fixing and 2020-08-20 only a note is added; the cap still
    // applies to the whole period.
    if (contract < kPresentLendingRules)
        noteOnce(QStringLiteral("合同成立于2020年8月20日前：依《民间借贷规定》第三十一条第二款，当事人请求的，"
                                "自合同成立到2020年8月19日的利息可适用当时的司法解释计算，本计算未采用，由法院认定。"));
}

RateOnDay SegmentEngine::capped(const RateOnDay& rate)
{
    // Rates at or below the cap pass unchanged; a higher rate is replaced by the cap with the
    // cap's basis and source, and the note repeats only for a different rate text.
    if (!m_cap || rate.yearly <= *m_cap)
        return rate;
    noteOnce(QStringLiteral("约定利率%1%超过合同成立时一年期贷款市场报价利率四倍%2%，超过部分不予支持")
                 .arg(ShortPercentText(rate.yearly), ShortPercentText(*m_cap)));
    return Plain(*m_cap, m_capBasis, m_capSource);
}

std::set<QDate> SegmentEngine::boundaries() const
{
    const QDate first = m_request.start;
    // stop is the first day not counted: end + 1 with both ends, else end. With start 1 Jan and
    // end 10 Jan this counts 9 days, or 10 with both ends.
    const QDate stop = m_request.end.addDays(m_request.countBothEnds ? 1 : 0);
    std::set<QDate> days{first, stop};
    const auto add = [&](const QDate& day) {
        // Only days strictly inside the period are added; the set drops duplicates and keeps the
        // days sorted, which the walk in run relies on.
        if (day > first && day < stop)
            days.insert(day);
    };
    const RateMode mode = m_request.rate.mode;
    const bool usesLpr = mode == RateMode::OneYearLprMultiple || mode == RateMode::OverFiveLprMultiple ||
                         mode == RateMode::SamePeriodLoanRate;
    // With the rate fixed at the start, fixings are not cut points, since the LPR figure cannot
    // change.
    if (usesLpr && m_request.rate.pick == LprPick::EachFixing)
        for (const LprFixing& fixing : m_rates.lpr)
            add(fixing.date);
    if (mode == RateMode::SamePeriodLoanRate) {
        for (const BenchmarkRow& row : m_rates.benchmark)
            add(row.date);
        add(kFirstLprDate);
    }
    // Matches the basis tag in run, so no segment mixes the two sides of 2020-08-20.
    if (m_request.privateLending && !m_cap)
        add(kPresentLendingRules);
    for (const Repayment& repayment : m_request.repayments)
        add(repayment.date.addDays(m_request.countBothEnds ? 1 : 0));
    return days;
}

void SegmentEngine::applyRepayment(const Repayment& repayment)
{
    Fen left = repayment.amount;
    const auto payInterest = [&] {
        // Interest owed is what closed segments have accrued minus what was paid; run closes the
        // open segment first so it is included.
        const Fen paid = std::min(left, m_result.interest - m_result.interestPaid);
        m_result.interestPaid += paid;
        left -= paid;
    };
    const auto payPrincipal = [&] {
        const Fen paid = std::min(left, m_principal);
        m_principal -= paid;
        left -= paid;
    };
    if (m_request.order == RepaymentOrder::InterestFirst) {
        payInterest();
        payPrincipal();
    } else {
        payPrincipal();
        payInterest();
    }
    // The full amount counts as repaid, including any part left over below.
    m_result.repaid += repayment.amount;
    if (left > 0)
        noteOnce(QStringLiteral("%1的还款超出当时尚欠的本息%2元，超出部分未计入。")
                     .arg(DateText(repayment.date), FenText(left)));
}

InterestResult SegmentEngine::run()
{
    checkInputs();
    prepareCap();
    QList<Repayment> repayments = m_request.repayments;
    // Stable, so repayments on the same day are applied in the order entered.
    std::stable_sort(repayments.begin(), repayments.end(),
                     [](const Repayment& a, const Repayment& b) { return a.date < b.date; });
    const int shift = m_request.countBothEnds ? 1 : 0;
    qsizetype nextRepayment = 0;
    const auto repayUpTo = [&](const QDate& day) {
        // Applies, in date order, every repayment whose effective day (date, plus one with both
        // ends) is on or before day.
        while (nextRepayment < repayments.size() && repayments.at(nextRepayment).date.addDays(shift) <= day)
            applyRepayment(repayments.at(nextRepayment++));
    };

    m_principal = m_request.principal;
    const std::set<QDate> days = boundaries();
    // Invalid when there is no LPR data; then the data note is never set.
    const QDate lastFixing = m_rates.lastLpr() ? m_rates.lastLpr()->date : QDate();
    bool pastData = false;
    std::optional<InterestSegment> open;
    const auto close = [&] {
        if (!open)
            return;
        // Interest is rounded once per merged segment, not per interval.
        open->interest = InterestFen(open->principal, open->yearly, open->days, m_daysInYear);
        m_result.interest += open->interest;
        m_result.days += open->days;
        m_result.segments << *open;
        open.reset();
    };
    // Each pass covers one interval, from a boundary up to the day before the next one.
    for (auto it = days.cbegin(); std::next(it) != days.cend(); ++it) {
        const QDate from = *it;
        const QDate to = std::next(it)->addDays(-1);
        // A repayment effective at this interval's start closes the open segment first, so the
        // interest it pays includes everything accrued up to the day before.
        const bool repaymentHere =
            nextRepayment < repayments.size() && repayments.at(nextRepayment).date.addDays(shift) <= from;
        if (repaymentHere) {
            close();
            repayUpTo(from);
        }
        // Once the principal is fully repaid, no further interval bears interest.
        if (m_principal == 0) {
            close();
            continue;
        }
        // The rate on the interval's first day holds for the whole interval because boundaries cut
        // at every change.
        const RateOnDay plain = rateOn(from);
        // A fixing published after the last one the data holds may have
        // changed the rate: the calculation says so.
        const bool fixed = m_request.rate.pick == LprPick::FixedAtStart;
        // In fixed mode what matters is the day whose fixing was used; otherwise whether the
        // interval runs past the last fixing.
        if (plain.usesLpr && lastFixing.isValid() && (fixed ? plain.lprLookUp : to) > lastFixing)
            pastData = true;
        sourceOnce(plain.source);
        RateOnDay rate = capped(plain);
        if (m_request.privateLending && !m_cap)
            rate.basis += from < kPresentLendingRules ? QStringLiteral("；2020年8月19日前部分（第三十一条）")
                                                      : QStringLiteral("；2020年8月20日起部分（第三十一条）");
        // Consecutive intervals with the same rate, basis and principal extend one segment instead
        // of opening another.
        if (open && open->yearly == rate.yearly && open->basis == rate.basis && open->principal == m_principal) {
            open->last = to;
            open->days += from.daysTo(to) + 1;
            continue;
        }
        close();
        open = InterestSegment{from, to, from.daysTo(to) + 1, m_principal, rate.yearly, false, 0, rate.basis};
    }
    close();
    // Repayments falling due on the stop day are applied after the last close: e.g. without both
    // ends, a repayment on the end day is effective on stop itself, which no interval starts at.
    repayUpTo(*days.rbegin());
    if (pastData)
        m_result.dataNote = LprDataNote(lastFixing);
    m_result.remainingPrincipal = m_principal;
    // Interest accrued and not paid; the total adds it to the principal still owed.
    m_result.unpaidInterest = m_result.interest - m_result.interestPaid;
    m_result.total = m_result.remainingPrincipal + m_result.unpaidInterest;
    return m_result;
}
} // namespace

QStringList RateModeNames()
{
    return {QStringLiteral("约定年利率"), QStringLiteral("一年期LPR的倍数"), QStringLiteral("五年期以上LPR的倍数"),
            QStringLiteral("同期贷款利率（2019年8月20日前为基准利率，此后为一年期LPR）"),
            QStringLiteral("日利率（万分之）")};
}

QStringList LprPickNames()
{
    return {QStringLiteral("按各期报价分段计算"), QStringLiteral("固定为起息日的报价")};
}

QStringList DayBasisNames()
{
    return {QStringLiteral("实际天数/365"), QStringLiteral("实际天数/360")};
}

int DaysInYear(DayBasis basis)
{
    return basis == DayBasis::Actual360 ? 360 : 365;
}

QString SegmentRateText(const InterestSegment& segment)
{
    // For a daily segment the yearly field is shown as a daily figure with a "日" prefix.
    return segment.daily ? QStringLiteral("日") + ShortPercentText(segment.yearly) : PercentText(segment.yearly);
}

QString LongDate(const QDate& date)
{
    return QStringLiteral("%1年%2月%3日").arg(date.year()).arg(date.month()).arg(date.day());
}

QString LprDataNote(const QDate& lastFixing)
{
    return QStringLiteral("贷款市场报价利率数据截至%1，此后按该期利率计算，请核对并补录").arg(LongDate(lastFixing));
}

InterestResult ComputeInterest(const InterestRequest& request, const RateData& rates)
{
    // The engine is built and run in one expression, so its references to request and rates stay
    // valid.
    return SegmentEngine(request, rates).run();
}
