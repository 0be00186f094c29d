#pragma once
#include "standards/StandardsTable.h"

#include <QString>
#include <QStringList>

// Figures behind the work-death screen: the regional average monthly wage and
// the national urban per-capita disposable income of the years the screen
// offers, and the grant and pension factors of the work-injury insurance
// regulations.

struct WorkDeathYear {
    // Single precision, as the screen has always held them; both are whole
    // numbers and exact.
    float averageMonthlyWage; // regional average monthly wage of employees, yuan
    float disposableIncome;   // urban per-capita disposable income of the year, yuan
};

// The file of the yearly rows, "工亡补助标准.csv": the year and the two
// figures (regional average monthly wage, national urban disposable income).
const StandardsFileDefinition& WorkDeathStandardsFile();
// The earliest year the program itself has figures for.
inline constexpr int kFirstBuiltInWorkDeathYear = 2009;
// The built-in rows (2009 to 2011) overlaid with the firm's files.
StandardsTable LoadWorkDeathStandards();

// The year items in list order, newest first: every year with a row, "2011年",
// "2010年", "2009年" with the built-in rows alone.
QStringList WorkDeathYearItems(const StandardsTable& table);
QStringList WorkDeathYearItems();
// The row for a year item ("2011年"), compared exactly; any other text gives 0
// and 0.
WorkDeathYear WorkDeathYearFor(const StandardsTable& table, const QString& item);
// The row behind a year item; null when there is none.
const StandardsRow* WorkDeathRowFor(const StandardsTable& table, const QString& item);
WorkDeathYear WorkDeathYearFor(const QString& item);

// Items of the dependant lists, in list order.
QStringList SpouseCountItems();     // "0", "1"
QStringList SpouseLoneElderItems(); // "是", "否"
QStringList DependantCountItems();  // "0" to "4"

// The answer of the lone-elder list that gives the spouse the raised pension.
inline constexpr char16_t kLoneElderYes[] = u"是";

inline constexpr double kFuneralGrantMonths = 6;
inline constexpr double kDeathGrantIncomeFactor = 20;
inline constexpr double kSpousePensionRatio = 0.4;
inline constexpr double kOtherDependantPensionRatio = 0.3;
// A lone elder or orphan receives a tenth more than the base ratio.
inline constexpr double kLoneElderIncrease = 0.1;
