#pragma once
#include <optional>
#include <span>

// One bracket of the monthly tax on wages: bases above `lower` up to and
// including `upper` (none: open-ended) are taxed at base * rate - quickDeduction.
struct TaxBracket {
    double lower = 0;
    std::optional<double> upper;
    double rate = 0;
    double quickDeduction = 0;
};

using TaxSchedule = std::span<const TaxBracket>;

// Monthly schedule for wage and salary income, individual income tax law as
// amended in 2011 (seven brackets, 3 % to 45 %).
extern const TaxSchedule MonthlyWageTaxSchedule;

// The tax on a taxable base, or none when no bracket covers it (a base of 0 or
// less is not taxed). Neither rounded nor capped.
std::optional<double> LookUpTax(TaxSchedule schedule, double base);
