/*
 * Lays out the work-death screen and computes the funeral grant, the one-off death grant and the
 * dependants' monthly pensions. They come from the wage, two yearly standard figures and the
 * counts chosen. The yearly figures come from the standards table loaded in compute(). The
 * standards dialog can add years, after which the two year lists are refilled. Focus handlers keep
 * the two spouse lists from both counting. compute() writes every field, then passes the table and
 * figures to record(), which reads the fields back to build the sheet.
 */
#include "employment/WorkDeathCompForm.h"

#include "common/Numbers.h"
#include "employment/EmploymentRecord.h"
#include "employment/FocusEntered.h"
#include "employment/ScreenRecord.h"
#include "employment/WorkDeathTables.h"
#include "frame/RefillList.h"
#include "standards/StandardsDialog.h"
#include "standards/StandardsReport.h"

#include <QComboBox>
#include <QPushButton>

namespace {
constexpr int kFirstRow = 960;
constexpr int kRowPitch = 600;
// Row(0) is at 960 and each row is 600 lower, so the button on Row(7) sits at 5160.
constexpr int Row(int index)
{
    return kFirstRow + index * kRowPitch;
}

const QString kSpouseCount = QStringLiteral("有无配偶");
const QString kSpouseLoneElder = QStringLiteral("配偶是不是孤寡老人");
const QString kWageYear = QStringLiteral("统筹地区上年度职工月平均工资");
const QString kIncomeYear = QStringLiteral("全年城镇居民人均可支配收入");
const QString kLoneEldersAndOrphans = QStringLiteral("孤寡老人和孤儿人数");
const QString kOtherRelatives = QStringLiteral("生前供养的其他亲属人数");
} // namespace

WorkDeathCompForm::WorkDeathCompForm(QWidget* parent) : ToolForm(QStringLiteral("WorkDeathCompForm"), parent)
{
    // Inputs: label 240..3000, control 3060..4320. The labels are long, so the
    // controls are narrow: they hold a wage, a year or a count.
    addControls({
        {Ctl::Label, "", "本人月工资", 240, Row(0), 2760, 300},
        {Ctl::Field, "本人月工资", "0", 3060, Row(0), 1260, 300},
        {Ctl::Label, "", "统筹地区上年度职工月平均工资", 240, Row(1), 2760, 300},
        {Ctl::EditList, "统筹地区上年度职工月平均工资", "", 3060, Row(1), 1260, 300},
        {Ctl::Label, "", "全年城镇居民人均可支配收入", 240, Row(2), 2760, 300},
        {Ctl::EditList, "全年城镇居民人均可支配收入", "", 3060, Row(2), 1260, 300},
        {Ctl::Label, "", "有无配偶（与下项二选一）", 240, Row(3), 2760, 300},
        {Ctl::EditList, "有无配偶", "", 3060, Row(3), 1260, 300},
        {Ctl::Label, "", "配偶是不是孤寡老人", 240, Row(4), 2760, 300},
        {Ctl::EditList, "配偶是不是孤寡老人", "", 3060, Row(4), 1260, 300},
        {Ctl::Label, "", "孤寡老人和孤儿人数（不含配偶）", 240, Row(5), 2760, 300},
        {Ctl::EditList, "孤寡老人和孤儿人数", "", 3060, Row(5), 1260, 300},
        {Ctl::Label, "", "生前供养的其他亲属人数", 240, Row(6), 2760, 300},
        {Ctl::EditList, "生前供养的其他亲属人数", "", 3060, Row(6), 1260, 300},
        {Ctl::Button, "标准数据按钮", "标准数据", 3060, Row(7), 1260, 300},
    });
    // Results: label 4500..7140, field 7200..8580.
    addControls({
        {Ctl::Label, "", "丧葬费", 4500, Row(0), 2640, 300},
        {Ctl::Field, "丧葬费", "", 7200, Row(0), 1380, 300},
        {Ctl::Label, "", "一次性工亡补助金", 4500, Row(1), 2640, 300},
        {Ctl::Field, "一次性工亡补助金", "", 7200, Row(1), 1380, 300},
        {Ctl::Label, "", "配偶每月抚恤金", 4500, Row(2), 2640, 300},
        {Ctl::Field, "配偶每月抚恤金", "", 7200, Row(2), 1380, 300},
        {Ctl::Label, "", "配偶是孤寡老人的每月抚恤金", 4500, Row(3), 2640, 300},
        {Ctl::Field, "配偶是孤寡老人的每月抚恤金", "", 7200, Row(3), 1380, 300},
        {Ctl::Label, "", "孤寡老人或者孤儿每月抚恤金", 4500, Row(4), 2640, 300},
        {Ctl::Field, "孤寡老人或者孤儿每月抚恤金", "", 7200, Row(4), 1380, 300},
        {Ctl::Label, "", "生前供养的其他亲属每月抚恤金", 4500, Row(5), 2640, 300},
        {Ctl::Field, "生前供养的其他亲属每月抚恤金", "", 7200, Row(5), 1380, 300},
        {Ctl::Label, "", "抚恤金合计", 4500, Row(6), 2640, 300},
        {Ctl::Field, "抚恤金合计", "", 7200, Row(6), 1380, 300},
        {Ctl::Label, "", "合计", 4500, Row(7), 2640, 300},
        {Ctl::Field, "合计", "", 7200, Row(7), 1380, 300},
    });

    // A spouse draws either the ordinary or the lone-elder pension: entering
    // one of the two lists sets the other to "none".
    OnFocusEntered(list(kSpouseLoneElder), [this] { guarded([this] { setSpouseCountToNone(); }); });
    // Entering the spouse-count list clears the lone-elder answer, and entering the lone-elder
    // list sets the count to "0". After either is entered, only one of the two spouse pensions can
    // be non-zero.
    OnFocusEntered(list(kSpouseCount), [this] { guarded([this] { setLoneElderToNone(); }); });
    connect(control<QPushButton>(QStringLiteral("标准数据按钮")), &QPushButton::clicked, this,
            [this] { guarded([this] { showStandards(); }); });
}

