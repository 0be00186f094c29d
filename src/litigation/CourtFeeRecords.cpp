/*
 * Builds the calculation sheets (calc::Record) for the court-fee, arbitration-fee, court-costs and
 * reverse-claim screens from the texts each screen shows and the figures it used. basisOf picks a
 * schedule's rule, source line and articles by comparing its address with the global schedules.
 * feeSteps turns one fee into working steps: the bracket reached, a table built by FeeBracketTable
 * from partsReached, and the sum with any cap. The exported record builders then add inputs,
 * results, total, sources and articles, so a screen must pass texts that match the figures it
 * computed.
 */
#include "litigation/CourtFeeRecords.h"

#include "common/MoneyText.h"
#include "common/Numbers.h"
#include "litigation/FeeWording.h"

#include <cmath>

namespace {
// Used bare inside 《》 both in rule texts and in the court-costs table caption.
const QString kMeasures = QStringLiteral("诉讼费用交纳办法");
const QString kMeasuresEdition = QStringLiteral("《诉讼费用交纳办法》（国务院令第481号，2007-04-01起施行）");
const char* const kArbitrationMeasures = "仲裁收费办法";

// The rule a schedule applies, where it comes from, and its articles.
struct ScheduleBasis {
    QString rule;   // "《诉讼费用交纳办法》第十三条第一项"
    QString source; // the sheet's line on the schedule used
    QList<law::ArticleRef> articles;
};

// Schedules are told apart by address only, so any schedule other than the four named here falls
// through to the acceptance-fee basis of article 13, including the divorce and personality
// schedules.
ScheduleBasis basisOf(const FeeSchedule& schedule)
{
    const auto measures = [](int article, const QString& item) {
        return QStringLiteral("《") + kMeasures + QStringLiteral("》") + ArticleNumberText(article) + item;
    };
    // `more` goes after the edition note; only preservation uses it, to state its 5000 yuan cap.
    const auto builtIn = [](const QString& what, const QString& rule, const QString& more = QString()) {
        return what + QStringLiteral("：") + rule + QStringLiteral("（国务院令第481号，2007-04-01起施行），程序内置") +
               more;
    };
    if (&schedule == &EnforcementFeeSchedule) {
        const QString rule = measures(14, QStringLiteral("第一项"));
        return {rule,
                builtIn(QStringLiteral("执行申请费标准"), rule),
                {{"诉讼费用交纳办法", 14}, {"诉讼费用交纳办法", 20}}};
    }
    if (&schedule == &PreservationFeeSchedule) {
        const QString rule = measures(14, QStringLiteral("第二项"));
        return {rule,
                builtIn(QStringLiteral("保全申请费标准"), rule, QStringLiteral("；每次申请最高不超过5000元")),
                {{"诉讼费用交纳办法", 14}}};
    }
    if (&schedule == &ArbitrationAcceptanceFeeSchedule)
        return {QStringLiteral("《仲裁委员会仲裁收费办法》所附仲裁案件受理费表"),
                QStringLiteral("案件受理费标准：《仲裁委员会仲裁收费办法》所附仲裁案件受理费表（国办发〔1995〕44号，"
                               "1995-09-01起施行），程序内置；各仲裁委员会在表定幅度内确定本会标准"),
                {}};
    if (&schedule == &ArbitrationHandlingFeeSchedule)
        return {QStringLiteral("程序内置的案件处理费表"),
                QStringLiteral("案件处理费标准：程序内置的案件处理费表（非全国统一标准，以仲裁委员会的收费规定为准）"),
                {}};
    // The acceptance fee; halved on mediation, withdrawal and summary procedure.
    const QString rule = measures(13, QStringLiteral("第一项"));
    return {rule,
            builtIn(QStringLiteral("财产案件受理费标准"), rule),
            {{"诉讼费用交纳办法", 13}, {"诉讼费用交纳办法", 15}, {"诉讼费用交纳办法", 16}}};
}

// The amount as whole fen, where its parts can be listed: none for an amount
// with digits below the fen (its parts in whole fen would not add up to the
// fee the screen computed) or beyond the exact look-ups.
std::optional<std::int64_t> amountFenOf(double amount)
{
    // The negated test also turns NaN away.
    if (!(amount > 0))
        return std::nullopt;
    // Digits below the fen fail the tolerance: 12345.67 gives 1234567 fen, while 12345.675 is half
    // a fen off and gives nothing. The 1e-12 * fen term absorbs floating error on large amounts.
    const double fen = std::round(amount * 100);
    if (fen > static_cast<double>(kMaxFeeAmountFen) || std::abs(amount * 100 - fen) > 1e-6 + 1e-12 * fen)
        return std::nullopt;
    return static_cast<std::int64_t>(fen);
}

// The parts that carry a fee: a rated bracket the amount only touches at its
// lower bound adds nothing and is left out.
std::vector<FeePart> partsReached(const FeeSchedule& schedule, std::int64_t amountFen)
{
    std::vector<FeePart> parts;
    // Fixed brackets are always kept, even with fee 0, because the test is whether fixedFeeFen is
    // set. Example: enforcement at exactly 10,000 yuan reaches the second bracket at its included
    // lower bound with partFen 0, so only the fixed 50 remains.
    for (const FeePart& part : FeeParts(schedule, amountFen))
        if (part.fixedFeeFen || part.partFen > 0)
            parts.push_back(part);
    return parts;
}

QString shown(const QString& fieldText)
{
    return fieldText.isEmpty() ? QStringLiteral("（空）") : fieldText;
}

// The working of one fee: the bracket reached, the table and the sum; or why
// the schedule gave nothing.
QList<calc::Step> feeSteps(const QString& feeName, const FeeSchedule& schedule, double amount, bool computed,
                           const QString& feeText)
{
    // The field kept its earlier text, so the sheet states that and lists no brackets.
    if (!computed)
        return {{QStringLiteral("金额须大于0方能按标准计算：%1未重新计算，沿用栏内数额%2").arg(feeName, shown(feeText)),
                 {}}};
    const ScheduleBasis basis = basisOf(schedule);
    const std::optional<std::int64_t> fen = amountFenOf(amount);
    // Without whole fen the fee is stated as the screen computed it, with no part-by-part table.
    if (!fen)
        return {{QStringLiteral("%1按%2计算：金额%3元，%1 = %4元（金额有分以下的尾数或超出分段明细的范围，不列分段）")
                     .arg(feeName, basis.rule, NumText(amount), feeText),
                 {}}};
    const std::vector<FeePart> parts = partsReached(schedule, *fen);
    QList<calc::Step> steps;
    // parts.back() is the highest bracket kept, which names the bracket the amount reached.
    steps << calc::Step{QStringLiteral("%1按%2分段累计：金额%3元，达到“%4”一档")
                            .arg(feeName, basis.rule, NumText(amount), FeePartBracket(parts.back())),
                        {}};
    calc::Table table = FeeBracketTable(schedule, *fen);
    table.caption = feeName + QStringLiteral("分段计算");
    steps << calc::Step{QString(), table};
    QStringList terms;
    // The sum is kept in fee units, unrounded, so comparing it with the cap is exact.
    std::int64_t units = 0;
    for (const FeePart& part : parts) {
        terms << FeeUnitsYuan(part.feeUnits);
        units += part.feeUnits;
    }
    QString line = feeName + QStringLiteral(" = ") + terms.join(QStringLiteral(" + "));
    // Example: preservation on 1,000,000 yuan gives parts 30 + 990 + 4500 = 5520 yuan, above the
    // 500,000 fen cap, so the line ends with the cap and the 5000 the screen shows.
    const std::optional<std::int64_t> maximumFen =
        schedule.maximumFee ? std::optional<std::int64_t>(std::llround(*schedule.maximumFee * 100)) : std::nullopt;
    if (maximumFen && units > *maximumFen * kFeeUnitsPerFen)
        line += QStringLiteral(" = %1元，超过最高限额%2，按%3元交纳")
                    .arg(FeeUnitsYuan(units), YuanText(*maximumFen), feeText);
    else if (terms.size() > 1)
        line += QStringLiteral(" = ") + feeText + QStringLiteral("元");
    else
        line = feeName + QStringLiteral(" = ") + feeText + QStringLiteral("元");
    steps << calc::Step{line, {}};
    return steps;
}

// An amount and its unit; an empty field has none.
calc::Item money(const QString& label, const QString& value)
{
    // An empty field gets no 元, so the sheet does not show a bare unit.
    return {label, value, value.isEmpty() ? QString() : QStringLiteral("元")};
}

// No total is shown for an empty field.
std::optional<calc::MoneyTotal> totalOf(const QString& label, const QString& value)
{
    return value.isEmpty() ? std::nullopt : std::optional<calc::MoneyTotal>(calc::MoneyTotal{label, value});
}
} // namespace

