#pragma once
#include <QString>
#include <QStringList>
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

// Monthly schedule for wage and salary income in force since 1 January 2019
// (threshold 5000; seven brackets, 3 % to 45 %, upper bounds 3000 to 80000).
extern const TaxSchedule MonthlyWageTaxSchedule2019;

// A schedule the income-tax screen offers, with the threshold that goes with it.
struct NamedTaxSchedule {
    QString name; // "2011年税率表"
    TaxSchedule schedule;
    double threshold;
};
// In list order: "2011年税率表" (3500) first, then "2019年税率表" (5000).
const QList<NamedTaxSchedule>& TaxSchedules();
// The schedule of that name; the first for any other text.
const NamedTaxSchedule& TaxScheduleNamed(const QString& name);

// The tax on a taxable base, or none when no bracket covers it (a base of 0 or
// less is not taxed). Neither rounded nor capped.
std::optional<double> LookUpTax(TaxSchedule schedule, double base);
