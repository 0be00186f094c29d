/*
 * Builds the printed signing-window sentence from a start day to kSigningPeriodDays later, both as
 * Chinese dates.
 */
#include "docgen/SigningPeriod.h"

#include "common/Dates.h"

QString SigningPeriodText(const QDate& from)
{
    return QStringLiteral("本协议在") + ChineseDate(from) + QStringLiteral("至") +
           ChineseDate(from.addDays(kSigningPeriodDays)) + QStringLiteral("之间签订有效（时间手写无效）");
}
