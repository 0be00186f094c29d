/*
 * The work-injury compensation screen. The constructor lays out twelve inputs in the left column
 * and ten results plus a total in the right, and adds a button that opens the work-death standards
 * dialog. onActivate refills the grade and nursing lists. compute reads the inputs, derives the
 * wage base, writes every result field, and then totals those fields by reading them back. record
 * and printLines also read the written fields, so they reflect the last compute.
 */
#include "employment/WorkInjuryCompForm.h"

#include "common/Numbers.h"
#include "employment/EmploymentRecord.h"
#include "employment/ScreenRecord.h"
#include "employment/WorkDeathTables.h"
#include "employment/WorkInjuryTables.h"
#include "frame/RefillList.h"
#include "standards/StandardsDialog.h"

#include <QPushButton>

namespace {
// Row tops of both columns, 1/1440 inch.
constexpr int kFirstRow = 960;
// Row(i) is 960 + 360·i. Results use rows 0 to 9 and the total uses Row(11) = 4920, which leaves
// Row(10) empty.
constexpr int kRowPitch = 360;
constexpr int Row(int index)
{
    return kFirstRow + index * kRowPitch;
}

// The inputs in screen order, with their units.
const InputUnit kInputs[] = {
    {"工伤等级", "级"},   {"护理级别", ""},     {"本人月均工资", "元"}, {"统筹月工资", "元"},
    {"停薪月数", "个月"}, {"住院天数", "天"},   {"住宿天数", "天"},     {"护理天数", "天"},
    {"医疗费", "元"},     {"辅助器具费", "元"}, {"交通费", "元"},       {"营养费", "元"},
};

// The costs the user enters, each counted as typed, and its result field.
const char* const kEnteredCosts[][2] = {
    {"医疗费", "计算医疗费"},
    {"辅助器具费", "计算辅助器具费"},
    {"交通费", "计算交通费"},
    {"营养费", "计算营养费"},
};

// The results that make up the total, in print order; the allowance counts
// for one month.
const char* const kSummands[] = {"伤残补助金", "每月伤残津贴", "停薪工资",       "住院伙食补助", "住宿费",
                                 "护理费",     "计算医疗费",   "计算辅助器具费", "计算交通费",   "计算营养费"};
} // namespace

