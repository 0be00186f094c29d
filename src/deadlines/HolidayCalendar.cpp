/*
 * Keeps listed days in a date-ordered map plus a set of the years seen, and answers rest-day
 * questions from a listed day first and the weekend rule second. BuiltInHolidayCalendar fills a
 * calendar from the compiled-in rows, and the free functions turn a calendar and dates into the
 * texts a working shows.
 */
#include "deadlines/HolidayCalendar.h"

#include <QStringList>

#include <algorithm>

void HolidayCalendar::add(const HolidayDay& day)
{
    // A row whose date text did not parse gives an invalid date, which is dropped here, so it
    // neither lists a day nor marks its year entered.
    if (!day.date.isValid())
        return;
    // QMap::insert replaces an existing key, so the day added last for a date wins; the year set
    // only grows.
    m_days.insert(day.date, day);
    m_years.insert(day.date.year());
}

const HolidayDay* HolidayCalendar::listed(const QDate& date) const
{
    const auto it = m_days.constFind(date);
    return it == m_days.cend() ? nullptr : &*it;
}

bool HolidayCalendar::isRestDay(const QDate& date) const
{
    if (const HolidayDay* day = listed(date))
        return day->arrangement == DayArrangement::Rest;
    // dayOfWeek is 6 for Saturday and 7 for Sunday; an invalid date gives 0 and so counts as a
    // working day.
    return date.dayOfWeek() >= Qt::Saturday;
}

QList<int> HolidayCalendar::years() const
{
    QList<int> years = m_years.values();
    std::sort(years.begin(), years.end());
    return years;
}

QList<HolidayDay> HolidayCalendar::daysOf(int year) const
{
    QList<HolidayDay> days;
    // The map is ordered by date, so starting at 1 January and stopping at the first key of
    // another year yields just that year's days, in order.
    for (auto it = m_days.lowerBound(QDate(year, 1, 1)); it != m_days.cend() && it.key().year() == year; ++it)
        days << *it;
    return days;
}

HolidayCalendar BuiltInHolidayCalendar()
{
    HolidayCalendar calendar;
    for (const BuiltInHolidayRow& row : BuiltInHolidayRows())
        calendar.add({QDate::fromString(QString::fromLatin1(row.date), Qt::ISODate),
                      row.rest ? DayArrangement::Rest : DayArrangement::Work, QString::fromUtf8(row.festival),
                      HolidaySource::BuiltIn, QString()});
    return calendar;
}

QString MissingYearsNote(const HolidayCalendar& calendar, const QList<int>& years)
{
    QList<int> missing;
    for (const int year : years)
        if (!calendar.hasYear(year) && !missing.contains(year))
            missing << year;
    std::sort(missing.begin(), missing.end());
    QStringList notes;
    for (const int year : missing)
        notes << QStringLiteral("%1年节假日安排尚未录入，仅按周末计算").arg(year);
    return notes.join(QStringLiteral("；"));
}

QString WeekdayName(const QDate& date)
{
    static const char* const names[] = {"周一", "周二", "周三", "周四", "周五", "周六", "周日"};
    const int day = date.dayOfWeek();
    return day >= 1 && day <= 7 ? QString::fromUtf8(names[day - 1]) : QString();
}

QString DescribedDay(const HolidayCalendar& calendar, const QDate& date)
{
    QString detail = WeekdayName(date);
    if (const HolidayDay* day = calendar.listed(date)) {
        // A listed 上班 day only gets a note on a weekend, where it is a swapped working day; a
        // listed 上班 weekday reads as a plain weekday.
        const bool weekend = date.dayOfWeek() >= Qt::Saturday;
        const QString festival = day->festival.isEmpty() ? QStringLiteral("节假日") : day->festival;
        if (day->arrangement == DayArrangement::Rest)
            detail += QStringLiteral("，") + festival + QStringLiteral("休息");
        else if (weekend)
            detail += QStringLiteral("，") + festival + QStringLiteral("调休上班");
    }
    return date.toString(Qt::ISODate) + QStringLiteral("（") + detail + QStringLiteral("）");
}