void WorkDeathCompForm::showStandards()
{
    // The dialog opens at the year read from the first four characters of the wage year shown.
    ShowStandardsDialog(this, WorkDeathStandardsFile(), &LoadWorkDeathStandards, YearOfText(text(kWageYear).left(4)),
                        kFirstBuiltInWorkDeathYear);
    // A year entered now is offered at once; what the lists show stays.
    const QStringList items = WorkDeathYearItems();
    // Both year lists get the current items, and their text is put back, so the years chosen
    // before stay chosen.
    for (const QString& name : {kWageYear, kIncomeYear}) {
        const QString shown = text(name);
        RefillList(list(name), items, shown);
        list(name)->setEditText(shown);
    }
}

void WorkDeathCompForm::setSpouseCountToNone()
{
    QComboBox* box = list(kSpouseCount);
    // findText gives -1 when "0" is not an item, which leaves nothing selected; the edit text
    // reads "0" either way.
    box->setCurrentIndex(box->findText(QStringLiteral("0"), Qt::MatchExactly));
    box->setEditText(QStringLiteral("0"));
}

void WorkDeathCompForm::setLoneElderToNone()
{
    // "0" is not one of the list's answers; it reads as "no". No answer is
    // chosen, so picking "是" again afterwards is a real change.
    QComboBox* box = list(kSpouseLoneElder);
    box->setCurrentIndex(-1);
    box->setEditText(QStringLiteral("0"));
}

void WorkDeathCompForm::onActivate()
{
    // Every list is refilled, with its first item chosen, each time the screen is shown.
    const QStringList years = WorkDeathYearItems();
    RefillList(list(kWageYear), years);
    RefillList(list(kIncomeYear), years);
    RefillList(list(kSpouseCount), SpouseCountItems());
    RefillList(list(kSpouseLoneElder), SpouseLoneElderItems());
    RefillList(list(kLoneEldersAndOrphans), DependantCountItems());
    RefillList(list(kOtherRelatives), DependantCountItems());
}