WorkInjuryCompForm::WorkInjuryCompForm(QWidget* parent) : ToolForm(QStringLiteral("WorkInjuryCompForm"), parent)
{
    // Inputs: label 240..1920, control 1980..4080.
    addControls({
        {Ctl::Label, "", "工伤等级", 240, Row(0), 1680, 300},
        {Ctl::List, "工伤等级", "", 1980, Row(0), 2100, 300},
        {Ctl::Label, "", "护理级别", 240, Row(1), 1680, 300},
        {Ctl::List, "护理级别", "", 1980, Row(1), 2100, 300},
        {Ctl::Label, "", "本人月均工资", 240, Row(2), 1680, 300},
        {Ctl::Field, "本人月均工资", "", 1980, Row(2), 2100, 300},
        {Ctl::Label, "", "统筹月工资", 240, Row(3), 1680, 300},
        {Ctl::Field, "统筹月工资", "", 1980, Row(3), 2100, 300},
        {Ctl::Label, "", "停薪月数", 240, Row(4), 1680, 300},
        {Ctl::Field, "停薪月数", "", 1980, Row(4), 2100, 300},
        {Ctl::Label, "", "住院天数", 240, Row(5), 1680, 300},
        {Ctl::Field, "住院天数", "", 1980, Row(5), 2100, 300},
        {Ctl::Label, "", "住宿天数", 240, Row(6), 1680, 300},
        {Ctl::Field, "住宿天数", "", 1980, Row(6), 2100, 300},
        {Ctl::Label, "", "护理天数", 240, Row(7), 1680, 300},
        {Ctl::Field, "护理天数", "", 1980, Row(7), 2100, 300},
        {Ctl::Label, "", "医疗费", 240, Row(8), 1680, 300},
        {Ctl::Field, "医疗费", "", 1980, Row(8), 2100, 300},
        {Ctl::Label, "", "辅助器具费", 240, Row(9), 1680, 300},
        {Ctl::Field, "辅助器具费", "", 1980, Row(9), 2100, 300},
        {Ctl::Label, "", "交通费", 240, Row(10), 1680, 300},
        {Ctl::Field, "交通费", "", 1980, Row(10), 2100, 300},
        {Ctl::Label, "", "营养费", 240, Row(11), 1680, 300},
        {Ctl::Field, "营养费", "", 1980, Row(11), 2100, 300},
    });
    // Results: label 4680..6360, field 6420..8520; one row of space before the total.
    addControls({
        {Ctl::Label, "", "伤残补助金", 4680, Row(0), 1680, 300},
        {Ctl::Field, "伤残补助金", "", 6420, Row(0), 2100, 300},
        {Ctl::Label, "", "每月伤残津贴", 4680, Row(1), 1680, 300},
        {Ctl::Field, "每月伤残津贴", "", 6420, Row(1), 2100, 300},
        {Ctl::Label, "", "停薪工资", 4680, Row(2), 1680, 300},
        {Ctl::Field, "停薪工资", "", 6420, Row(2), 2100, 300},
        {Ctl::Label, "", "住院伙食补助", 4680, Row(3), 1680, 300},
        {Ctl::Field, "住院伙食补助", "", 6420, Row(3), 2100, 300},
        {Ctl::Label, "", "住宿费", 4680, Row(4), 1680, 300},
        {Ctl::Field, "住宿费", "", 6420, Row(4), 2100, 300},
        {Ctl::Label, "", "护理费", 4680, Row(5), 1680, 300},
        {Ctl::Field, "护理费", "", 6420, Row(5), 2100, 300},
        {Ctl::Label, "", "计算医疗费", 4680, Row(6), 1680, 300},
        {Ctl::Field, "计算医疗费", "", 6420, Row(6), 2100, 300},
        {Ctl::Label, "", "计算辅助器具费", 4680, Row(7), 1680, 300},
        {Ctl::Field, "计算辅助器具费", "", 6420, Row(7), 2100, 300},
        {Ctl::Label, "", "计算交通费", 4680, Row(8), 1680, 300},
        {Ctl::Field, "计算交通费", "", 6420, Row(8), 2100, 300},
        {Ctl::Label, "", "计算营养费", 4680, Row(9), 1680, 300},
        {Ctl::Field, "计算营养费", "", 6420, Row(9), 2100, 300},
        {Ctl::Label, "", "合计", 4680, Row(11), 1680, 300},
        {Ctl::Field, "合计", "", 6420, Row(11), 2100, 300},
    });
    // The regional average wage of each year, kept with the work-death
    // figures; beside the results heading, where the rows leave room.
    addControls({{Ctl::Button, "标准数据按钮", "标准数据", 7800, 560, 960, 330}});
    // The button is found by the name given in addControls just above, so this lookup must follow
    // that call.
    auto* standards = control<QPushButton>(QStringLiteral("标准数据按钮"));
    standards->setToolTip(QStringLiteral("查看或录入各年度统筹地区职工月平均工资等标准"));
    connect(standards, &QPushButton::clicked, this, [this] {
        guarded([this] {
            // The newest year in the table is passed as the starting year, or nullopt when the
            // table holds no years. The loader is passed as a function, along with the first
            // built-in year.
            const QList<int> years = LoadWorkDeathStandards().yearsNewestFirst();
            ShowStandardsDialog(this, WorkDeathStandardsFile(), &LoadWorkDeathStandards,
                                years.isEmpty() ? std::nullopt : std::optional<int>(years.first()),
                                kFirstBuiltInWorkDeathYear);
        });
    });
}

void WorkInjuryCompForm::onActivate()
{
    // The lists are refilled on each activation. Each begins with an empty item, which gives a
    // grade of 0 months and 0 ratio and a nursing ratio of 0.
    RefillList(list(QStringLiteral("工伤等级")), WorkInjuryGradeItems());
    RefillList(list(QStringLiteral("护理级别")), NursingLevelItems());
}

