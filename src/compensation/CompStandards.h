#pragma once
#include "standards/StandardsTable.h"

#include <QDate>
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

// The file of the yearly rows, "人身损害赔偿标准.csv": the accident year and
// the seven figures in the order of the record's fields.
const StandardsFileDefinition& CompStandardsFile();
// The built-in rows (2011 and 2012) overlaid with the firm's files.
StandardsTable LoadCompStandards();
CompStandards CompStandardsOf(const StandardsRow& row);
QList<double> FiguresOf(const CompStandards& standards);

// The row for the accident year as the list shows it ("2011", "2012"); the
// text is compared exactly, so " 2012" finds nothing, and a year finds a row
// only when the program or a standards file has one.
std::optional<CompStandards> LookUpStandards(const StandardsTable& table, const QString& accidentYear);
std::optional<CompStandards> LookUpStandards(const QString& accidentYear);

// Urban victims are compensated from the urban income and their dependants
// from the urban consumption; rural victims from the rural pair.
enum class ResidenceKind { Urban, Rural };

double IncomeOf(const CompStandards& standards, ResidenceKind kind);
double ConsumptionOf(const CompStandards& standards, ResidenceKind kind);

// Since 1 May 2022 (法释〔2022〕14号, the amended interpretation on
// personal-injury compensation) disability and death compensation are
// computed on the urban disposable income and dependants' support on the
// urban consumption for every victim, rural or urban, of a tort committed on
// or after that day. Earlier accidents keep the victim's own pair.
inline const QDate kUrbanStandardsForAllSince{2022, 5, 1};
ResidenceKind FiguresKindFor(ResidenceKind victim, const QDate& accident);
