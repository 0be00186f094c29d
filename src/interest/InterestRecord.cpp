/*
 * Builds the calculation records (计算书) for ordinary interest and for interest during delayed
 * performance from an engine request and its result. Each record gets a title, the typed inputs, a
 * list of working steps made of plain lines and segment tables, summary results, a money total,
 * sources, applied articles and any data note. Local helpers write the day-count and sum lines: a
 * single segment shows its full formula, and several segments show an addition of their table
 * rows. The article lists are chosen from facts in the request. SegmentHeaders, SegmentCells and
 * SegmentTable are shared with the screens, so the screen table and the sheet agree column for
 * column.
 */
#include "interest/InterestRecord.h"

namespace {
const QString kYuan = QStringLiteral("元");
const QString kDays = QStringLiteral("天");
// 民法典 art. 561 puts a payment to interest before principal; 法释〔2014〕8号
// art. 4 puts it to the money debt first.
const law::ArticleRef kPaymentOrder{"民法典", 561};

// The rate as a factor of the formula: "3.65%" a year, "0.0175%" a day.
QString RateFactor(const InterestSegment& segment)
{
    // Both branches format the segment's `yearly` field. Only the formatter differs with the daily
    // flag: ShortPercentText for a daily segment, PercentText otherwise. Either way a percent sign
    // is appended.
    return (segment.daily ? ShortPercentText(segment.yearly) : PercentText(segment.yearly)) + u'%';
}

// "计息天数 = 2024-01-01至2024-12-31 = 366天", or the segments' days added up.
QString DaysLine(const QString& label, const QList<InterestSegment>& segments, qint64 days)
{
    // With no segments the line reads zero days, whatever `days` holds.
    if (segments.isEmpty())
        return QStringLiteral("%1 = 0天").arg(label);
    if (segments.size() == 1)
        return QStringLiteral("%1 = %2至%3 = %4天")
            .arg(label, DateText(segments.first().first), DateText(segments.first().last))
            .arg(days);
    // With several segments each segment's own days are joined with " + ", e.g. "30 + 31 + 29 =
    // 90天". The total printed is the `days` argument and is not re-added from the terms.
    QStringList terms;
    for (const InterestSegment& segment : segments)
        terms << QString::number(segment.days);
    return QStringLiteral("%1 = %2 = %3天").arg(label, terms.join(QStringLiteral(" + "))).arg(days);
}

// "利息合计 = 1000000.00元 × 3.65% × 366天 ÷ 365 = 36600.00元", or the
// segments' interest added up (each is a row of the table above it).
QString SumLine(const QString& label, const QList<InterestSegment>& segments, Fen total, int daysInYear)
{
    if (segments.isEmpty())
        return QStringLiteral("%1 = %2元").arg(label, FenText(total));
    if (segments.size() == 1) {
        const InterestSegment& s = segments.first();
        // A daily rate already applies per day, so it gets no divisor. A yearly rate reads e.g.
        // "1000.00元 × 3.65% × 100天 ÷ 365".
        const QString divisor = s.daily ? QString() : QStringLiteral(" ÷ %1").arg(daysInYear);
        return QStringLiteral("%1 = %2元 × %3 × %4天%5 = %6元")
            .arg(label, FenText(s.principal), RateFactor(s))
            .arg(s.days)
            .arg(divisor, FenText(total));
    }
    // The terms are each segment's rounded interest. The right-hand side is `total` as passed in
    // and is not summed here.
    QStringList terms;
    for (const InterestSegment& segment : segments)
        terms << FenText(segment.interest);
    return QStringLiteral("%1 = %2 = %3元").arg(label, terms.join(QStringLiteral(" + ")), FenText(total));
}

// A step with empty text that carries only a table.
calc::Step TableStep(const QString& caption, const QList<InterestSegment>& segments)
{
    return calc::Step{QString(), SegmentTable(caption, segments)};
}

calc::Step Line(const QString& text)
{
    return calc::Step{text, std::nullopt};
}

// The articles a calculation of 计算利息 applied: overdue interest on a loan
// always; the order of payment where there were repayments; for private
// lending the ban on usury, the cap (when there is a fixing to set it), the
// rule on compound interest the working names, and the transition for
// contracts made before 2020-08-20.
QList<law::ArticleRef> InterestArticles(const InterestRequest& request)
{
    // Article 676 is always listed, and listed first. The other articles are appended in a fixed
    // order.
    QList<law::ArticleRef> articles{{"民法典", 676}};
    if (!request.repayments.isEmpty())
        articles << kPaymentOrder;
    if (request.privateLending) {
        // When no contract date was entered, the start of interest stands in for it in both date
        // tests below.
        const QDate contract = request.contractDate.isValid() ? request.contractDate : request.start;
        articles << law::ArticleRef{"民法典", 680};
        // Article 25 (the cap) is listed only for contracts on or after kFirstLprDate. Article 31
        // (the transition) is listed only for contracts before kPresentLendingRules.
        if (contract >= kFirstLprDate)
            articles << law::ArticleRef{"民间借贷规定", 25};
        articles << law::ArticleRef{"民间借贷规定", 27};
        if (contract < kPresentLendingRules)
            articles << law::ArticleRef{"民间借贷规定", 31};
    }
    return articles;
}

QList<law::ArticleRef> DelayArticles(const DelayRequest& request)
{
    QList<law::ArticleRef> articles{
        {"民事诉讼法", 264}, {"迟延履行利息解释", 1}, {"迟延履行利息解释", 2}, {"迟延履行利息解释", 3}};
    if (!request.payments.isEmpty())
        articles << law::ArticleRef{"迟延履行利息解释", 4};
    if (request.due.addDays(1) < kDelayInterpretationInForce)
        articles << law::ArticleRef{"迟延履行利息解释", 7};
    return articles;
}

// How the repayments were applied, and what is left of the principal.
void RepaymentSteps(const InterestRequest& request, const InterestResult& result, QList<calc::Step>& steps)
{
    // The part paid to principal is derived rather than stored. For example, principal 100000.00
    // with 60000.00 remaining gives 40000.00.
    const Fen principalPaid = request.principal - result.remainingPrincipal;
    const QString toInterest = QStringLiteral("抵利息%1元").arg(FenText(result.interestPaid));
    const QString toPrincipal = QStringLiteral("抵本金%1元").arg(FenText(principalPaid));
    // The order of the two parts in the sentence follows request.order. Any order other than
    // InterestFirst puts principal first.
    const bool interestFirst = request.order == RepaymentOrder::InterestFirst;
    steps << Line(QStringLiteral("已还款合计 = %1元，按还款日先%2、再%3（民法典第五百六十一条）")
                      .arg(FenText(result.repaid), interestFirst ? toInterest : toPrincipal,
                           interestFirst ? toPrincipal : toInterest));
    steps << Line(QStringLiteral("剩余本金 = %1元 − %2元 = %3元")
                      .arg(FenText(request.principal), FenText(principalPaid), FenText(result.remainingPrincipal)));
}
} // namespace