void WorkInjuryCompForm::compute()
{
    const WorkInjuryGrade grade = WorkInjuryGradeFor(text(QStringLiteral("工伤等级")));
    const float nursingRatio = NursingRatioFor(text(QStringLiteral("护理级别")));

    const double ownWage = number(QStringLiteral("本人月均工资"));
    // The own wage is held between 0.6 and 3 times the regional wage. With a regional wage of
    // 5000, an own wage of 2000 gives a base of 3000 and 20000 gives 15000.
    const double base = WorkInjuryWageBase(ownWage, number(QStringLiteral("统筹月工资")));

    // With a base of 5000, grade "一" gives 27 × 5000 = 135000. Grades seven to ten give an
    // allowance of 0.
    setText(QStringLiteral("伤残补助金"), SingleText(base * grade.months));
    setText(QStringLiteral("每月伤残津贴"), SingleText(base * grade.allowanceRatio));
    // Suspended pay is the wage the employee actually earned, not the base.
    setText(QStringLiteral("停薪工资"), NumText(ownWage * number(QStringLiteral("停薪月数"))));
    setText(QStringLiteral("住院伙食补助"), NumText(number(QStringLiteral("住院天数")) * kHospitalMealPerDay));
    setText(QStringLiteral("住宿费"), NumText(number(QStringLiteral("住宿天数")) * kLodgingPerDay));
    const double nursingDays = number(QStringLiteral("护理天数"));
    // The fee is ratio × days × (base ÷ 21.75). Because the ratio stays single precision, 0.4f
    // widens to 0.4000000059604645. With 30 days and a base of 5000 this gives 12.000000178813934
    // × 229.88505747126437 ≈ 2758.62073076182.
    setText(QStringLiteral("护理费"),
            NumText((static_cast<double>(nursingRatio) * nursingDays) * (base / kWorkingDaysPerMonth)));
    // Each entered cost is copied to its result field after being parsed and formatted again.
    for (const auto& cost : kEnteredCosts)
        setText(QString::fromUtf8(cost[1]), NumText(number(QString::fromUtf8(cost[0]))));

    // The total sums the result fields as they now read, so it must run after every setText above.
    // The monthly allowance is counted once.
    double total = 0;
    for (const char* summand : kSummands)
        total += number(QString::fromUtf8(summand));
    setText(QStringLiteral("合计"), NumText(total));
    // The record is built last because it reads the fields compute has just written.
    setCalculationRecord(record(grade, nursingRatio, base));
}

