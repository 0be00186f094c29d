/*
 * Computes the death screens' results. compute() writes the compensation, the shared daily items,
 * the dependants' support, the typed costs and the funeral allowance into result fields, sums the
 * total from their shown texts, then builds the calculation record from those same texts and hands
 * it on. The total must therefore come after every other result, and the record after the total,
 * or the sheet would not match the screen. The urban and rural screens differ only in the class
 * name, residence kind and title passed in.
 */
#include "compensation/DeathCompForm.h"

#include "common/Numbers.h"
#include "compensation/CompRules.h"

namespace {
// The funeral allowance is six months of the average wage.
constexpr int kFuneralMonths = 6;

// The typed costs this screen copies into its "计算…" result fields and cites in the record.
QStringList CostFields()
{
    return {QStringLiteral("交通费"), QStringLiteral("医疗费"), QStringLiteral("营养费")};
}

// The results that make up the total, in the order they are added.
QStringList Summands()
{
    return {QStringLiteral("死亡赔偿金"),    QStringLiteral("误工费"),     QStringLiteral("人员1的护理费"),
            QStringLiteral("人员2的护理费"), QStringLiteral("扶养费合计"), QStringLiteral("住院伙食补助"),
            QStringLiteral("住宿费"),        QStringLiteral("计算交通费"), QStringLiteral("计算医疗费"),
            QStringLiteral("计算营养费"),    QStringLiteral("丧葬费")};
}
} // namespace

// The left column takes the dated inputs and the shared rows. The right column runs from the
// compensation down to the total, so the result fields are in screen order before the standards
// controls are added below them.
DeathCompForm::DeathCompForm(const QString& className, ResidenceKind residence, const char* title, QWidget* parent)
    : CompensationForm(className, residence, title, parent)
{
    addDateRows(true);
    addSharedInputs();

    addResultField("死亡赔偿金");
    addSharedResults();
    addResultField("丧葬费");
    addResultField("合计");
    addStandardsControls();
    // The months belong to the screen; activation only selects the presets.
    fillMonthLists();
}

void DeathCompForm::onActivate()
{
    presetDateAndFamilyLists(false);
}

void DeathCompForm::compute()
{
    if (!datesChosen(QStringLiteral("请输入事故发生日.")))
        return;
    const CompStandards standards = standardsOfAccidentYear();
    const int age = victimAge();
    const ResidenceKind kind = figuresKindForAccident();

    // An age of 0 or less gives no years, so the field is set to "0" directly. Otherwise, if
    // CompensationYears gives 20 and the income is 50000, the field shows 1000000.
    if (age > 0)
        writeNumber(QStringLiteral("死亡赔偿金"), CompensationYears(age) * IncomeOf(standards, kind));
    else
        setText(QStringLiteral("死亡赔偿金"), QStringLiteral("0"));
    writeDailyItems(standards);
    writeSupport(standards, kind);
    writeTypedCosts(CostFields());
    writeNumber(QStringLiteral("丧葬费"), standards.monthlyAverageWage * kFuneralMonths);
    writeNumber(QStringLiteral("合计"), sumOfFields(Summands()));
    // The record reads the fields just written, so it reflects what the screen now shows; true is
    // passed for funeralWage because this screen has the funeral allowance.
    publishRecord(record(standards, kind, age), kind, true);
}

calc::Record DeathCompForm::record(const CompStandards& standards, ResidenceKind kind, int age) const
{
    // Collects the articles each step cites; refs() is read only after the last step, so that
    // every citation is listed.
    CompArticles articles;
    calc::Record r;
    r.title = recordTitle(QStringLiteral("死亡"));
    r.inputs = inputItems();
    r.steps = ageSteps(age, kind, articles);
    if (age > 0)
        r.steps << calc::Step{QStringLiteral("死亡赔偿金 = %1 %2元 × %3年 = %4元")
                                      .arg(IncomeCaption(kind), NumText(IncomeOf(standards, kind)))
                                      .arg(CompensationYears(age))
                                      .arg(text(QStringLiteral("死亡赔偿金"))) +
                                  articles.cite(15),
                              {}};
    r.steps << dailyItemSteps(standards, articles);
    const double consumption = ConsumptionOf(standards, kind);
    QList<calc::Step> support = supportSteps(
        QStringLiteral("被扶养人生活费 = %1 %2元 × 扶养年限 ÷ 分担人数（年限按所填年龄计算，不取整）")
            .arg(ConsumptionCaption(kind), NumText(consumption)),
        [](Dependant who, const QString& ageText) { return ExactSupportYears(who, ageText); }, articles);
    const QString total = text(QStringLiteral("扶养费合计"));
    // The total was capped exactly when its text no longer equals the re-summed shares, e.g.
    // shares summing to 250000 against a lower ceiling. Then the last support step gains the note
    // with the capped figure. With no typed age there is no step to extend.
    if (!support.isEmpty() && total != NumText(sumOfFields(supportFields())))
        support.last().text += QStringLiteral("，超过20年的%1 20 × %2元 = %3元，按%3元计算")
                                   .arg(ConsumptionCaption(kind), NumText(consumption), total);
    r.steps << support;
    r.steps << typedCostSteps(CostFields(), articles);
    r.steps << calc::Step{QStringLiteral("丧葬费 = %1 %2元 × %3个月 = %4元")
                                  .arg(QStringLiteral("职工月平均工资"), NumText(standards.monthlyAverageWage))
                                  .arg(kFuneralMonths)
                                  .arg(text(QStringLiteral("丧葬费"))) +
                              articles.cite(14),
                          {}};
    r.steps << sumStep(QStringLiteral("合计"), Summands(), QStringLiteral("合计"));
    r.articles = articles.refs();
    return r;
}

void DeathCompForm::writeSupport(const CompStandards& standards, ResidenceKind kind)
{
    const double consumption = ConsumptionOf(standards, kind);
    QStringList supportFields;

    // Children's shares are divided by the family status and elders' by the siblings count; each
    // share uses the age as typed, with no rounding.
    const int childDivisor = ChildDivisor(text(QStringLiteral("夫妻或单亲")));
    for (int i = 1; i <= kChildren; ++i) {
        writeNumber(childSupportField(i),
                    ExactSupportShare(Dependant::Child, numberText(childAgeField(i)), childDivisor, consumption));
        supportFields << childSupportField(i);
    }
    const double elderDivisor = ElderDivisor(numberText(QStringLiteral("兄弟姐妹人数")));
    for (int i = 1; i <= kElders; ++i) {
        writeNumber(elderSupportField(i),
                    ExactSupportShare(Dependant::Elder, numberText(elderAgeField(i)), elderDivisor, consumption));
        supportFields << elderSupportField(i);
    }

    // The single shares stay as computed; only their total is capped.
    const QString total = QStringLiteral("扶养费合计");
    writeNumber(total, sumOfFields(supportFields));
    const double ceiling = DependantsCeiling(consumption);
    if (number(total) > ceiling)
        writeNumber(total, ceiling);
}

QStringList DeathCompForm::printLines() const
{
    return QStringList{printLine(QStringLiteral("死亡赔偿金"), QStringLiteral("死亡赔偿金"))}
           << middlePrintLines() << printLine(QStringLiteral("丧葬费"), QStringLiteral("丧葬费"))
           << printLine(QStringLiteral("合计"), QStringLiteral("合计")) << rulePrintLines();
}
