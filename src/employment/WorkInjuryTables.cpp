/*
 * Holds the grade and nursing-level tables and the wage-base rule of the work-injury screen. Each
 * table becomes list items with an empty first item. The lookups compare text exactly and return
 * zeros when nothing matches. WorkInjuryWageBase clamps the own wage against the regional wage,
 * rounds it, and stops the calculation when the result is not finite.
 */
#include "employment/WorkInjuryTables.h"

#include "common/CalculationStopped.h"

#include <cmath>
#include <iterator>

namespace {
struct GradeRow {
    const char16_t* item;
    WorkInjuryGrade grade;
};

constexpr GradeRow kGrades[] = {
    {u"一", {27, 0.9f}}, {u"二", {25, 0.85f}}, {u"三", {23, 0.8f}}, {u"四", {21, 0.75f}}, {u"五", {18, 0.7f}},
    {u"六", {16, 0.6f}}, {u"七", {13, 0}},     {u"八", {11, 0}},    {u"九", {9, 0}},      {u"十", {7, 0}},
};

struct NursingRow {
    const char16_t* item;
    float ratio;
};

constexpr NursingRow kNursingLevels[] = {
    {u"完全护理", 0.5f},
    {u"大部分护理", 0.4f},
    {u"部分护理", 0.3f},
};
} // namespace

QStringList WorkInjuryGradeItems()
{
    // The empty first item has no row, so selecting it gives months 0 and ratio 0.
    QStringList items{QString()};
    for (const GradeRow& row : kGrades)
        items << QString::fromUtf16(row.item);
    return items;
}

WorkInjuryGrade WorkInjuryGradeFor(const QString& item)
{
    for (const GradeRow& row : kGrades)
        if (item == QString::fromUtf16(row.item))
            return row.grade;
    return {0, 0};
}

QStringList NursingLevelItems()
{
    QStringList items{QString()};
    for (const NursingRow& row : kNursingLevels)
        items << QString::fromUtf16(row.item);
    return items;
}

float NursingRatioFor(const QString& item)
{
    for (const NursingRow& row : kNursingLevels)
        if (item == QString::fromUtf16(row.item))
            return row.ratio;
    return 0;
}

double WorkInjuryWageBase(double ownWage, double regionalWage)
{
    // With a regional wage of 5000, 15000 stays as it is, 15001 becomes 15000, and 2999 becomes
    // 3000. When either wage is NaN, both comparisons are false and the own wage is kept.
    double base = ownWage;
    if (ownWage > kWageBaseCapFactor * regionalWage)
        base = kWageBaseCapFactor * regionalWage;
    else if (ownWage < kWageBaseFloorFactor * regionalWage)
        base = kWageBaseFloorFactor * regionalWage;
    // An infinite regional wage, or a NaN own wage, reaches this check and throws.
    if (!std::isfinite(base))
        throw CalculationStopped(QStringLiteral("“工资基数”超出可计算的范围"));
    // The default rounding mode takes halves to the even neighbour.
    return std::nearbyint(base);
}
