#pragma once
#include "deadlines/DeadlineRules.h"
#include "deadlines/HolidayCalendar.h"

#include <QDate>
#include <QList>
#include <QString>

// Counting a statutory period (民法典 arts. 200–203, 民事诉讼法 art. 85,
// 刑事诉讼法 art. 105):
//  - the day of the event does not count: the period starts the next day;
//  - a period in days ends on the event's day plus the number of days;
//  - a period in months or years ends on the day of the final month that
//    corresponds to the event's day, or on the month's last day where there is
//    none (2025-08-31 + 6 months: 2026-02-28);
//  - when that last day is a rest day, the period ends on the first working
//    day after it, except that a period of a person in custody is not
//    extended (刑事诉讼法 art. 105, last paragraph).
struct DeadlineInput {
    QDate event; // the day of service, of knowledge, of the award…
    int length = 0;
    PeriodUnit unit = PeriodUnit::Day;
    bool moveOffRestDays = true; // 法定休假日顺延
    bool inCustody = false;      // 在押 (criminal periods only)
};

struct DeadlineResult {
    QDate start;              // 起算日
    QDate naturalEnd;         // 自然届满日
    QDate end;                // 期间届满日
    QList<QDate> steppedOver; // the rest days the last day was moved across
    QString explanation;      // 顺延说明
    QString missingYearsNote; // years reached that have no holiday rows; empty when none
};

// The day the period ends before any move off rest days.
QDate NaturalEnd(const QDate& event, int length, PeriodUnit unit);

// Counts the period. `rule` says how the move off rest days works and which
// article the explanation names.
DeadlineResult ComputeDeadline(const DeadlineInput& input, const DeadlineRule& rule, const HolidayCalendar& calendar);

// A date span: 相隔天数 (end minus start) and the working and rest days from
// the start to the end, both ends included (in whichever order they are given).
struct DateSpanResult {
    qint64 daysApart = 0;
    qint64 workingDays = 0;
    qint64 restDays = 0;
    QString missingYearsNote;
};
DateSpanResult ComputeDateSpan(const QDate& start, const QDate& end, const HolidayCalendar& calendar);
