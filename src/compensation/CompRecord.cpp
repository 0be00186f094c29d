/*
 * Turns where a calculation's standards came from into printable source lines, one per figure used
 * with its year, value and data source, and words the rule behind the years of compensation. It
 * also collects the articles a working cites. The Column enum must follow the order of the
 * standards file's figureColumns and figureSources lists, because both are read by that index.
 * CompArticles::cite records each article through add, which drops repeats, so the list keeps the
 * order in which articles were first cited.
 */
#include "compensation/CompRecord.h"

#include "common/Numbers.h"
#include "compensation/CompRules.h"
#include "law/LawLibrary.h"


namespace {
// The statute key of the interpretation on personal-injury compensation.
constexpr char kInterpretation[] = "人身损害赔偿解释";

// Columns of the standards file in the order of CompStandards.
enum Column { UrbanIncome, UrbanConsumption, RuralIncome, RuralConsumption, MonthlyWage, Lodging, HospitalMeal };

// The daily allowances under a caption that reads as a figure, the others as
// the file's columns name them.
QString FigureCaption(Column column)
{
    if (column == Lodging)
        return QStringLiteral("住宿费标准");
    if (column == HospitalMeal)
        return QStringLiteral("住院伙食补助标准");
    return QStringLiteral("北京市") + CompStandardsFile().figureColumns.value(column);
}

// Dereferences origin.row, so it is only called after CompStandardsSources has found a row. The
// accident year, the row's origin text and the column's source go into the brackets after the
// figure.
QString FigureLine(const StandardsOrigin& origin, Column column, const QString& unit)
{
    const StandardsFileDefinition& file = CompStandardsFile();
    const QString origins =
        QStringLiteral("%1年发生的事故适用，为事故发生时已公布的上一年度数据；%2；数据出处：%3")
            .arg(origin.accidentYear)
            .arg(StandardsRowOriginText(*origin.row, origin.enteredNow), file.figureSources.value(column));
    return QStringLiteral("%1 %2%3（%4）")
        .arg(FigureCaption(column), NumText(origin.row->figures.value(column)), unit, origins);
}
} // namespace

QString IncomeCaption(ResidenceKind kind)
{
    return CompStandardsFile().figureColumns.value(kind == ResidenceKind::Urban ? UrbanIncome : RuralIncome);
}

QString ConsumptionCaption(ResidenceKind kind)
{
    return CompStandardsFile().figureColumns.value(kind == ResidenceKind::Urban ? UrbanConsumption : RuralConsumption);
}

QStringList CompStandardsSources(const StandardsOrigin& origin, StandardsUse use)
{
    if (!origin.row)
        return {QStringLiteral("%1年发生的事故适用的人身损害赔偿标准：程序和标准数据文件中都没有，"
                               "赔偿金、扶养费、住院伙食补助、住宿费、丧葬费按0计算")
                    .arg(origin.accidentYear)};
    const bool urban = use.kind == ResidenceKind::Urban;
    // Income and consumption come first, then the wage only for funeral use, then the two daily
    // allowances. That gives four lines for a screen without the funeral allowance and five with
    // it.
    QStringList lines{FigureLine(origin, urban ? UrbanIncome : RuralIncome, QStringLiteral("元")),
                      FigureLine(origin, urban ? UrbanConsumption : RuralConsumption, QStringLiteral("元"))};
    if (use.funeralWage)
        lines << FigureLine(origin, MonthlyWage, QStringLiteral("元"));
    lines << FigureLine(origin, Lodging, QStringLiteral("元/天"))
          << FigureLine(origin, HospitalMeal, QStringLiteral("元/天"));
    return lines;
}

QString CompensationYearsText(int age)
{
    const int years = CompensationYears(age);
    // This tests the age, not the years, so ages of 0 or below also take this branch. Example: age
    // 70 gives 80 − 70 = 10 years, shown as 20 − (70 − 60) = 10年; age 75 gives 5 and the over-75
    // text.
    if (age <= 60)
        return QStringLiteral("受害人%1岁，六十周岁以下，按%2年计算").arg(age).arg(years);
    if (years == 5)
        return QStringLiteral("受害人%1岁，七十五周岁以上，按%2年计算").arg(age).arg(years);
    return QStringLiteral("受害人%1岁，六十周岁以上每增加一岁减少一年：20 − (%1 − 60) = %2年").arg(age).arg(years);
}

void CompArticles::add(const char* key, int number)
{
    // Keys are compared by content with qstrcmp, so the same statute reached through two different
    // pointers counts once.
    for (const law::ArticleRef& ref : m_refs)
        if (qstrcmp(ref.key, key) == 0 && ref.number == number)
            return;
    m_refs << law::ArticleRef{key, number};
}

QString CompArticles::cite(int number)
{
    add(kInterpretation, number);
    // When the library resolves no article, this falls back to 第N条 with the digits, so the
    // citation always carries the article's number.
    const law::Article* article = law::Resolve({kInterpretation, number});
    const QString numberText = article ? article->numberText : QStringLiteral("第%1条").arg(number);
    return QStringLiteral("（%1%2）").arg(QString::fromUtf8(kInterpretation), numberText);
}
