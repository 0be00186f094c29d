/*
 * Pure rules shared by the personal-injury screens: the disability grade's coefficient, the
 * victim's whole-year age from two date triples, the years of compensation, and the support owed
 * to children and elders. Disability screens use the rounded support years. Death screens use the
 * exact years and the share that multiplies them by consumption over the divisor.
 */
#include "compensation/CompRules.h"

#include "common/Dates.h"
#include "common/Numbers.h"

#include <array>

double GradeCoefficient(const QString& grade)
{
    static const std::array<QString, 10> grades = {
        QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"), QStringLiteral("四"), QStringLiteral("五"),
        QStringLiteral("六"), QStringLiteral("七"), QStringLiteral("八"), QStringLiteral("九"), QStringLiteral("十")};
    // Index i of this array is the coefficient for grades[i]; "三" matches at i = 2 and gives 0.8.
    static const std::array<double, 10> coefficients = {1, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1};
    for (std::size_t i = 0; i < grades.size(); ++i)
        if (grade == grades[i])
            return coefficients[i];
    return 0;
}

std::int16_t AgeAtAccident(const DateTexts& birth, const DateTexts& accident)
{
    const int birthYear = RoundInt(birth.year, QStringLiteral("受害人生日年"));
    const int birthMonth = RoundInt(birth.month, QStringLiteral("受害人生日月"));
    const int birthDay = RoundInt(birth.day, QStringLiteral("受害人生日日"));
    const int accidentYear = RoundInt(accident.year, QStringLiteral("事故发生日年"));
    const int accidentMonth = RoundInt(accident.month, QStringLiteral("事故发生日月"));
    const int accidentDay = RoundInt(accident.day, QStringLiteral("事故发生日日"));
    const qint64 days =
        DaysBetween(MakeDate(birthYear, birthMonth, birthDay), MakeDate(accidentYear, accidentMonth, accidentDay));
    // C++ division truncates toward zero: -100 days are 0 years, -400 days -1.
    return RoundInt(static_cast<double>(days / 365), QStringLiteral("受害人年龄"));
}

int CompensationYears(int age)
{
    // Ages 61 to 74 give 80 − age, the same as 20 − (age − 60), so 65 gives 15; ages 75 and over
    // give 5.
    if (age > 60)
        return age > 74 ? 5 : 80 - age;
    return 20;
}

int ChildDivisor(const QString& familyStatus)
{
    return familyStatus == QStringLiteral("夫妻") ? 2 : 1;
}

double ElderDivisor(const QString& siblingsText)
{
    // Two siblings typed gives 3, so the elder's support is split among three children.
    return ValOf(siblingsText) + 1;
}

int RoundedSupportYears(Dependant who, const QString& ageText)
{
    if (ageText.isEmpty())
        return 0;
    const double age = ValOf(ageText);
    // Example: a child of 12 gets 6 years, while 0, a negative age or over 18 gets 0. An elder of
    // 18 or below falls through to the final 0.
    if (who == Dependant::Child)
        return (age <= 0 || age > 18) ? 0 : RoundInt(18 - age);
    if (age > 18 && age <= 60)
        return 20;
    if (age > 60 && age <= 75)
        return RoundInt(20 - (age - 60));
    if (age > 75)
        return 5;
    return 0;
}

double ExactSupportYears(Dependant who, const QString& ageText)
{
    const double age = ValOf(ageText);
    if (who == Dependant::Child)
        return (age > 0 && age < 18) ? 18 - age : 0;
    if (age < 18)
        return 0;
    // Example: an elder of 70 gets 20 − 10 = 10 years, and one of 75 gets 5.
    return age <= 60 ? 20 : age <= 74 ? 20 - (age - 60) : 5;
}

double ExactSupportShare(Dependant who, const QString& ageText, double divisor, double consumption)
{
    if (divisor == 0)
        return 0;
    // Example: a child of 10, consumption 21984 and divisor 2 give 8 × 21984 ÷ 2 = 87936.
    return ExactSupportYears(who, ageText) * consumption / divisor;
}

double DependantsCeiling(double consumption)
{
    // Example: a consumption of 21984 caps the support at 439680.
    return 20 * consumption;
}
