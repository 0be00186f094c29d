/*
 * Holds the weight tables behind the lawyer-fee screens and the lookups on them. Each FeeFactor
 * names a list control, pairs its item texts with weights and has a fallback `otherwise`. A screen
 * fills its lists from itemTexts; when computing, SelectedWeights reads each list's current text
 * through the caller's function and maps it with weightOf, in table order. ServiceFeeList does the
 * same for services, with price texts instead of weights. The tables are function-local statics,
 * built on first call and returned by reference.
 */
#include "lawyerfees/FeeFactors.h"

// Returns the item texts in table order, which is the order they take in the list.
QStringList FeeFactor::itemTexts() const
{
    QStringList texts;
    for (const FactorItem& item : items)
        texts << item.text;
    return texts;
}

// The first item whose text matches exactly wins, with case and spacing significant. Anything
// else, an empty selection included, yields `otherwise`; e.g. for 立案难度, "难" → 0.01 and "" → 0.005.
double FeeFactor::weightOf(const QString& text) const
{
    for (const FactorItem& item : items)
        if (item.text == text)
            return item.weight;
    return otherwise;
}

// Returns one weight per factor in the factors' order, so callers that pair weights with factors
// rely on that order; textOf is called once per factor, with its name.
std::vector<double> SelectedWeights(const QList<FeeFactor>& factors,
                                    const std::function<QString(const QString&)>& textOf)
{
    std::vector<double> weights;
    weights.reserve(factors.size());
    for (const FeeFactor& factor : factors)
        weights.push_back(factor.weightOf(textOf(factor.name)));
    return weights;
}

QStringList ServiceFeeList::itemTexts() const
{
    QStringList texts;
    for (const ServicePrice& price : prices)
        texts << price.item;
    return texts;
}

// Empty when the text is not listed; the empty first item of each list in OtherServiceFees also
// prices as empty.
QString ServiceFeeList::priceOf(const QString& text) const
{
    for (const ServicePrice& price : prices)
        if (price.item == text)
            return price.price;
    return QString();
}

const QList<FeeFactor>& CivilLitigationFactors()
{
    // The two-way lists are a yes/no question about one item: any other text
    // weighs what the second item weighs. The second items weigh half the
    // first, except that inconvenient travel weighs double. The outcome tie
    // dominates; the way of communicating is in ten-thousandths.
    static const QList<FeeFactor> factors{
        {QStringLiteral("立案难度"), {{QStringLiteral("难"), 0.01}, {QStringLiteral("易"), 0.005}}, 0.005},
        {QStringLiteral("交通状况"), {{QStringLiteral("方便"), 0.005}, {QStringLiteral("不方便"), 0.01}}, 0.01},
        {QStringLiteral("诉讼保全"), {{QStringLiteral("有"), 0.01}, {QStringLiteral("无"), 0.005}}, 0.005},
        {QStringLiteral("调查取证"), {{QStringLiteral("有"), 0.01}, {QStringLiteral("无"), 0.005}}, 0.005},
        {QStringLiteral("管辖异议"), {{QStringLiteral("有"), 0.01}, {QStringLiteral("无"), 0.005}}, 0.005},
        {QStringLiteral("有无反诉"), {{QStringLiteral("有"), 0.01}, {QStringLiteral("无"), 0.005}}, 0.005},
        {QStringLiteral("结果关联度"),
         {{QStringLiteral("不包结果"), 0}, {QStringLiteral("胜诉额"), 0.1}, {QStringLiteral("回款额"), 0.3}}},
        {QStringLiteral("通信能力"),
         {{QStringLiteral("面谈"), 0.0003}, {QStringLiteral("电话"), 0.0002}, {QStringLiteral("网络"), 0.0001}}},
    };
    return factors;
}