void WorkDeathCompForm::compute()
{
    const double wage = number(QStringLiteral("本人月工资"));
    // The factor is 1 only when the text is exactly the yes item. The "0" set by the spouse-count
    // handler, or any other text, gives 0.
    const double loneElderFactor = text(kSpouseLoneElder) == QString::fromUtf16(kLoneElderYes) ? 1 : 0;
    // The table is loaded on every compute, so years added in the dialog count at once. Its
    // problems are reported before any figure is taken.
    const StandardsTable years = LoadWorkDeathStandards();
    ReportStandardsProblems(years);
    // Each figure comes from the row for the year item chosen. The sheet notes a year without a
    // row as counted 0.
    const double regionalWage = WorkDeathYearFor(years, text(kWageYear)).averageMonthlyWage;
    const double income = WorkDeathYearFor(years, text(kIncomeYear)).disposableIncome;

    setText(QStringLiteral("丧葬费"), SingleText(regionalWage * kFuneralGrantMonths));
    setText(QStringLiteral("一次性工亡补助金"), SingleText(income * kDeathGrantIncomeFactor));

    // Counts are read as typed: a 2 in the spouse list doubles the pension.
    setText(QStringLiteral("配偶每月抚恤金"), NumText(wage * kSpousePensionRatio * number(kSpouseCount)));
    // Ratio plus ratio × increase equals wage × ratio × (1 + increase), the form record() prints.
    // The factor zeroes it unless the spouse is a lone elder.
    setText(QStringLiteral("配偶是孤寡老人的每月抚恤金"),
            NumText((wage * kSpousePensionRatio + wage * kSpousePensionRatio * kLoneElderIncrease) * loneElderFactor));
    // Each lone elder or orphan gets the raised share for other dependants, multiplied by their
    // count.
    setText(QStringLiteral("孤寡老人或者孤儿每月抚恤金"),
            NumText((wage * kOtherDependantPensionRatio + wage * kOtherDependantPensionRatio * kLoneElderIncrease) *
                    number(kLoneEldersAndOrphans)));
    setText(QStringLiteral("生前供养的其他亲属每月抚恤金"),
            NumText(wage * kOtherDependantPensionRatio * number(kOtherRelatives)));

    // The pensions are added as read back from their fields, so the sum matches what the sheet
    // shows.
    const double pensions =
        number(QStringLiteral("配偶每月抚恤金")) + number(QStringLiteral("配偶是孤寡老人的每月抚恤金")) +
        number(QStringLiteral("孤寡老人或者孤儿每月抚恤金")) + number(QStringLiteral("生前供养的其他亲属每月抚恤金"));
    // The sum is written first and read back for the cap. If it exceeds the wage, the field is
    // overwritten with the wage.
    setText(QStringLiteral("抚恤金合计"), NumText(pensions));
    // Together the pensions may not exceed the wage the employee earned; the
    // single pensions are shown as they are.
    if (number(QStringLiteral("抚恤金合计")) > wage)
        setText(QStringLiteral("抚恤金合计"), NumText(wage));

    // The total counts the capped pensions once, as one month's payment.
    const double total = number(QStringLiteral("丧葬费")) + number(QStringLiteral("一次性工亡补助金")) +
                         number(QStringLiteral("抚恤金合计"));
    setText(QStringLiteral("合计"), NumText(total));
    // record() reads the result fields, so it comes last.
    setCalculationRecord(record(years, regionalWage, income, loneElderFactor));
}

