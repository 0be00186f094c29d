/*
 * Returns one fixed statutory passage, as a string, for the interest working to quote.
 */
#include "interest/InterestLaw.h"

QString PrivateLendingTransitionText()
{
    return QStringLiteral(
        "2020年8月20日之后新受理的一审民间借贷案件，借贷合同成立于2020年8月20日之前，当事人请求适用当时的司法解释"
        "计算自合同成立到2020年8月19日的利息部分的，人民法院应予支持；对于自2020年8月20日到借款返还之日的利息部分，"
        "适用起诉时本规定的利率保护标准计算。");
}
