/*
 * Builds the work-death standards table and maps its years to and from list items such as "2011年".
 * The built-in year rows are turned into StandardsRows and passed with the file definition to
 * LoadStandardsTable. Lookups go through WorkDeathRowFor, which formats each row's year with
 * YearItem and compares it with the item. WorkDeathYearFor narrows the row's two figures to float
 * and gives 0 and 0 when no row matches.
 */
#include "employment/WorkDeathTables.h"

namespace {
struct YearRow {
    const char16_t* item;
    WorkDeathYear figures;
};

constexpr YearRow kYears[] = {
    {u"2011年", {4495, 21810}},
    {u"2010年", {4201, 19109}},
    {u"2009年", {4037, 17175}},
};

QString YearItem(int year)
{
    // Both the list items and the lookup in WorkDeathRowFor come from this function, so an item
    // taken from the list always matches its row: 2011 becomes "2011年".
    return QString::number(year) + QStringLiteral("年");
}
} // namespace

const StandardsFileDefinition& WorkDeathStandardsFile()
{
    static const StandardsFileDefinition definition{
        QStringLiteral("工亡补助标准.csv"),
        QStringLiteral("年份"),
        {QStringLiteral("统筹地区职工月平均工资"), QStringLiteral("全国城镇居民人均可支配收入")},
        QStringLiteral("工亡补助标准"),
        QStringLiteral("年份为数据所属年度，即工亡赔偿计算中年份选项“某某年”。"),
        {QStringLiteral("北京市人力资源和社会保障局公布的职工月平均工资"),
         QStringLiteral("国家统计局《国民经济和社会发展统计公报》")},
    };
    return definition;
}

StandardsTable LoadWorkDeathStandards()
{
    QList<StandardsRow> builtIn;
    // Each row's year is read from the first four characters of its item, so "2010年" gives 2010.
    // Text that does not parse gives year 0.
    for (const YearRow& row : kYears)
        builtIn << StandardsRow{YearOfText(QString::fromUtf16(row.item).left(4)).value_or(0),
                                {row.figures.averageMonthlyWage, row.figures.disposableIncome},
                                RowSource::BuiltIn,
                                {}};
    return LoadStandardsTable(WorkDeathStandardsFile(), builtIn);
}

QStringList WorkDeathYearItems(const StandardsTable& table)
{
    QStringList items;
    for (const int year : table.yearsNewestFirst())
        items << YearItem(year);
    return items;
}

QStringList WorkDeathYearItems()
{
    // The table is loaded again on each call.
    return WorkDeathYearItems(LoadWorkDeathStandards());
}

const StandardsRow* WorkDeathRowFor(const StandardsTable& table, const QString& item)
{
    // The first row whose year item matches wins. The returned pointer points into table.rows, so
    // it is valid only while that table lives unchanged.
    for (const StandardsRow& row : table.rows)
        if (item == YearItem(row.year))
            return &row;
    return nullptr;
}

WorkDeathYear WorkDeathYearFor(const StandardsTable& table, const QString& item)
{
    if (const StandardsRow* row = WorkDeathRowFor(table, item))
        return {static_cast<float>(row->figures.value(0)), static_cast<float>(row->figures.value(1))};
    return {0, 0};
}

WorkDeathYear WorkDeathYearFor(const QString& item)
{
    return WorkDeathYearFor(LoadWorkDeathStandards(), item);
}

QStringList SpouseCountItems()
{
    return {QStringLiteral("0"), QStringLiteral("1")};
}

QStringList SpouseLoneElderItems()
{
    return {QString::fromUtf16(kLoneElderYes), QStringLiteral("否")};
}

QStringList DependantCountItems()
{
    return {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
}
