/*
 * Holds the labour screen's rules that need no screen: the contract items, compensation for
 * service under a year, and the warning for the months field.
 */
#include "employment/LaborRules.h"

#include "common/CalculationStopped.h"
#include "common/Numbers.h"

QStringList ContractSignedItems()
{
    return {QStringLiteral("否"), QStringLiteral("是")};
}

double ShortServiceCompensation(double monthlyWage, double months)
{
    // Six months or more count as a full year. With 5000 a month, 6 or 8 months give 5000, 3
    // months give 2500, and 0 or fewer give 0.
    if (months >= kShortServiceThresholdMonths)
        return monthlyWage;
    if (months > 0)
        return monthlyWage / 2;
    return 0;
}

QString ShortServiceMonthsProblem(const QString& text)
{
    if (text.isEmpty())
        return {};
    double months = 0;
    try {
        months = ValOf(text);
    } catch (const CalculationStopped&) {
        // Too many digits to read: far outside a year either way.
        months = text.trimmed().startsWith(u'-') ? -1 : 12;
    }
    // Values above 11, or at or below 0, draw a message. Anything in between passes, fractions
    // included.
    if (months > 11)
        return QStringLiteral("不能填写大于或等于12的数");
    if (months <= 0)
        return QStringLiteral("不能填写小于或等于0的数");
    return {};
}
