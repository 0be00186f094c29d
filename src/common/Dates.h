#pragma once
#include <QDate>
#include <QString>

// A date from year, month and day numbers with roll-over: month 13 is January
// of the next year, month 0 December of the year before, day 31 of a 30-day
// month the first of the next month, day 0 the last day of the month before.
QDate MakeDate(int year, int month, int day);

// Whole days from `from` to `to` (negative when `to` is earlier).
qint64 DaysBetween(const QDate& from, const QDate& to);

// "2026-09-28": the form the files and the date screens write a date in.
QString DateText(const QDate& date);

// "2012年12月25日": four-digit year, two-digit month and day.
QString ChineseDate(const QDate& date);
