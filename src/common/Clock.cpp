/*
 * Keeps an optional fixed day in a function-local static; an invalid date there means the system's
 * current date is used.
 */
#include "common/Clock.h"

namespace {
QDate& fixedDay()
{
    static QDate day;
    return day;
}
} // namespace

namespace Clock {
QDate today()
{
    return fixedDay().isValid() ? fixedDay() : QDate::currentDate();
}
int currentYear()
{
    return today().year();
}
void setToday(const QDate& date)
{
    fixedDay() = date;
}
void reset()
{
    fixedDay() = QDate();
}
} // namespace Clock
