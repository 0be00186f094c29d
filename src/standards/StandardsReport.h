#pragma once
#include "standards/StandardsTable.h"

// Tells the user which rows of the standards files could not be used and
// were skipped: once for each file as it reads now, so a bad row is reported
// at the first calculation that uses its table and again only after the file
// has changed. The other rows are used all the same. At most twenty problems
// are listed, then how many more there are.
void ReportStandardsProblems(const StandardsTable& table);
