/*
 * Builds dates with roll-over and writes them as text; MakeDate settles the month first, then lets
 * QDate add the excess days.
 */
#include "common/Dates.h"

QDate MakeDate(int year, int month, int day)
{
    // Months first (floor division keeps month 0 and negatives right), then days.
    const int monthIndex = month - 1;
    // Month 0: monthIndex -1 gives yearShift -1 and month 12 of the year before; month 13 gives
    // shift 1 and month 1.
    const int yearShift = monthIndex >= 0 ? monthIndex / 12 : -((-monthIndex + 11) / 12);
    const int normalMonth = monthIndex - yearShift * 12 + 1;
    return QDate(year + yearShift, normalMonth, 1).addDays(day - 1);
}

qint64 DaysBetween(const QDate& from, const QDate& to)
{
    return from.daysTo(to);
}

QString ChineseDate(const QDate& date)
{
    return date.toString(QStringLiteral("yyyy年MM月dd日"));
}

QString DateText(const QDate& date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}
