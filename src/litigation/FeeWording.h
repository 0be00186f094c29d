#pragma once
#include "litigation/FeeSchedule.h"

#include <QString>
#include <cstdint>

// The figures of a fee's working as the law and the screens write them.

// "2300元".
QString YuanText(std::int64_t fen);
// A bracket bound as the law writes it: "1万元", "2000万元", "1000元".
QString BracketBoundText(std::int64_t fen);
// A rate in 1/100000: "2.5%", "0.3%".
QString BracketRateText(std::int64_t per100000);
// Fee units as an exact figure in yuan, without rounding or trailing zeros:
// "2250", "108.64175".
QString FeeUnitsYuan(std::int64_t units);
// The bracket a part of a fee belongs to: "不超过1万元的", "超过1万元至10万元的部分",
// "超过2000万元的部分".
QString FeePartBracket(const FeePart& part);
