/*
 * Holds the fixed list of statutory periods the deadline screen offers and the wording tied to
 * each: the caption shown and looked up, the articles that set and count a period, and the text of
 * the rule on moving off rest days. A rule's CountingLaw picks its counting articles and its
 * moving rule, while unit names map to PeriodUnit and back. The rule and reminder lists are
 * function-local statics built on first use and never changed, so a pointer from FindDeadlineRule
 * stays valid for the program's life.
 */
#include "deadlines/DeadlineRules.h"

#include <QStringList>

namespace {
const ArticleRef kCivilProcedurePeriods{"民事诉讼法", 85};
const ArticleRef kCriminalPeriods{"刑事诉讼法", 105};
const ArticleRef kCorrespondingDay{"民法典", 202};
} // namespace

// Year is the fall-through case.
QString UnitSuffix(PeriodUnit unit)
{
    switch (unit) {
    case PeriodUnit::Day:
        return QStringLiteral("日");
    case PeriodUnit::Month:
        return QStringLiteral("个月");
    case PeriodUnit::Year:
        break;
    }
    return QStringLiteral("年");
}

QStringList PeriodUnitNames()
{
    // The order must match PeriodUnit, since DeadlineForm selects the unit by the enum's integer
    // value.
    return {QStringLiteral("日"), QStringLiteral("月"), QStringLiteral("年")};
}

std::optional<PeriodUnit> PeriodUnitOfName(const QString& name)
{
    const QString unit = name.trimmed();
    // Also accepts 天 and 个月, so the text UnitSuffix produces reads back as the same unit.
    if (unit == QStringLiteral("日") || unit == QStringLiteral("天"))
        return PeriodUnit::Day;
    if (unit == QStringLiteral("月") || unit == QStringLiteral("个月"))
        return PeriodUnit::Month;
    if (unit == QStringLiteral("年"))
        return PeriodUnit::Year;
    return std::nullopt;
}

QString DeadlineRule::caption() const
{
    if (custom)
        return QString::fromUtf8(name);
    QStringList articles;
    // The first article is named in full, later ones only by number, e.g. the labour-arbitration
    // suit period shows its second article as 第五十条.
    for (qsizetype i = 0; i < setBy.size(); ++i)
        articles << (i == 0 ? ArticleName(setBy.at(i))
                            : QStringLiteral("第%1条").arg(ChineseNumeral(setBy.at(i).number)));
    return QStringLiteral("%1（%2%3，%4）")
        .arg(QString::fromUtf8(name), QString::number(length), UnitSuffix(unit), articles.join(QStringLiteral("、")));
}

QList<ArticleRef> DeadlineRule::countingArticles(PeriodUnit unitUsed) const
{
    // Months and years add 民法典 art. 202 on the corresponding day; day periods do not need it.
    const bool monthsOrYears = unitUsed != PeriodUnit::Day;
    switch (counting) {
    case CountingLaw::CivilProcedure:
        if (monthsOrYears)
            return {kCivilProcedurePeriods, kCorrespondingDay};
        return {kCivilProcedurePeriods};
    case CountingLaw::CivilCode:
        if (monthsOrYears)
            return {{"民法典", 201}, kCorrespondingDay, {"民法典", 203}};
        return {{"民法典", 201}, {"民法典", 203}};
    case CountingLaw::Criminal:
        break;
    }
    return {kCriminalPeriods};
}

QString DeadlineRule::movingRule() const
{
    switch (counting) {
    case CountingLaw::CivilProcedure:
        return QStringLiteral("民事诉讼法第八十五条第三款");
    case CountingLaw::CivilCode:
        return QStringLiteral("民法典第二百零三条第一款");
    case CountingLaw::Criminal:
        break;
    }
    return QStringLiteral("刑事诉讼法第一百零五条第四款");
}

QString DeadlineRule::movingRuleText() const
{
    switch (counting) {
    case CountingLaw::CivilProcedure:
        return QStringLiteral("期间届满的最后一日是法定休假日的，以法定休假日后的第一日为期间届满的日期。");
    case CountingLaw::CivilCode:
        return QStringLiteral("期间的最后一日是法定休假日的，以法定休假日结束的次日为期间的最后一日。");
    case CountingLaw::Criminal:
        break;
    }
    return QStringLiteral(
        "期间的最后一日为节假日的，以节假日后的第一日为期满日期，但犯罪嫌疑人、被告人或者罪犯在押期间，"
        "应当至期满之日为止，不得因节假日而延长。");
}

const QList<DeadlineRule>& DeadlineRules()
{
    using enum PeriodUnit;
    using enum CountingLaw;
    // Captions must stay distinct, since FindDeadlineRule returns the first match; the custom
    // rule's caption is just its name, with length 0 until the user gives one.
    static const QList<DeadlineRule> rules = {
        {"民事判决上诉期", 15, Day, {{"民事诉讼法", 171}}, CivilProcedure, "判决书送达之日"},
        {"民事裁定上诉期", 10, Day, {{"民事诉讼法", 171}}, CivilProcedure, "裁定书送达之日"},
        {"答辩期", 15, Day, {{"民事诉讼法", 128}}, CivilProcedure, "收到起诉状副本之日"},
        {"支付令异议期", 15, Day, {{"民事诉讼法", 227}}, CivilProcedure, "收到支付令之日"},
        {"申请再审期限", 6, Month, {{"民事诉讼法", 216}}, CivilProcedure, "判决、裁定发生法律效力之日"},
        {"申请执行期间", 2, Year, {{"民事诉讼法", 250}}, CivilProcedure, "法律文书规定履行期间的最后一日"},
        {"诉讼时效期间", 3, Year, {{"民法典", 188}}, CivilCode, "知道或者应当知道权利受到损害以及义务人之日"},
        {"劳动争议仲裁时效", 1, Year, {{"劳动争议调解仲裁法", 27}}, CivilCode, "知道或者应当知道其权利被侵害之日"},
        {"不服劳动仲裁裁决起诉期",
         15,
         Day,
         {{"劳动争议调解仲裁法", 48}, {"劳动争议调解仲裁法", 50}},
         CivilProcedure,
         "收到仲裁裁决书之日"},
        {"用人单位申请撤销终局裁决期", 30, Day, {{"劳动争议调解仲裁法", 49}}, CivilProcedure, "收到仲裁裁决书之日"},
        {"刑事判决上诉期", 10, Day, {{"刑事诉讼法", 230}}, Criminal, "接到判决书之日"},
        {"刑事裁定上诉期", 5, Day, {{"刑事诉讼法", 230}}, Criminal, "接到裁定书之日"},
        {"自定义期间", 0, Day, {}, CivilCode, "起算事件之日", true},
    };
    return rules;
}

const DeadlineRule* FindDeadlineRule(const QString& caption)
{
    for (const DeadlineRule& rule : DeadlineRules())
        if (rule.caption() == caption)
            return &rule;
    return nullptr;
}

const QList<ReminderChoice>& ReminderChoices()
{
    // The form's default 提前3天和7天 must match one of these captions exactly.
    static const QList<ReminderChoice> choices = {
        {"不提醒", {}},   {"提前1天", {1}},         {"提前3天", {3}},
        {"提前7天", {7}}, {"提前3天和7天", {3, 7}}, {"提前1天、3天和7天", {1, 3, 7}},
    };
    return choices;
}

QList<int> ReminderDays(const QString& caption)
{
    // An unknown caption gives an empty list, which means no reminders.
    for (const ReminderChoice& choice : ReminderChoices())
        if (caption == QString::fromUtf8(choice.caption))
            return choice.daysBefore;
    return {};
}
