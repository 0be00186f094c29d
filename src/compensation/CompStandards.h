#pragma once
#include <QString>
#include <optional>

// The Beijing yearly figures that personal-injury compensation is computed
// from, in yuan. Each is a whole number; the calculations use them as doubles.
struct CompStandards {
    double urbanDisposableIncome = 0;  // urban residents' annual disposable income per head
    double urbanConsumption = 0;       // urban residents' annual consumption expenditure per head
    double ruralNetIncome = 0;         // rural residents' annual net income per head
    double ruralLivingConsumption = 0; // rural residents' annual living consumption per head
    double monthlyAverageWage = 0;     // funeral allowance basis
    double lodgingPerDay = 0;          // accommodation allowance
    double hospitalMealPerDay = 0;     // hospital meal allowance
};

// Every figure zero: what the screens go on with for a year the table lacks.
inline constexpr CompStandards ZeroStandards{};

// The row for the accident year as the list shows it ("2011", "2012"); the
// text is compared exactly, so " 2012" or "2013" find nothing.
std::optional<CompStandards> LookUpStandards(const QString& accidentYear);

// Urban victims are compensated from the urban income and their dependants
// from the urban consumption; rural victims from the rural pair.
enum class ResidenceKind { Urban, Rural };

double IncomeOf(const CompStandards& standards, ResidenceKind kind);
double ConsumptionOf(const CompStandards& standards, ResidenceKind kind);
