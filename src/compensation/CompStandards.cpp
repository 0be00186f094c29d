/*
 * Holds the built-in Beijing figures for 2011 and 2012 and the definition of the standards file,
 * and converts between a table row's figure list and the CompStandards record. Every place uses
 * one order for the seven figures: the record's fields, FiguresOf, CompStandardsOf, and the file's
 * column and source lists. Reordering any one of them therefore swaps figures. Lookups go by
 * accident year and give nothing when no row exists. FiguresKindFor then picks which income and
 * consumption pair applies to the accident.
 */
#include "compensation/CompStandards.h"

namespace {
// Published figures for accidents in 2011 and in 2012. The wage and the two
// daily allowances did not change between the two years.
constexpr CompStandards kStandards2011{29073, 19934, 13262, 10109, 4201, 50, 50};
constexpr CompStandards kStandards2012{32903, 21984, 14736, 11078, 4201, 50, 50};

QList<StandardsRow> BuiltInRows()
{
    return {{2011, FiguresOf(kStandards2011), RowSource::BuiltIn, {}},
            {2012, FiguresOf(kStandards2012), RowSource::BuiltIn, {}}};
}
} // namespace

const StandardsFileDefinition& CompStandardsFile()
{
    // Built once on the first call and returned by reference, so every caller sees the same
    // definition.
    static const StandardsFileDefinition definition{
        QStringLiteral("人身损害赔偿标准.csv"),
        QStringLiteral("事故年份"),
        {QStringLiteral("城镇居民人均可支配收入"), QStringLiteral("城镇居民人均消费支出"),
         QStringLiteral("农村居民人均纯收入"), QStringLiteral("农村居民人均生活消费支出"),
         QStringLiteral("职工月平均工资"), QStringLiteral("住宿费每日"), QStringLiteral("住院伙食补助每日")},
        QStringLiteral("人身损害赔偿标准"),
        QStringLiteral("按事故发生时已公布的上一年度数据填写（如2013年的事故填2012年度数据）。"),
        {QStringLiteral("北京市统计局《北京市国民经济和社会发展统计公报》"),
         QStringLiteral("北京市统计局《北京市国民经济和社会发展统计公报》"),
         QStringLiteral("北京市统计局统计公报（2014年起称“农村居民人均可支配收入”）"),
         QStringLiteral("北京市统计局《北京市国民经济和社会发展统计公报》"),
         QStringLiteral("北京市人力资源和社会保障局公布的上年度职工月平均工资（用于丧葬费）"),
         QStringLiteral("参照北京市国家机关一般工作人员出差住宿标准（市财政局差旅费规定）"),
         QStringLiteral("参照北京市国家机关一般工作人员出差伙食补助标准（市财政局差旅费规定）")},
    };
    return definition;
}

StandardsTable LoadCompStandards()
{
    return LoadStandardsTable(CompStandardsFile(), BuiltInRows());
}

CompStandards CompStandardsOf(const StandardsRow& row)
{
    // QList::value gives 0 for an index the row lacks, so a short row yields zero figures for its
    // missing columns.
    const auto figure = [&row](int i) { return row.figures.value(i); };
    return {figure(0), figure(1), figure(2), figure(3), figure(4), figure(5), figure(6)};
}

QList<double> FiguresOf(const CompStandards& s)
{
    return {s.urbanDisposableIncome, s.urbanConsumption, s.ruralNetIncome,    s.ruralLivingConsumption,
            s.monthlyAverageWage,    s.lodgingPerDay,    s.hospitalMealPerDay};
}

std::optional<CompStandards> LookUpStandards(const StandardsTable& table, const QString& accidentYear)
{
    const std::optional<int> year = YearOfText(accidentYear);
    // A year text that does not parse skips the table and gives no result.
    const StandardsRow* row = year ? table.row(*year) : nullptr;
    if (!row)
        return std::nullopt;
    return CompStandardsOf(*row);
}

std::optional<CompStandards> LookUpStandards(const QString& accidentYear)
{
    // Loads the table afresh on every call.
    return LookUpStandards(LoadCompStandards(), accidentYear);
}

ResidenceKind FiguresKindFor(ResidenceKind victim, const QDate& accident)
{
    // An invalid date keeps the victim's own kind. Example: a rural victim injured on 2022-04-30
    // stays Rural, while one injured on 2022-05-01 gets Urban.
    return accident.isValid() && accident >= kUrbanStandardsForAllSince ? ResidenceKind::Urban : victim;
}

double IncomeOf(const CompStandards& standards, ResidenceKind kind)
{
    return kind == ResidenceKind::Urban ? standards.urbanDisposableIncome : standards.ruralNetIncome;
}

double ConsumptionOf(const CompStandards& standards, ResidenceKind kind)
{
    return kind == ResidenceKind::Urban ? standards.urbanConsumption : standards.ruralLivingConsumption;
}