QStringList SegmentHeaders()
{
    return {QStringLiteral("起始日"),    QStringLiteral("截止日"), QStringLiteral("天数"), QStringLiteral("计息本金"),
            QStringLiteral("年利率(%)"), QStringLiteral("利息"),   QStringLiteral("依据")};
}

QStringList SegmentCells(const InterestSegment& s)
{
    return {DateText(s.first),   DateText(s.last), QString::number(s.days), FenText(s.principal), SegmentRateText(s),
            FenText(s.interest), s.basis};
}

calc::Table SegmentTable(const QString& caption, const QList<InterestSegment>& segments)
{
    calc::Table table{caption, SegmentHeaders(), {}};
    table.rows.reserve(segments.size());
    for (const InterestSegment& segment : segments)
        table.rows << SegmentCells(segment);
    return table;
}

calc::Record InterestRecord(const QList<calc::Item>& inputs, const InterestRequest& request,
                            const InterestResult& result)
{
    calc::Record record;
    record.title = QStringLiteral("利息计算书");
    record.inputs = inputs;
    // The divisor in the formula lines comes from the rate's day basis. It is the same divisor for
    // every segment of the record.
    const int daysInYear = DaysInYear(request.rate.basis);
    // When the end day is not counted, the period shown ends the day before `end`, e.g. an end of
    // the 10th is shown as the 9th.
    const QDate lastDay = request.countBothEnds ? request.end : request.end.addDays(-1);
    QList<calc::Step>& steps = record.steps;
    steps << Line(QStringLiteral("计息期间：%1至%2（%3）")
                      .arg(DateText(request.start), DateText(lastDay),
                           request.countBothEnds ? QStringLiteral("算头算尾，起息日和截止日均计息")
                                                 : QStringLiteral("起息日计息，截止日不计息")));
    steps << Line(QStringLiteral("每段利息 = 计息本金 × 年利率 × 天数 ÷ %1，四舍五入到分；"
                                 "利率调整之日、还款之日起另计一段")
                      .arg(daysInYear));
    steps << TableStep(QStringLiteral("计算明细"), result.segments);
    steps << Line(DaysLine(QStringLiteral("计息天数"), result.segments, result.days));
    steps << Line(SumLine(QStringLiteral("利息合计"), result.segments, result.interest, daysInYear));
    // The repayment lines appear only when something was repaid. The same test picks the "剩余本金" or
    // "本金" wording on the next line.
    if (result.repaid > 0)
        RepaymentSteps(request, result, steps);
    steps << Line(QStringLiteral("本息合计 = %1%2元 + 尚欠利息%3元 = %4元")
                      .arg(result.repaid > 0 ? QStringLiteral("剩余本金") : QStringLiteral("本金"),
                           FenText(result.remainingPrincipal), FenText(result.unpaidInterest), FenText(result.total)));
    for (const QString& note : result.notes)
        steps << Line(note);

    // All five results are always listed, so 已还款合计 shows 0.00 when nothing was repaid.
    record.results = {{QStringLiteral("计息天数"), QString::number(result.days), kDays},
                      {QStringLiteral("利息合计"), FenText(result.interest), kYuan},
                      {QStringLiteral("已还款合计"), FenText(result.repaid), kYuan},
                      {QStringLiteral("剩余本金"), FenText(result.remainingPrincipal), kYuan},
                      {QStringLiteral("本息合计"), FenText(result.total), kYuan}};
    record.total = calc::MoneyTotal{QStringLiteral("本息合计"), FenText(result.total)};
    record.sources = result.sources;
    // Articles are chosen from the request, not from the result.
    record.articles = InterestArticles(request);
    if (!result.dataNote.isEmpty())
        record.notes << result.dataNote;
    return record;
}