// Rows come from partsReached, lowest first. A fixed bracket shows 每件 in place of a rate.
calc::Table FeeBracketTable(const FeeSchedule& schedule, std::int64_t amountFen)
{
    calc::Table table;
    table.header = {QStringLiteral("档次"), QStringLiteral("本档金额（元）"), QStringLiteral("费率"),
                    QStringLiteral("本档费用（元）")};
    for (const FeePart& part : partsReached(schedule, amountFen))
        table.rows << QStringList{FeePartBracket(part), FenText(part.partFen),
                                  part.fixedFeeFen ? QStringLiteral("每件") : BracketRateText(part.ratePer100000),
                                  FeeUnitsYuan(part.feeUnits)};
    return table;
}

calc::Record CourtFeeRecord(const CourtFeeSheet& sheet)
{
    const ScheduleBasis basis = basisOf(*sheet.schedule);
    // The halving step reads the fee text as shown, matching the form, which halves whatever the
    // fee field holds.
    const QString halved = sheet.feeName + QStringLiteral("减半");
    calc::Record record;
    record.title = sheet.feeName + QStringLiteral("计算书");
    record.inputs << money(QStringLiteral("标的额"), sheet.amountText);
    record.steps = feeSteps(sheet.feeName, *sheet.schedule, sheet.amount, sheet.feeComputed, sheet.feeText);
    record.steps << calc::Step{
        QStringLiteral("%1 = %2 ÷ 2 = %3元").arg(halved, NumText(ValOf(sheet.feeText)), sheet.halvedText), {}};
    record.results << money(sheet.feeName, sheet.feeText) << money(halved, sheet.halvedText);
    record.total = totalOf(sheet.feeName, sheet.feeText);
    record.sources << basis.source;
    record.articles = basis.articles;
    return record;
}

