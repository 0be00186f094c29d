/*
 * Builds calculation records for weighted fee estimates. A shared helper lists the base, one row
 * per factor with its chosen text, weight and addition, and a line summing them; callers then add
 * the result and the total. The civil agency record also adds the amount in dispute, a 1 % step
 * and the rules it cites. Extra contingency-fee articles are cited when the outcome factor ties
 * the fee to the result.
 */
#include "lawyerfees/LawyerFeeRecords.h"

#include "common/Numbers.h"

namespace {
const QString kYuan = QStringLiteral("元");
const QString kBase = QStringLiteral("基本费用");

// The inputs, the table of weights and the line that adds them to the base:
// "<label> = 8000 + 80 + 40 = 8120元".
calc::Record weightedRecord(const WeightedFeeSheet& sheet, const QString& label, const QString& valueText)
{
    calc::Record record;
    record.title = sheet.title;
    record.inputs << YuanItem(kBase, sheet.baseText);
    calc::Table table;
    table.caption = QStringLiteral("收费系数（每项加收 = 基本费用 × 系数）");
    table.header = {QStringLiteral("因素"), QStringLiteral("所选"), QStringLiteral("系数"),
                    QStringLiteral("加收（元）")};
    // A weight below 0 takes off: "8000 + 0 − 1600".
    QString sum = NumText(sheet.base);
    // Dereferences sheet.factors, so it must be set. Each factor's text comes from textOf and its
    // weight from weightOf, which falls back to the factor's otherwise weight. A base of 8000 with
    // a weight of 0.01 adds 80.
    for (const FeeFactor& factor : *sheet.factors) {
        const QString chosen = sheet.textOf(factor.name);
        const double weight = factor.weightOf(chosen);
        const double addition = weight * sheet.base;
        record.inputs << calc::Item{factor.name, chosen, {}};
        table.rows << QStringList{factor.name, chosen, NumText(weight), NumText(addition)};
        sum += addition < 0 ? QStringLiteral(" − ") + NumText(-addition) : QStringLiteral(" + ") + NumText(addition);
    }
    record.steps << calc::Step{QString(), table};
    // The final figure is valueText as passed in, not a value recomputed from sum.
    record.steps << calc::Step{
        label + QStringLiteral(" = 基本费用 + 各项加收 = ") + sum + QStringLiteral(" = ") + valueText + kYuan, {}};
    record.sources << QStringLiteral("收费系数：程序内置的估算系数表（本所估算用，非政府指导价）");
    return record;
}

void addResult(calc::Record& record, const WeightedFeeSheet& sheet)
{
    record.results << YuanItem(sheet.feeName, sheet.feeText);
    // An empty fee field gives a result item with no unit and no total.
    if (!sheet.feeText.isEmpty())
        record.total = calc::MoneyTotal{sheet.feeName, sheet.feeText};
}
} // namespace

calc::Item YuanItem(const QString& label, const QString& value)
{
    return {label, value, value.isEmpty() ? QString() : kYuan};
}

calc::Record WeightedFeeRecord(const WeightedFeeSheet& sheet)
{
    calc::Record record = weightedRecord(sheet, sheet.feeName, sheet.feeText);
    addResult(record, sheet);
    return record;
}

calc::Record CivilLitigationFeeRecord(const WeightedFeeSheet& sheet, const QString& amountText, double amount,
                                      double subtotal)
{
    const QString weighted = QStringLiteral("加收后的基本费用");
    calc::Record record = weightedRecord(sheet, weighted, NumText(subtotal));
    // Index 1 places the amount right after the base fee in the inputs.
    record.inputs.insert(1, YuanItem(QStringLiteral("标的额"), amountText));
    record.steps << calc::Step{QStringLiteral("%1 = 标的额 × 1% + %2 = %3 × 1% + %4 = %5元")
                                   .arg(sheet.feeName, weighted, NumText(amount), NumText(subtotal), sheet.feeText),
                               {}};
    addResult(record, sheet);
    // A fee tied to the outcome is a contingency fee, with its own limits.
    const QString outcome = sheet.textOf(QStringLiteral("结果关联度"));
    const bool contingent = outcome == QStringLiteral("胜诉额") || outcome == QStringLiteral("回款额");
    if (contingent)
        record.articles = {
            {"律师服务收费意见", 0, "(六)"}, {"律师服务收费意见", 0, "(五)"}, {"律师服务收费管理办法", 11}};
    record.articles << law::ArticleRef{"律师服务收费管理办法", 4} << law::ArticleRef{"律师服务收费管理办法", 5}
                    << law::ArticleRef{"律师服务收费管理办法", 10};
    return record;
}
