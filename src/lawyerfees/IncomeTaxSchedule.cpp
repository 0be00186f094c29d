/*
 * Holds the two built-in monthly wage schedules as constant bracket arrays and exposes them as
 * spans. Each schedule is paired with its threshold in a named list. The file also looks up a
 * schedule by name and the tax on a base.
 */
#include "lawyerfees/IncomeTaxSchedule.h"

namespace {
// Brackets rise in order, and each quick deduction keeps the formula continuous at a bound: at
// 1500, 1500 × 3% = 45 and 1500 × 10% − 105 = 45.
constexpr TaxBracket kMonthlyWage[] = {
    {.lower = 0, .upper = 1'500, .rate = 0.03, .quickDeduction = 0},
    {.lower = 1'500, .upper = 4'500, .rate = 0.1, .quickDeduction = 105},
    {.lower = 4'500, .upper = 9'000, .rate = 0.2, .quickDeduction = 555},
    {.lower = 9'000, .upper = 35'000, .rate = 0.25, .quickDeduction = 1'005},
    {.lower = 35'000, .upper = 55'000, .rate = 0.3, .quickDeduction = 2'755},
    {.lower = 55'000, .upper = 80'000, .rate = 0.35, .quickDeduction = 5'505},
    {.lower = 80'000, .upper = std::nullopt, .rate = 0.45, .quickDeduction = 13'505},
};

constexpr TaxBracket kMonthlyWage2019[] = {
    {.lower = 0, .upper = 3'000, .rate = 0.03, .quickDeduction = 0},
    {.lower = 3'000, .upper = 12'000, .rate = 0.1, .quickDeduction = 210},
    {.lower = 12'000, .upper = 25'000, .rate = 0.2, .quickDeduction = 1'410},
    {.lower = 25'000, .upper = 35'000, .rate = 0.25, .quickDeduction = 2'660},
    {.lower = 35'000, .upper = 55'000, .rate = 0.3, .quickDeduction = 4'410},
    {.lower = 55'000, .upper = 80'000, .rate = 0.35, .quickDeduction = 7'160},
    {.lower = 80'000, .upper = std::nullopt, .rate = 0.45, .quickDeduction = 15'160},
};
} // namespace

const TaxSchedule MonthlyWageTaxSchedule{kMonthlyWage};
const TaxSchedule MonthlyWageTaxSchedule2019{kMonthlyWage2019};

const QList<NamedTaxSchedule>& TaxSchedules()
{
    // Built once on the first call; the spans point at the static arrays, so the references handed
    // out stay valid.
    static const QList<NamedTaxSchedule> schedules{
        {QStringLiteral("2011年税率表"), MonthlyWageTaxSchedule, 3500},
        {QStringLiteral("2019年税率表"), MonthlyWageTaxSchedule2019, 5000},
    };
    return schedules;
}

const NamedTaxSchedule& TaxScheduleNamed(const QString& name)
{
    for (const NamedTaxSchedule& schedule : TaxSchedules())
        if (schedule.name == name)
            return schedule;
    // Falls back to the first entry, so an empty or unknown list text still yields a schedule.
    return TaxSchedules().first();
}

std::optional<double> LookUpTax(TaxSchedule schedule, double base)
{
    for (const TaxBracket& bracket : schedule)
        if (base > bracket.lower && (!bracket.upper || base <= *bracket.upper))
            return base * bracket.rate - bracket.quickDeduction;
    return std::nullopt;
}