calc::Record ArbitrationFeeRecord(const ArbitrationFeeSheet& sheet)
{
    const QString acceptance = QStringLiteral("受理费");
    const QString handling = QStringLiteral("处理费");
    const QString total = QStringLiteral("合计");
    calc::Record record;
    record.title = QStringLiteral("仲裁费计算书");
    record.inputs << money(QStringLiteral("争议金额"), sheet.amountText);
    // Both fees are worked from the same amount, one after the other, before the total line.
    record.steps << feeSteps(acceptance, ArbitrationAcceptanceFeeSchedule, sheet.amount, sheet.acceptanceComputed,
                             sheet.acceptanceText)
                 << feeSteps(handling, ArbitrationHandlingFeeSchedule, sheet.amount, sheet.handlingComputed,
                             sheet.handlingText);
    record.steps << calc::Step{
        QStringLiteral("合计 = 受理费 + 处理费 = %1 + %2 = %3元")
            .arg(NumText(ValOf(sheet.acceptanceText)), NumText(ValOf(sheet.handlingText)), sheet.totalText),
        {}};
    record.results << money(acceptance, sheet.acceptanceText) << money(handling, sheet.handlingText)
                   << money(total, sheet.totalText);
    record.total = totalOf(total, sheet.totalText);
    record.sources << basisOf(ArbitrationAcceptanceFeeSchedule).source
                   << basisOf(ArbitrationHandlingFeeSchedule).source;
    record.articles = {{kArbitrationMeasures, 0, "附件"},
                       {kArbitrationMeasures, 2},
                       {kArbitrationMeasures, 4},
                       {kArbitrationMeasures, 5},
                       {kArbitrationMeasures, 8}};
    return record;
}