calc::Record WorkInjuryCompForm::record(const WorkInjuryGrade& grade, float nursingRatio, double base) const
{
    // shown gives a field's text as displayed. figure parses the field and formats the number
    // again.
    const auto shown = [this](const char* name) { return text(QString::fromUtf8(name)); };
    const auto figure = [this](const char* name) { return NumText(number(QString::fromUtf8(name))); };
    // Each cite adds an article to this list and returns text that is appended to its step. refs
    // is read only after every step has been added.
    ArticleList articles;
    constexpr char kRegulations[] = "工伤保险条例";
    calc::Record r;
    r.title = QStringLiteral("工伤赔偿计算书");
    r.inputs = EnteredItems(*this, kInputs);

    r.steps << calc::Step{QStringLiteral("工资基数：") + WageBaseText(number(QStringLiteral("本人月均工资")),
                                                                      number(QStringLiteral("统筹月工资")), base),
                          {}};
    const QString gradeItem = shown("工伤等级");
    // An article number of 0, for example from the empty grade item, leads to the single "no
    // grade" step instead of the two grade steps.
    if (const int article = WorkInjuryGradeArticle(gradeItem)) {
        const QString cited = articles.cite(kRegulations, article);
        r.steps << calc::Step{QStringLiteral("伤残补助金 = %1元 × %2个月（%3级伤残） = %4元")
                                      .arg(NumText(base), NumText(grade.months), gradeItem, shown("伤残补助金")) +
                                  cited,
                              {}};
        // A ratio of 0 (grades seven to ten) gives the fixed zero text with no citation.
        r.steps << calc::Step{
            grade.allowanceRatio > 0
                ? QStringLiteral("每月伤残津贴 = %1元 × %2 = %3元")
                          .arg(NumText(base), PercentText(grade.allowanceRatio), shown("每月伤残津贴")) +
                      cited
                : QStringLiteral("每月伤残津贴 = 0元（七级至十级伤残无按月伤残津贴）"),
            {}};
    } else {
        r.steps << calc::Step{QStringLiteral("未选工伤等级：伤残补助金、每月伤残津贴为0元"), {}};
    }
    // A step is added only when its input is nonzero, so zero inputs leave no line in the record.
    if (number(QStringLiteral("停薪月数")) != 0)
        r.steps << calc::Step{QStringLiteral("停薪工资 = 本人月均工资 %1元 × %2个月 = %3元")
                                      .arg(figure("本人月均工资"), figure("停薪月数"), shown("停薪工资")) +
                                  articles.cite(kRegulations, 33),
                              {}};
    if (number(QStringLiteral("住院天数")) != 0)
        r.steps << calc::Step{QStringLiteral("住院伙食补助 = %1天 × %2元/天 = %3元")
                                      .arg(figure("住院天数"), NumText(kHospitalMealPerDay), shown("住院伙食补助")) +
                                  articles.cite(kRegulations, 30),
                              {}};
    if (number(QStringLiteral("住宿天数")) != 0)
        r.steps << calc::Step{QStringLiteral("住宿费 = %1天 × %2元/天 = %3元")
                                      .arg(figure("住宿天数"), NumText(kLodgingPerDay), shown("住宿费")) +
                                  articles.cite(kRegulations, 30),
                              {}};
    // Both a nursing level with a ratio and a nonzero number of days are needed. Otherwise the fee
    // is 0 and no step is shown.
    if (nursingRatio > 0 && number(QStringLiteral("护理天数")) != 0)
        r.steps << calc::Step{QStringLiteral("护理费 = %1（%2） × %3天 × (%4元 ÷ %5天) = %6元")
                                      .arg(PercentText(nursingRatio), shown("护理级别"), figure("护理天数"),
                                           NumText(base), NumText(kWorkingDaysPerMonth), shown("护理费")) +
                                  articles.cite(kRegulations, 34),
                              {}};
    // The step is skipped only when the result field reads exactly "0". The aids cost cites
    // article 32 and the other costs cite article 30.
    for (const auto& cost : kEnteredCosts)
        if (shown(cost[1]) != QStringLiteral("0"))
            r.steps << calc::Step{
                QStringLiteral("%1 = %2元（按实际发生的数额）").arg(QString::fromUtf8(cost[0]), shown(cost[1])) +
                    articles.cite(kRegulations, qstrcmp(cost[0], "辅助器具费") == 0 ? 32 : 30),
                {}};
    QStringList summands;
    for (const char* summand : kSummands)
        summands << QString::fromUtf8(summand);
    // The summands are in print order, and the note states that the allowance is counted for one
    // month.
    r.steps << SumStep(*this, summands, QStringLiteral("合计"), QStringLiteral("（每月伤残津贴计一个月）"));
    r.results = YuanResults(*this, summands, QStringLiteral("合计"));
    r.total = calc::MoneyTotal{QStringLiteral("赔偿总额"), shown("合计")};
    // The regional wage is listed as entered by the user, taken from its field as shown.
    r.sources =
        QStringList{QStringLiteral("统筹地区职工月平均工资 %1元（用户录入）").arg(figure("统筹月工资")),
                    QStringLiteral("伤残补助金月数和伤残津贴比例：《工伤保险条例》第三十五条至第三十七条（程序内置）"),
                    QStringLiteral("住院伙食补助标准 %1元/天、住宿费标准 %2元/天（程序内置）")
                        .arg(NumText(kHospitalMealPerDay), NumText(kLodgingPerDay)),
                    QStringLiteral("护理费比例：《工伤保险条例》第三十四条（程序内置），每月计薪天数 %1天")
                        .arg(NumText(kWorkingDaysPerMonth))};
    r.articles = articles.refs();
    return r;
}

QStringList WorkInjuryCompForm::printLines() const
{
    // One "name:value" line is written for each summand in print order, followed by the total.
    QStringList lines;
    for (const char* name : kSummands)
        lines << QString::fromUtf8(name) + u':' + text(QString::fromUtf8(name));
    lines << QStringLiteral("合计:") + text(QStringLiteral("合计"));
    return lines;
}
