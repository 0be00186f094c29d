/*
 * Builds the short texts of the employment sheets: percentages, the wage base explanation, a
 * grade's article, a yearly figure with its origin, and article citations without duplicates. Each
 * is a function of its arguments alone, except ArticleList, which gathers references across the
 * cite() calls for one sheet.
 */
#include "employment/EmploymentRecord.h"

#include "common/Numbers.h"
#include "employment/WorkDeathTables.h"
#include "employment/WorkInjuryTables.h"
#include "law/LawLibrary.h"
#include "standards/StandardsOrigin.h"


#include <algorithm>
#include <cmath>

QString PercentText(double ratio)
{
    // The ratio is rounded to tenths of a percent: 0.9 gives round(900)/10 = 90, so "90%"; 0.1234
    // gives round(123.4)/10 = 12.3.
    return NumText(std::round(ratio * 1000) / 10) + QStringLiteral("%");
}

QString WageBaseText(double ownWage, double regionalWage, double base)
{
    const QString own = NumText(ownWage), regional = NumText(regionalWage);
    // The message is picked by comparing the own wage with the cap factor and the floor factor
    // times the regional wage. base is passed in and only printed.
    if (ownWage > kWageBaseCapFactor * regionalWage)
        return QStringLiteral("本人月均工资 %1元高于统筹月工资 %2元的300%（%3元），按%4元计算")
            .arg(own, regional, NumText(kWageBaseCapFactor * regionalWage), NumText(base));
    if (ownWage < kWageBaseFloorFactor * regionalWage)
        return QStringLiteral("本人月均工资 %1元低于统筹月工资 %2元的60%（%3元），按%4元计算")
            .arg(own, regional, NumText(kWageBaseFloorFactor * regionalWage), NumText(base));
    return QStringLiteral("本人月均工资 %1元在统筹月工资 %2元的60%至300%之间，按%3元计算")
        .arg(own, regional, NumText(base));
}

int WorkInjuryGradeArticle(const QString& gradeItem)
{
    const int index = WorkInjuryGradeItems().indexOf(gradeItem); // 0 is "no grade"
    if (index <= 0)
        return 0;
    // The result follows the position in the grade items: 1 to 4 give 35, 5 and 6 give 36, and any
    // later item 37. A name not in the list gives -1, and so 0.
    return index <= 4 ? 35 : index <= 6 ? 36 : 37;
}

QString WorkDeathFigureSource(const StandardsTable& table, const QString& yearItem, int column)
{
    const StandardsFileDefinition& file = WorkDeathStandardsFile();
    const QString caption = file.figureColumns.value(column);
    const StandardsRow* row = WorkDeathRowFor(table, yearItem);
    if (!row)
        return QStringLiteral("“%1”没有%2数据，按0计算").arg(yearItem, caption);
    return QStringLiteral("%1%2 %3元（%4；数据出处：%5）")
        .arg(yearItem, caption, NumText(row->figures.value(column)), StandardsRowOriginText(*row), file.figureSources.value(column));
}

QString ArticleList::cite(const char* key, int number)
{
    // Keys are compared by their text, not by pointer, so an article cited twice is listed once;
    // the citation text is still returned on every call.
    const auto same = [&](const law::ArticleRef& ref) { return qstrcmp(ref.key, key) == 0 && ref.number == number; };
    if (std::none_of(m_refs.cbegin(), m_refs.cend(), same))
        m_refs << law::ArticleRef{key, number};
    return QStringLiteral("（%1）").arg(law::RefCitation({key, number}));
}
