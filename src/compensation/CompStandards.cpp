#include "CompStandards.h"

namespace {
// Published figures for accidents in 2011 and in 2012. The wage and the two
// daily allowances did not change between the two years.
constexpr CompStandards kStandards2011{29073, 19934, 13262, 10109, 4201, 50, 50};
constexpr CompStandards kStandards2012{32903, 21984, 14736, 11078, 4201, 50, 50};
} // namespace

std::optional<CompStandards> LookUpStandards(const QString& accidentYear)
{
    if (accidentYear == QLatin1String("2011"))
        return kStandards2011;
    if (accidentYear == QLatin1String("2012"))
        return kStandards2012;
    return std::nullopt;
}

double IncomeOf(const CompStandards& standards, ResidenceKind kind)
{
    return kind == ResidenceKind::Urban ? standards.urbanDisposableIncome : standards.ruralNetIncome;
}

double ConsumptionOf(const CompStandards& standards, ResidenceKind kind)
{
    return kind == ResidenceKind::Urban ? standards.urbanConsumption : standards.ruralLivingConsumption;
}
