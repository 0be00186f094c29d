#pragma once
#include "standards/StandardsTable.h"

#include <QString>

// Where a row of yearly standards was read from, as a calculation sheet names
// the source of a figure: "程序内置数据", "事务所标准数据文件 …\人身损害赔偿标准.csv
// （文件日期2026-12-13）"; `enteredNow` when the user typed the figures into the
// standards dialog during the calculation that used them.
QString StandardsRowOriginText(const StandardsRow& row, bool enteredNow = false);
