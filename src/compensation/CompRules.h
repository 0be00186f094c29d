#pragma once
#include <QString>
#include <cstdint>

// The rules the four personal-injury screens share: the disability grade's
// coefficient, the victim's age, the years of compensation and the support
// owed to the victim's children and elderly parents. All are pure.

// A date as its three list texts, for example {"1988", "8", "8"}.
struct DateTexts {
    QString year;
    QString month;
    QString day;
};

// "一" 1, "二" 0.9 … "十" 0.1; any other text (the empty item, the digit 3) 0.
double GradeCoefficient(const QString& grade);

// Whole 365-day years from birth to accident, truncated toward zero (leap days
// are not corrected for, so a victim can count a year older shortly before a
// birthday); 0 or negative when the victim was born less than a year before
// the accident or after it. A date part that is not a whole number stops the
// calculation.
std::int16_t AgeAtAccident(const DateTexts& birth, const DateTexts& accident);

// Years for which compensation is paid, for an age of at least 1: 20 up to
// 60, one year less for each year over 60, never fewer than 5.
int CompensationYears(int age);

// A child's support is shared when both parents are there ("夫妻": 2), an
// elderly parent's among all the parent's children (siblings typed + 1).
int ChildDivisor(const QString& familyStatus);
double ElderDivisor(const QString& siblingsText);

enum class Dependant { Child, Elder };

// Disability screens: years of support rounded to whole years (halves to
// even). A child is supported until 18, an elder over 18 for 20 years, one
// year less for each year over 60, 5 years over 75.
int RoundedSupportYears(Dependant who, const QString& ageText);

// Death screens: the years of support for the age as typed, as the amount
// below counts them (0 for an age outside the rule).
double ExactSupportYears(Dependant who, const QString& ageText);

// Death screens: the support amount for the age as typed, without rounding:
// (18 − age) years for a child under 18, 20 years for an elder of 18 to 60,
// 20 − (age − 60) up to 74 and 5 years above, each year worth consumption ÷
// divisor. A divisor of 0 (siblings typed as −1) gives 0.
double ExactSupportShare(Dependant who, const QString& ageText, double divisor, double consumption);

// Upper limit of the dependants' support on the death screens: 20 years of
// consumption.
double DependantsCeiling(double consumption);
