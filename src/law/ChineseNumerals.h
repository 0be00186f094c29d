#pragma once
#include <QStringView>

namespace law {

// The value of a Chinese numeral as statutes number their articles
// ("一百七十一" → 171, "二百零一" → 201, "十三" → 13, "一千一百七十九" → 1179);
// 0 for text that is not such a numeral.
int ChineseNumeralValue(QStringView numeral);

} // namespace law
