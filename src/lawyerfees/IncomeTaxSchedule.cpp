#include "IncomeTaxSchedule.h"

namespace {
constexpr TaxBracket kMonthlyWage[] = {
    {.lower = 0, .upper = 1'500, .rate = 0.03, .quickDeduction = 0},
    {.lower = 1'500, .upper = 4'500, .rate = 0.1, .quickDeduction = 105},
    {.lower = 4'500, .upper = 9'000, .rate = 0.2, .quickDeduction = 555},
    {.lower = 9'000, .upper = 35'000, .rate = 0.25, .quickDeduction = 1'005},
    {.lower = 35'000, .upper = 55'000, .rate = 0.3, .quickDeduction = 2'755},
    {.lower = 55'000, .upper = 80'000, .rate = 0.35, .quickDeduction = 5'505},
    {.lower = 80'000, .upper = std::nullopt, .rate = 0.45, .quickDeduction = 13'505},
};
} // namespace

const TaxSchedule MonthlyWageTaxSchedule{kMonthlyWage};

std::optional<double> LookUpTax(TaxSchedule schedule, double base)
{
    for (const TaxBracket& bracket : schedule)
        if (base > bracket.lower && (!bracket.upper || base <= *bracket.upper))
            return base * bracket.rate - bracket.quickDeduction;
    return std::nullopt;
}