calc::Record WorkDeathCompForm::record(const StandardsTable& years, double regionalWage, double income,
                                       double loneElderFactor) const
{
    // This one citation of article 39 ends every grant line and the pension total line.
    const QString wage = NumText(number(QStringLiteral("本人月工资")));
    ArticleList articles;
    const QString cited = articles.cite("工伤保险条例", 39);
    calc::Record r;
    r.title = QStringLiteral("工亡赔偿计算书");
    const std::pair<QString, QString> inputs[] = {
        {QStringLiteral("本人月工资"), QStringLiteral("元")},
        {kWageYear, {}},
        {kIncomeYear, {}},
        {kSpouseCount, QStringLiteral("人")},
        {kSpouseLoneElder, {}},
        {kLoneEldersAndOrphans, QStringLiteral("人")},
        {kOtherRelatives, QStringLiteral("人")},
    };
    // Every input is listed in screen order, empty ones included. The orphan count carries the
    // screen's "（不含配偶）" remark.
    for (const auto& [name, unit] : inputs)
        r.inputs << calc::Item{name == kLoneEldersAndOrphans ? name + QStringLiteral("（不含配偶）") : name, text(name),
                               unit};

    r.steps << calc::Step{
        QStringLiteral("丧葬费 = 统筹地区上年度职工月平均工资 %1元 × %2个月 = %3元")
                .arg(NumText(regionalWage), NumText(kFuneralGrantMonths), text(QStringLiteral("丧葬费"))) +
            cited,
        {}};
    r.steps << calc::Step{
        QStringLiteral("一次性工亡补助金 = 全国城镇居民人均可支配收入 %1元 × %2 = %3元")
                .arg(NumText(income), NumText(kDeathGrantIncomeFactor), text(QStringLiteral("一次性工亡补助金"))) +
            cited,
        {}};
    const QString spouse = PercentText(kSpousePensionRatio), other = PercentText(kOtherDependantPensionRatio),
                  raised = PercentText(kLoneElderIncrease);
    r.steps << calc::Step{QStringLiteral("配偶每月抚恤金 = %1元 × %2 × %3人 = %4元")
                              .arg(wage, spouse, NumText(number(kSpouseCount)), text(QStringLiteral("配偶每月抚恤金"))),
                          {}};
    r.steps << calc::Step{loneElderFactor != 0
                              ? QStringLiteral("配偶是孤寡老人的每月抚恤金 = %1元 × %2 × (1 + %3) = %4元")
                                    .arg(wage, spouse, raised, text(QStringLiteral("配偶是孤寡老人的每月抚恤金")))
                              : QStringLiteral("配偶不是孤寡老人，配偶是孤寡老人的每月抚恤金为0元"),
                          {}};
    r.steps << calc::Step{QStringLiteral("孤寡老人或者孤儿每月抚恤金 = %1元 × %2 × (1 + %3) × %4人 = %5元")
                              .arg(wage, other, raised, NumText(number(kLoneEldersAndOrphans)),
                                   text(QStringLiteral("孤寡老人或者孤儿每月抚恤金"))),
                          {}};
    r.steps << calc::Step{
        QStringLiteral("生前供养的其他亲属每月抚恤金 = %1元 × %2 × %3人 = %4元")
            .arg(wage, other, NumText(number(kOtherRelatives)), text(QStringLiteral("生前供养的其他亲属每月抚恤金"))),
        {}};
    const QStringList pensions{QStringLiteral("配偶每月抚恤金"), QStringLiteral("配偶是孤寡老人的每月抚恤金"),
                               QStringLiteral("孤寡老人或者孤儿每月抚恤金"),
                               QStringLiteral("生前供养的其他亲属每月抚恤金")};
    QStringList terms;
    double sum = 0;
    for (const QString& name : pensions) {
        terms << text(name);
        sum += number(name);
    }
    QString pensionLine = QStringLiteral("抚恤金合计 = %1 = %2元").arg(terms.join(QStringLiteral(" + ")), NumText(sum));
    // The NumText sum of the shown pensions differs from the shown total only when the cap
    // applied, and then the line says so. For example, a wage of 6000 and pensions of 6600 end
    // with "按6000元计算".
    if (NumText(sum) != text(QStringLiteral("抚恤金合计")))
        pensionLine +=
            QStringLiteral("，超过本人月工资 %1元，按%2元计算").arg(wage, text(QStringLiteral("抚恤金合计")));
    r.steps << calc::Step{pensionLine + cited, {}};
    const QStringList grants{QStringLiteral("丧葬费"), QStringLiteral("一次性工亡补助金"),
                             QStringLiteral("抚恤金合计")};
    // The remark notes that the pensions enter the total as one month.
    r.steps << SumStep(*this, grants, QStringLiteral("合计"), QStringLiteral("（抚恤金计一个月）"));
    // Results run in this order: funeral grant, death grant, the four pensions, the pension total,
    // then the overall total.
    r.results = YuanResults(*this, grants.mid(0, 2) + pensions + grants.mid(2), QStringLiteral("合计"));
    r.total = calc::MoneyTotal{QStringLiteral("赔偿总额"), text(QStringLiteral("合计"))};
    // Each year's figure is given with its origin. For a year without a row, a note adds that it
    // was counted as 0.
    r.sources << WorkDeathFigureSource(years, text(kWageYear), 0) << WorkDeathFigureSource(years, text(kIncomeYear), 1);
    for (const auto& [item, column] : {std::pair{kWageYear, 0}, std::pair{kIncomeYear, 1}})
        if (!WorkDeathRowFor(years, text(item)))
            r.notes << QStringLiteral("“%1”没有%2数据，按0计算")
                           .arg(text(item), WorkDeathStandardsFile().figureColumns.value(column));
    r.articles = articles.refs();
    return r;
}

// The printout gives only the two grants, the pension total and the overall total, not the single
// pensions.
QStringList WorkDeathCompForm::printLines() const
{
    return {
        QStringLiteral("丧葬费:") + text(QStringLiteral("丧葬费")) +
            QStringLiteral("元，为统筹地区上年度职工月平均工资金额 * 6 "),
        QStringLiteral("一次性工亡补助金:") + text(QStringLiteral("一次性工亡补助金")),
        QStringLiteral("抚恤金合计:") + text(QStringLiteral("抚恤金合计")),
        QStringLiteral("合计:") + text(QStringLiteral("合计")),
    };
}