calc::Record DelayInterestRecord(const QList<calc::Item>& inputs, const DelayRequest& request,
                                 const DelayResult& result)
{
    calc::Record record;
    record.title = QStringLiteral("迟延履行期间的债务利息计算书");
    record.inputs = inputs;
    QList<calc::Step>& steps = record.steps;
    steps << Line(QStringLiteral("加倍部分债务利息 = 尚未清偿的金钱债务 × 日万分之1.75 × 迟延履行期间"
                                 "（法释〔2014〕8号第一条第三款）"));
    steps << Line(QStringLiteral("迟延履行期间自履行期间届满日%1的次日%2起，计至计算截止日%3；"
                                 "分次还款的，还款部分计至还款之日")
                      .arg(DateText(request.due), DateText(request.due.addDays(1)), DateText(request.end)));
    // The table is skipped when there are no doubled segments. The day and sum lines still follow
    // and then read zero.
    if (!result.doubledSegments.isEmpty())
        steps << TableStep(QStringLiteral("加倍部分债务利息"), result.doubledSegments);
    steps << Line(DaysLine(QStringLiteral("迟延履行天数"), result.doubledSegments, result.days));
    // Passes 1 as the days in a year. SumLine prints a divisor only for a single segment that is
    // not daily.
    steps << Line(SumLine(QStringLiteral("加倍部分债务利息"), result.doubledSegments, result.doubled, 1));
    if (!result.ordinarySegments.isEmpty()) {
        // Dereferences request.ordinary, so it assumes that field holds a value whenever the
        // result has ordinary segments.
        const int daysInYear = DaysInYear(request.ordinary->rate.basis);
        // How and from when the judgment's method applies is the engine's
        // own remark, among the notes below.
        steps << Line(
            QStringLiteral("一般债务利息：计息基数%1元，每段利息 = 计息本金 × 年利率 × 天数 ÷ %2，四舍五入到分")
                .arg(FenText(request.ordinary->base))
                .arg(daysInYear));
        steps << TableStep(QStringLiteral("一般债务利息"), result.ordinarySegments);
        steps << Line(SumLine(QStringLiteral("一般债务利息"), result.ordinarySegments, result.ordinary, daysInYear));
    }
    steps << Line(QStringLiteral("迟延履行期间的债务利息合计 = 加倍部分债务利息%1元 + 一般债务利息%2元 = %3元")
                      .arg(FenText(result.doubled), FenText(result.ordinary), FenText(result.total)));
    for (const QString& note : result.notes)
        steps << Line(note);

    record.results = {{QStringLiteral("迟延履行天数"), QString::number(result.days), kDays},
                      {QStringLiteral("加倍部分债务利息"), FenText(result.doubled), kYuan},
                      {QStringLiteral("一般债务利息"), FenText(result.ordinary), kYuan},
                      {QStringLiteral("迟延履行期间的债务利息合计"), FenText(result.total), kYuan}};
    record.total = calc::MoneyTotal{QStringLiteral("迟延履行期间的债务利息合计"), FenText(result.total)};
    // The fixed line on the doubled rate always comes first, ahead of the engine's own sources.
    record.sources << QStringLiteral("加倍部分债务利息日利率万分之1.75（法释〔2014〕8号第一条第三款规定）");
    record.sources << result.sources;
    record.articles = DelayArticles(request);
    if (!result.dataNote.isEmpty())
        record.notes << result.dataNote;
    return record;
}
