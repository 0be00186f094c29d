#pragma once
#include <QString>
#include <QStringList>

// Figures of the national work-injury insurance regulations, grades one to
// ten, as the work-injury screen applies them.
//
// The months and ratios are single-precision numbers on purpose: the screen
// has always multiplied with them in that precision, and the nursing fee's
// last digits (5000 yuan, 0.4, 30 days gives 2758.62073076182) depend on it.

struct WorkInjuryGrade {
    float months;         // months of wage for the one-off disability subsidy
    float allowanceRatio; // share of the wage paid as the monthly allowance
};

// The grade items in list order: "" (no grade), then "一" to "十".
QStringList WorkInjuryGradeItems();
// The entry for a grade item, compared exactly; any other text has none (0, 0).
WorkInjuryGrade WorkInjuryGradeFor(const QString& item);

// The nursing-level items in list order: "", "完全护理", "大部分护理", "部分护理".
QStringList NursingLevelItems();
// Share of the daily wage paid for a day of nursing; 0 for any other text.
float NursingRatioFor(const QString& item);

// The wage base is held between these multiples of the regional wage.
inline constexpr double kWageBaseCapFactor = 3;
inline constexpr double kWageBaseFloorFactor = 0.6;
inline constexpr double kHospitalMealPerDay = 50;
inline constexpr double kLodgingPerDay = 80;
// Working days in a month, for the daily wage behind the nursing fee.
inline constexpr double kWorkingDaysPerMonth = 21.75;

// The employee's own monthly wage held between 0.6 and 3 times the regional
// wage (both limits strict: a wage exactly at a limit is taken as it is),
// then rounded to whole yuan with halves to the even neighbour. The base is
// not limited to any width: three times today's Beijing average is a common
// wage. A base that is not a finite number stops the calculation.
double WorkInjuryWageBase(double ownWage, double regionalWage);
