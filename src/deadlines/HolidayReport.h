#pragma once
#include "deadlines/HolidayFile.h"

// The holiday calendar a screen computes with: the built-in rows and the
// firm's files as they are now. Rows of a file that cannot be used are
// reported once per file content (a message naming file, line and column);
// the other rows are used all the same.
HolidayCalendar LoadAndReportHolidays();
