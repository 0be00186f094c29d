#include "interest/InterestLaw.h"

#include <QStringList>

#include <cstring>

QList<LawArticle> InterestArticles()
{
    return {{"民法典", 561},      {"民法典", 676},      {"民法典", 680},     {"民间借贷规定", 25},
            {"民间借贷规定", 27}, {"民间借贷规定", 28}, {"民间借贷规定", 31}};
}

QList<LawArticle> DelayInterestArticles()
{
    return {{"民事诉讼法", 264},     {"迟延履行利息解释", 1}, {"迟延履行利息解释", 2},
            {"迟延履行利息解释", 3}, {"迟延履行利息解释", 4}, {"迟延履行利息解释", 7}};
}

QString ArticlesText(const QList<LawArticle>& articles)
{
    QStringList statutes;
    for (int i = 0; i < articles.size(); ++i) {
        const bool sameStatute = i > 0 && std::strcmp(articles.at(i - 1).statute, articles.at(i).statute) == 0;
        const QString number = QStringLiteral("第%1条").arg(articles.at(i).number);
        if (sameStatute)
            statutes.last() += QStringLiteral("、") + number;
        else
            statutes << QString::fromUtf8(articles.at(i).statute) + number;
    }
    return statutes.join(QStringLiteral("；"));
}

QString StatuteTitle(const char* statute)
{
    if (std::strcmp(statute, "民法典") == 0)
        return QStringLiteral("《中华人民共和国民法典》");
    if (std::strcmp(statute, "民间借贷规定") == 0)
        return QStringLiteral("《最高人民法院关于审理民间借贷案件适用法律若干问题的规定》（2020年第二次修正）");
    if (std::strcmp(statute, "民事诉讼法") == 0)
        return QStringLiteral("《中华人民共和国民事诉讼法》（2023年修正）");
    if (std::strcmp(statute, "迟延履行利息解释") == 0)
        return QStringLiteral(
            "《最高人民法院关于执行程序中计算迟延履行期间的债务利息适用法律若干问题的解释》（法释〔2014〕8号）");
    return QString::fromUtf8(statute);
}

QString PrivateLendingTransitionText()
{
    return QStringLiteral(
        "2020年8月20日之后新受理的一审民间借贷案件，借贷合同成立于2020年8月20日之前，当事人请求适用当时的司法解释"
        "计算自合同成立到2020年8月19日的利息部分的，人民法院应予支持；对于自2020年8月20日到借款返还之日的利息部分，"
        "适用起诉时本规定的利率保护标准计算。");
}
