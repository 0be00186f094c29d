/*
 * Computes a legal deadline and a date span against a holiday calendar. ComputeDeadline takes the
 * natural end from NaturalEnd, moves it past rest days unless moving is off or the rule is
 * criminal with the person in custody, asks Explain for text that retests those same conditions,
 * and adds MissingYearsNote over the years touched. ComputeDateSpan counts each day of a span as
 * working or rest.
 */
#include "deadlines/DeadlineCalc.h"

#include "deadlines/DateText.h"

#include <QStringList>

#include <algorithm>

namespace {
// The years from `first` to `last` (a handful at most for any real period).
QList<int> YearsBetween(const QDate& first, const QDate& last)
{
    // Both ends are included, in either order: 2026-12-30 and 2027-01-04 give 2026 and 2027.
    QList<int> years;
    for (int year = std::min(first.year(), last.year()); year <= std::max(first.year(), last.year()); ++year)
        years << year;
    return years;
}

QString Explain(const DeadlineInput& input, const DeadlineRule& rule, const HolidayCalendar& calendar,
                const DeadlineResult& result)
{
    const QString natural = DescribedDay(calendar, result.naturalEnd);
    const bool rest = calendar.isRestDay(result.naturalEnd);
    if (!rest) {
        const HolidayDay* listed = calendar.listed(result.naturalEnd);
        // A Saturday or Sunday listed as a working day is an exchanged weekend and is worded apart
        // from an ordinary weekday.
        if (listed && listed->arrangement == DayArrangement::Work && result.naturalEnd.dayOfWeek() >= Qt::Saturday)
            return QStringLiteral("自然届满日%1按节假日安排调休上班，是工作日，不顺延。").arg(natural);
        return QStringLiteral("自然届满日%1是工作日，不顺延。").arg(natural);
    }
    // The checks follow the same conditions as ComputeDeadline's moves flag, so the text matches
    // what happened to the end.
    if (!input.moveOffRestDays)
        return QStringLiteral("自然届满日%1是休息日；未选“法定休假日顺延”，期间届满日不顺延。").arg(natural);
    if (rule.criminal() && input.inCustody)
        return QStringLiteral("自然届满日%1是休息日；犯罪嫌疑人、被告人或者罪犯在押，依刑事诉讼法第一百零五条第四款，"
                              "应当至期满之日为止，不得因节假日而延长，期间届满日不顺延。")
            .arg(natural);
    QStringList days;
    for (const QDate& day : result.steppedOver)
        days << DescribedDay(calendar, day);
    return QStringLiteral("自然届满日%1是休息日，顺延至其后的第一个工作日%2；跨过的休息日：%3。依据%4：“%5”")
        .arg(natural, DescribedDay(calendar, result.end), days.join(QStringLiteral("、")), rule.movingRule(),
             rule.movingRuleText());
}
} // namespace

QDate NaturalEnd(const QDate& event, int length, PeriodUnit unit)
{
    switch (unit) {
    case PeriodUnit::Day:
        return event.addDays(length);
    case PeriodUnit::Month:
        // QDate::addMonths keeps the day, or takes the month's last day where
        // the final month is shorter: 民法典 art. 202 exactly.
        return event.addMonths(length);
    case PeriodUnit::Year:
        break;
    }
    // A year is twelve months, so 2024-02-29 plus one year gives 2025-02-28.
    return event.addMonths(12 * length);
}

DeadlineResult ComputeDeadline(const DeadlineInput& input, const DeadlineRule& rule, const HolidayCalendar& calendar)
{
    DeadlineResult result;
    // The period starts the day after the event; 15 days from 2026-09-01 give a natural end of
    // 2026-09-16.
    result.start = input.event.addDays(1);
    result.naturalEnd = NaturalEnd(input.event, input.length, input.unit);
    result.end = result.naturalEnd;
    const bool moves = input.moveOffRestDays && !(rule.criminal() && input.inCustody);
    if (moves) {
        // Longest runs of rest days are about ten (the Spring Festival with
        // its weekends); a year of them would be a broken file, not a holiday.
        for (int guard = 0; calendar.isRestDay(result.end) && guard < 366; ++guard) {
            result.steppedOver << result.end;
            result.end = result.end.addDays(1);
        }
    }
    result.explanation = Explain(input, rule, calendar, result);
    // The years run from the natural to the moved end, so a move out of December also counts the
    // new year.
    result.missingYearsNote = MissingYearsNote(calendar, YearsBetween(result.naturalEnd, result.end));
    return result;
}

DateSpanResult ComputeDateSpan(const QDate& start, const QDate& end, const HolidayCalendar& calendar)
{
    DateSpanResult result;
    result.daysApart = start.daysTo(end);
    const QDate first = std::min(start, end);
    const QDate last = std::max(start, end);
    // Both ends are included, so 2026-09-01 to 2026-09-03 counts three days though daysApart is 2.
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        if (calendar.isRestDay(day))
            ++result.restDays;
        else
            ++result.workingDays;
    }
    result.missingYearsNote = MissingYearsNote(calendar, YearsBetween(first, last));
    return result;
}