namespace {
// The schedule a case's fee is counted on part by part, where there is one.
const FeeSchedule* scheduleOf(const CourtCostsCase& courtCase)
{
    // A missing or non-positive amount gets no table, and neither does any kind not listed below.
    if (!courtCase.amountFen || *courtCase.amountFen <= 0)
        return nullptr;
    switch (courtCase.kind) {
    case CaseKind::Property:
    case CaseKind::IntellectualProperty:
    case CaseKind::PaymentOrder:
    case CaseKind::Bankruptcy:
        return &AcceptanceFeeSchedule;
    case CaseKind::Divorce:
        return &DivorcePropertyFeeSchedule;
    case CaseKind::PersonalityRights:
        return &PersonalityDamagesFeeSchedule;
    default:
        return nullptr;
    }
}

QList<law::ArticleRef> refsOf(const QList<CitedArticle>& cited)
{
    QList<law::ArticleRef> refs;
    for (const CitedArticle& article : cited)
        refs << law::ArticleRef{article.statute, article.article};
    return refs;
}

QList<calc::Step> workingSteps(const QStringList& working)
{
    QList<calc::Step> steps;
    for (const QString& line : working)
        steps << calc::Step{line, {}};
    return steps;
}

QString measuresSource()
{
    return QStringLiteral("诉讼费用标准：") + kMeasuresEdition + QStringLiteral("，程序内置");
}
} // namespace

calc::Record CourtCostsRecord(const QList<calc::Item>& inputs, const CourtCostsCase& courtCase, const CourtCosts& costs)
{
    calc::Record record;
    record.title = QStringLiteral("诉讼费计算书");
    record.inputs = inputs;
    record.steps = workingSteps(costs.working);
    if (const FeeSchedule* schedule = scheduleOf(courtCase)) {
        calc::Table table = FeeBracketTable(*schedule, *courtCase.amountFen);
        table.caption = QStringLiteral("按《%1》分段累计（减半、折算之前）").arg(kMeasures);
        // The table goes after the first working line, or first of all when the working is empty.
        record.steps.insert(std::min<qsizetype>(1, record.steps.size()), calc::Step{QString(), table});
    }
    record.results << money(QStringLiteral("受理费下限"), FenText(costs.feeLowFen))
                   << money(QStringLiteral("受理费上限"), FenText(costs.feeHighFen))
                   << money(QStringLiteral("应交纳下限"), FenText(costs.dueLowFen))
                   << money(QStringLiteral("应交纳上限"), FenText(costs.dueHighFen));
    // The total always carries the upper due amount. Its label says 上限 only when the bounds
    // differ.
    const bool range = costs.dueLowFen != costs.dueHighFen;
    record.total =
        calc::MoneyTotal{range ? QStringLiteral("应交纳上限") : QStringLiteral("应交纳"), FenText(costs.dueHighFen)};
    record.sources << measuresSource();
    // The local standard is cited only when the case carries one.
    if (courtCase.localStandardFen)
        record.sources
            << QStringLiteral("地方标准每件%1（用户录入的省级规定数额）").arg(YuanText(*courtCase.localStandardFen));
    record.articles = refsOf(costs.articles);
    return record;
}

calc::Record ClaimBehindFeeRecord(const QList<calc::Item>& inputs, const ClaimBehindFee& claim)
{
    calc::Record record;
    record.title = QStringLiteral("诉讼费计算书（反算标的额）");
    record.inputs = inputs;
    record.steps = workingSteps(claim.working);
    // 元 is added only when the text reads as an amount of yuan. Any other text is shown without a
    // unit.
    const bool figure = ReadYuan(claim.amountText).fen.has_value();
    record.results << calc::Item{QStringLiteral("反算标的额"), claim.amountText,
                                 figure ? QStringLiteral("元") : QString()};
    record.sources << measuresSource();
    record.articles = refsOf(claim.articles);
    return record;
}
