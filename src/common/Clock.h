#pragma once
#include <QDate>

// The one source of today's date. Year lists, letter dates and contract
// signing periods all ask here, so a test can fix the day.
namespace Clock {
QDate today();
int currentYear();
// Fixes today's date until reset(); an invalid date also resets.
void setToday(const QDate& date);
void reset();
} // namespace Clock
