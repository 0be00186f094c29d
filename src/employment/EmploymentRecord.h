#pragma once
#include "law/Article.h"
#include "standards/StandardsTable.h"

#include <QList>
#include <QString>

// Texts of the employment calculation sheets that do not depend on a screen:
// the wage base rule, the grade's article, where a yearly figure came from,
// and the short citations the working ends with.

// "90%" for 0.9 (single-precision ratios are rounded to whole percent).
QString PercentText(double ratio);

// How WorkInjuryWageBase reached `base`: "本人月均工资 30000元高于统筹月工资
// 8000元的300%（24000元），按24000元计算".
QString WageBaseText(double ownWage, double regionalWage, double base);

// The article of the work-injury regulations for a grade item: 35 for grades
// one to four, 36 for five and six, 37 for seven to ten; 0 for no grade.
int WorkInjuryGradeArticle(const QString& gradeItem);

// A year's figure of the work-death table with its source: "2011年统筹地区职工
// 月平均工资 4495元（程序内置数据；数据出处：…）"; for a year item without a row,
// that the figure is missing and counted as 0.
QString WorkDeathFigureSource(const StandardsTable& table, const QString& yearItem, int column);

// Collects the articles a sheet's working applies, in the order first cited,
// and gives the citation a step ends with: "（《工伤保险条例》第三十五条）".
class ArticleList {
public:
    QString cite(const char* key, int number);
    const QList<law::ArticleRef>& refs() const { return m_refs; }

private:
    QList<law::ArticleRef> m_refs;
};
