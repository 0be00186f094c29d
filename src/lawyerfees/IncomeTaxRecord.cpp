/*
 * Turns the wage-tax screen's figures into a printable calculation record. The record holds the
 * inputs and the base formula and, when a bracket taxed the base, the bracket used, a part-by-part
 * table and the quick-deduction formula. Money is kept in whole fen and rates in whole percents,
 * so the table's parts and taxes come out exact. Schedules are told apart by the identity of their
 * bracket array, which decides the cited source and the articles.
 */
#include "lawyerfees/IncomeTaxRecord.h"

#include "common/MoneyText.h"
#include "common/Numbers.h"
#include "lawyerfees/LawyerFeeRecords.h"

#include <algorithm>
#include <cmath>

namespace {
std::int64_t fenOf(double yuan)
{
    // Rounds to the nearest fen: a base of 5000.004 becomes 500000.
    return std::llround(yuan * 100);
}

std::int64_t percentOf(double rate)
{
    // The shown rates are whole percents, so rounding turns 0.03 into exactly 3 despite binary
    // error.
    return std::llround(rate * 100);
}

// Hundredths of a fen as yuan, without trailing zeros: "390", "12.3456".
QString hundredthsOfFenText(std::int64_t value)
{
    // Fen times percent gives hundredths of a fen, so 10000 of them make a yuan: 900000 reads as
    // "90" and 123456 as "12.3456".
    constexpr std::int64_t perYuan = 10'000;
    QString text = QString::number(value / perYuan);
    QString decimals = QStringLiteral("%1").arg(value % perYuan, 4, 10, QLatin1Char('0'));
    while (decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    return decimals.isEmpty() ? text : text + QLatin1Char('.') + decimals;
}

QString bracketText(const TaxBracket& bracket)
{
    // A bracket starting at 0 or below is dereferenced for its upper bound, which both shown
    // schedules give their first bracket.
    if (bracket.lower <= 0)
        return QStringLiteral("不超过%1元的").arg(NumText(*bracket.upper));
    if (!bracket.upper)
        return QStringLiteral("超过%1元的部分").arg(NumText(bracket.lower));
    return QStringLiteral("超过%1元至%2元的部分").arg(NumText(bracket.lower), NumText(*bracket.upper));
}

bool is2019(const NamedTaxSchedule& schedule)
{
    // Compares the arrays by address, not by content, so only the built-in 2019 span counts.
    return schedule.schedule.data() == MonthlyWageTaxSchedule2019.data();
}

QString scheduleSource(const NamedTaxSchedule& schedule)
{
    if (is2019(schedule))
        return schedule.name +
               QStringLiteral("：《中华人民共和国个人所得税法》（2018年修正，2019-01-01起施行）税率表一"
                              "按月换算，3%至45%七级超额累进，程序内置；速算扣除数为税务机关公布的数额");
    return schedule.name + QStringLiteral("：《全国人民代表大会常务委员会关于修改〈中华人民共和国个人所得税法〉的决定》"
                                          "（2011-06-30通过，2011-09-01起施行）工资、薪金所得税率表，程序内置");
}
} // namespace

calc::Table ProgressiveTaxTable(TaxSchedule schedule, double base)
{
    calc::Table table;
    table.header = {QStringLiteral("级数"), QStringLiteral("全月应纳税所得额"), QStringLiteral("本级金额（元）"),
                    QStringLiteral("税率"), QStringLiteral("本级税额（元）")};
    const std::int64_t baseFen = fenOf(base);
    int level = 0;
    // Example, a base of 5000 under the 2019 schedule: level 1 takes 300000 fen at 3% (tax 90),
    // and level 2 takes 200000 fen at 10% (tax 200). Level 3 starts at 1200000 and ends the loop.
    // The total of 290 matches 5000 × 10% − 210.
    for (const TaxBracket& bracket : schedule) {
        ++level;
        const std::int64_t lower = fenOf(bracket.lower);
        // Brackets rise in order, so the first lower bound the base does not exceed ends the
        // table; a base of 0 or less gives no rows.
        if (baseFen <= lower)
            break;
        const std::int64_t part = (bracket.upper ? std::min(baseFen, fenOf(*bracket.upper)) : baseFen) - lower;
        const std::int64_t percent = percentOf(bracket.rate);
        table.rows << QStringList{QString::number(level), bracketText(bracket), FenText(part),
                                  QString::number(percent) + QLatin1Char('%'), hundredthsOfFenText(part * percent)};
    }
    return table;
}

calc::Record IncomeTaxRecord(const IncomeTaxSheet& sheet)
{
    const NamedTaxSchedule& named = *sheet.schedule;
    calc::Record record;
    record.title = QStringLiteral("个人所得税计算书");
    record.inputs << YuanItem(QStringLiteral("个人收入"), sheet.incomeText)
                  << YuanItem(QStringLiteral("五险一金之和"), sheet.contributionsText)
                  << YuanItem(QStringLiteral("个税起征点"), sheet.thresholdText)
                  << calc::Item{QStringLiteral("税率表"), named.name, {}};
    record.steps << calc::Step{
        QStringLiteral("税基 = 个人收入 − 五险一金之和 − 个税起征点 = %1 − %2 − %3 = %4元")
            .arg(NumText(sheet.income), NumText(sheet.contributions), NumText(sheet.threshold), sheet.baseText),
        {}};
    if (sheet.taxComputed) {
        // This is the same test LookUpTax uses, so when taxComputed is set a bracket is found and
        // may be dereferenced.
        const auto bracket = std::find_if(named.schedule.begin(), named.schedule.end(), [&](const TaxBracket& b) {
            return sheet.base > b.lower && (!b.upper || sheet.base <= *b.upper);
        });
        const auto level = bracket - named.schedule.begin() + 1;
        record.steps << calc::Step{QStringLiteral("适用%1第%2级：%3，税率%4%，速算扣除数%5元")
                                       .arg(named.name)
                                       .arg(level)
                                       .arg(bracketText(*bracket))
                                       .arg(percentOf(bracket->rate))
                                       .arg(NumText(bracket->quickDeduction)),
                                   {}};
        calc::Table table = ProgressiveTaxTable(named.schedule, sheet.base);
        table.caption = QStringLiteral("超额累进，逐级计算");
        record.steps << calc::Step{QString(), table};
        record.steps << calc::Step{QStringLiteral("应缴税额 = 税基 × 税率 − 速算扣除数 = %1 × %2% − %3 = %4元")
                                       .arg(sheet.baseText)
                                       .arg(percentOf(bracket->rate))
                                       .arg(NumText(bracket->quickDeduction), sheet.taxText),
                                   {}};
    } else {
        record.notes << QStringLiteral("税基不大于0，不纳税；应缴税额栏未重新计算");
    }
    // A tax field never computed stays empty.
    record.results << YuanItem(QStringLiteral("税基"), sheet.baseText)
                   << YuanItem(QStringLiteral("应缴税额"), sheet.taxText);
    // Without a computed tax there is no total, since the tax field may still hold an older
    // figure.
    if (sheet.taxComputed)
        record.total = calc::MoneyTotal{QStringLiteral("应缴税额"), sheet.taxText};
    record.sources << scheduleSource(named);
    // Compares texts: the threshold counts as built in only when the field holds exactly NumText
    // of the schedule's threshold. Any other text, even for the same figure, is labelled as typed
    // by the user.
    record.sources << (sheet.thresholdText == NumText(named.threshold)
                           ? QStringLiteral("个税起征点%1元（随%2，程序内置）").arg(sheet.thresholdText, named.name)
                           : QStringLiteral("个税起征点%1元（用户录入）").arg(sheet.thresholdText));
    if (is2019(named))
        record.articles = {{"个人所得税法", 3}, {"个人所得税法", 0, "个人所得税税率表一"}, {"个人所得税法", 6}};
    else
        record.articles = {{"个人所得税法修改决定2011", 0, ""}};
    return record;
}
