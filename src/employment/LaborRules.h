#pragma once
#include <QString>
#include <QStringList>

// Rules of the labour-dispute screen (Labour Contract Law and the working-time
// provisions), kept apart from the screen so they can be checked alone.

inline constexpr double kLaborWorkingDaysPerMonth = 21.75;
inline constexpr double kWorkingHoursPerDay = 8;
inline constexpr double kWeekendOvertimeFactor = 2;
inline constexpr double kHolidayOvertimeFactor = 3;
inline constexpr double kExtendedHoursOvertimeFactor = 1.5;
inline constexpr double kUntakenLeaveFactor = 2;
// The double wage for working without a written contract covers at most the
// eleven months after the first month of service.
inline constexpr double kMissingContractMaxMonths = 11;
inline constexpr double kShortServiceThresholdMonths = 6;
// Wages owed are paid with a quarter on top as compensation.
inline constexpr double kOwedWagesFactor = 1.25;

// Items of `是否签订劳动合同`, the first is the default.
QStringList ContractSignedItems(); // "否", "是"

// Economic compensation for service of less than a year (art. 47): one
// month's wage for six months or more, half a month's wage for less than six
// months, nothing for no service.
double ShortServiceCompensation(double monthlyWage, double months);

// The message for a text typed into the months-of-service field, or an
// empty text when it is acceptable. Service of less than a year is 1 to 11
// months; the check runs on every change, so an unfinished number may draw a
// message too.
QString ShortServiceMonthsProblem(const QString& text);
