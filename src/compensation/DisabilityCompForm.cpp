/*
 * Computes the disability screens' results. The grade picked gives a coefficient that scales both
 * the disability compensation and each dependant's share, whose years are rounded to whole years.
 * compute() writes the results, sums the total from the shown texts, then builds the calculation
 * record from the same texts. A DisabilityVariant decides whether the grade list starts empty,
 * whether the dates get unit labels, and the wording of two print lines.
 */
#include "compensation/DisabilityCompForm.h"

#include "common/CalculationStopped.h"
#include "common/Numbers.h"
#include "compensation/CompRules.h"

#include <QComboBox>

// Urban: the grade list starts on "一", the dates carry unit labels, and the formula note is
// printed after the compensation amount.
const DisabilityVariant kUrbanDisability{
    ResidenceKind::Urban, "北京城镇伤残赔偿金额计算", false, true, "元，为城镇居民人均可支配收入 * 年限 * 伤残等级系数",
    "残疾辅助器具",
};
// Rural: an empty first grade, no unit labels and no note; the devices print line reads "残疾辅助器具费".
const DisabilityVariant kRuralDisability{
    ResidenceKind::Rural, "北京农村伤残赔偿金额计算", true, false, "", "残疾辅助器具费",
};

namespace {
QStringList CostFields()
{
    return {QStringLiteral("交通费"), QStringLiteral("医疗费"), QStringLiteral("营养费"),
            QStringLiteral("残疾辅助器具")};
}

// The results that make up the total, in the order they are added.
QStringList Summands()
{
    return {QStringLiteral("伤残赔偿金"), QStringLiteral("人员1的护理费"),   QStringLiteral("人员2的护理费"),
            QStringLiteral("扶养费合计"), QStringLiteral("住院伙食补助"),    QStringLiteral("误工费"),
            QStringLiteral("住宿费"),     QStringLiteral("计算交通费"),      QStringLiteral("计算医疗费"),
            QStringLiteral("计算营养费"), QStringLiteral("计算残疾辅助器具")};
}

// Ten grades, "一" to "十", optionally preceded by an empty item. onActivate selects the first
// entry, so the urban list starts on "一" and the rural list on the empty item.
QStringList gradeItems(bool startsEmpty)
{
    QStringList items;
    if (startsEmpty)
        items << QString();
    for (const char* grade : {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"})
        items << QString::fromUtf8(grade);
    return items;
}
} // namespace

DisabilityCompForm::DisabilityCompForm(const QString& className, const DisabilityVariant& variant, QWidget* parent)
    : CompensationForm(className, variant.residence, variant.title, parent), m_variant(variant)
{
    addDateRows(variant.dateUnitLabels);
    addInputList("伤残等级", "伤残等级");
    addSharedInputs();
    addInputField("残疾辅助器具");

    addResultField("伤残赔偿金");
    addSharedResults();
    addResultField("计算残疾辅助器具");
    // The extra gap of 120 sets the total apart from the rows above it.
    addResultField("合计", 120);
    addStandardsControls();
}

void DisabilityCompForm::onActivate()
{
    presetDateAndFamilyLists(true);
    const QStringList grades = gradeItems(m_variant.gradeStartsEmpty);
    fillList(list(QStringLiteral("伤残等级")), grades, grades.first());
}

void DisabilityCompForm::compute()
{
    if (!datesChosen(QStringLiteral("请选择事故发生日.")))
        return;
    const CompStandards standards = standardsOfAccidentYear();
    const double coefficient = GradeCoefficient(text(QStringLiteral("伤残等级")));
    const int age = victimAge();
    const ResidenceKind kind = figuresKindForAccident();

    // If GradeCoefficient gives 0.5, CompensationYears gives 20 and the income is 60000, the field
    // shows 600000; an age of 0 or less writes "0".
    if (age > 0)
        writeNumber(QStringLiteral("伤残赔偿金"), coefficient * (CompensationYears(age) * IncomeOf(standards, kind)));
    else
        setText(QStringLiteral("伤残赔偿金"), QStringLiteral("0"));
    writeDailyItems(standards);
    // The coefficient is passed on so that the support shares are scaled by it as well.
    writeSupport(standards, kind, coefficient);
    writeTypedCosts(CostFields());
    writeNumber(QStringLiteral("合计"), sumOfFields(Summands()));
    publishRecord(record(standards, kind, coefficient, age), kind, false);
}

calc::Record DisabilityCompForm::record(const CompStandards& standards, ResidenceKind kind, double coefficient,
                                        int age) const
{
    CompArticles articles;
    calc::Record r;
    r.title = recordTitle(QStringLiteral("伤残"));
    r.inputs = inputItems();
    r.steps = ageSteps(age, kind, articles);
    const QString grade = text(QStringLiteral("伤残等级"));
    const QString gradeText = grade.isEmpty() ? QStringLiteral("未选伤残等级") : grade + QStringLiteral("级伤残");
    if (age > 0)
        r.steps << calc::Step{QStringLiteral("伤残赔偿金 = %1 %2元 × %3年 × 伤残系数%4（%5） = %6元")
                                      .arg(IncomeCaption(kind), NumText(IncomeOf(standards, kind)))
                                      .arg(CompensationYears(age))
                                      .arg(NumText(coefficient), gradeText, text(QStringLiteral("伤残赔偿金"))) +
                                  articles.cite(12),
                              {}};
    r.steps << dailyItemSteps(standards, articles);
    // The years function uses RoundedSupportYears, as writeSupport does, so the table shows the
    // same years the shares were computed from.
    r.steps << supportSteps(
        QStringLiteral("被扶养人生活费 = %1 %2元 ÷ 分担人数 × 伤残系数%3 × 扶养年限（年限四舍五入为整年）")
            .arg(ConsumptionCaption(kind), NumText(ConsumptionOf(standards, kind)), NumText(coefficient)),
        [](Dependant who, const QString& ageText) { return double(RoundedSupportYears(who, ageText)); }, articles);
    r.steps << typedCostSteps(CostFields(), articles);
    r.steps << sumStep(QStringLiteral("合计"), Summands(), QStringLiteral("合计"));
    r.articles = articles.refs();
    return r;
}

void DisabilityCompForm::writeSupport(const CompStandards& standards, ResidenceKind kind, double coefficient)
{
    const double consumption = ConsumptionOf(standards, kind);
    QStringList supportFields;

    const int childDivisor = ChildDivisor(text(QStringLiteral("夫妻或单亲")));
    for (int i = 1; i <= kChildren; ++i) {
        const int years = RoundedSupportYears(Dependant::Child, numberText(childAgeField(i)));
        // e.g. consumption 20000, divisor 2, coefficient 0.5 and 10 rounded years give 10000 × 5 =
        // 50000.
        writeNumber(childSupportField(i), (consumption / childDivisor) * (coefficient * years));
        supportFields << childSupportField(i);
    }

    // Every elder row divides by the siblings count + 1, whatever the
    // elder's age, so a count of -1 cannot give a result.
    const double elderDivisor = ElderDivisor(numberText(QStringLiteral("兄弟姐妹人数")));
    for (int i = 1; i <= kElders; ++i) {
        // This check runs before any elder field is written. The child rows are already rewritten
        // at that point. The support total, the overall total and the record keep their earlier
        // values, because the exception leaves compute() before it reaches them.
        if (elderDivisor == 0)
            throw CalculationStopped(QStringLiteral("“兄弟姐妹人数”不能为-1"));
        const int years = RoundedSupportYears(Dependant::Elder, numberText(elderAgeField(i)));
        writeNumber(elderSupportField(i), (consumption / elderDivisor) * (coefficient * years));
        supportFields << elderSupportField(i);
    }
    writeNumber(QStringLiteral("扶养费合计"), sumOfFields(supportFields));
}

QStringList DisabilityCompForm::printLines() const
{
    // The variant's note continues the compensation line; the urban note names the formula and the
    // rural note is empty.
    return QStringList{printLine(QStringLiteral("伤残赔偿金"), QStringLiteral("伤残赔偿金")) +
                       QString::fromUtf8(m_variant.compensationNote)}
           << middlePrintLines()
           << printLine(QString::fromUtf8(m_variant.devicesPrintLabel), QStringLiteral("计算残疾辅助器具"))
           << printLine(QStringLiteral("合计"), QStringLiteral("合计")) << rulePrintLines();
}