const QList<FeeFactor>& CriminalDefenseFactors()
{
    // A single stage adds nothing; each further stage covered adds a whole
    // base fee, and an appeal alone takes a fifth off.
    static const QList<FeeFactor> factors{
        {QStringLiteral("羁押地区"),
         {{QStringLiteral("北京"), 0}, {QStringLiteral("北京以外城市"), 0.2}, {QStringLiteral("北京以外城镇"), 0.3}}},
        {QStringLiteral("涉案人数"),
         {{QStringLiteral("三人一下"), 0},
          {QStringLiteral("四到八人"), 0.01},
          {QStringLiteral("八到十五人"), 0.05},
          {QStringLiteral("十六人以上"), 0.08}}},
        {QStringLiteral("阶段"),
         {{QStringLiteral("侦查"), 0},
          {QStringLiteral("审查起诉"), 0},
          {QStringLiteral("一审"), 0},
          {QStringLiteral("二审"), -0.2},
          {QStringLiteral("侦查和审查起诉和一审"), 2},
          {QStringLiteral("审查起诉和一审"), 1}}},
        {QStringLiteral("取保候审"), {{QStringLiteral("需要"), 0.01}, {QStringLiteral("无需"), 0}}},
        {QStringLiteral("会见难度"), {{QStringLiteral("难"), 0.5}, {QStringLiteral("一般"), 0}}},
    };
    return factors;
}

// These kinds carry no weights; they only fill the 罪名 list.
const QStringList& OffenceKinds()
{
    static const QStringList kinds{QStringLiteral("传统犯罪"), QStringLiteral("经济犯罪"),
                                   QStringLiteral("高科技犯罪")};
    return kinds;
}

const QList<FeeFactor>& CounselRetainerFactors()
{
    // The smaller and the older the company, the more the retainer costs.
    static const QList<FeeFactor> factors{
        {QStringLiteral("注册资本"),
         {{QStringLiteral("30万一下"), 0.03}, {QStringLiteral("30-100万"), 0.02}, {QStringLiteral("100万以上"), 0.01}}},
        {QStringLiteral("成立年限"),
         {{QStringLiteral("新企业"), 0.01}, {QStringLiteral("2-5年"), 0.02}, {QStringLiteral("6年以上"), 0.03}}},
        {QStringLiteral("服务方式"), {{QStringLiteral("有固定坐班"), 0.02}, {QStringLiteral("有事联系"), 0.01}}},
        {QStringLiteral("行业类型"),
         {{QStringLiteral("生产"), 0.01},
          {QStringLiteral("销售"), 0.014},
          {QStringLiteral("服务"), 0.016},
          {QStringLiteral("中介"), 0.018}}},
    };
    return factors;
}

const QList<ServiceFeeList>& OtherServiceFees()
{
    // The empty first item means the service is not wanted and prices nothing.
    static const QList<ServiceFeeList> services{
        {QStringLiteral("写诉状"),
         QStringLiteral("写诉状费"),
         {{QString(), QString()},
          {QStringLiteral("需要计算"), QStringLiteral("500")},
          {QStringLiteral("需要判断法律关系"), QStringLiteral("600")},
          {QStringLiteral("一般"), QStringLiteral("400")}}},
        {QStringLiteral("审合同"),
         QStringLiteral("审合同费"),
         {{QString(), QString()},
          {QStringLiteral("三页一下"), QStringLiteral("三页一下，每页300元")},
          {QStringLiteral("四到八页"), QStringLiteral("四到八页，每页400元")},
          {QStringLiteral("八到十五页"), QStringLiteral("八到十五页，每页500元")},
          {QStringLiteral("十六页以上"), QStringLiteral("十六页以上，每页600元")}}},
        {QStringLiteral("律师函"),
         QStringLiteral("律师函费"),
         {{QString(), QString()},
          {QStringLiteral("违约类"), QStringLiteral("1000")},
          {QStringLiteral("侵权类"), QStringLiteral("1200")}}},
        {QStringLiteral("商务谈判"),
         QStringLiteral("商务谈判费"),
         {{QString(), QString()},
          {QStringLiteral("协同谈判"), QStringLiteral("协同谈判每小时500元")},
          {QStringLiteral("主谈"), QStringLiteral("主谈每小时不少于500元")}}},
    };
    // Some prices are plain amounts in digits, others descriptive text such as per-page or hourly
    // rates, so priceOf's result is not always a number.
    return services;
}
