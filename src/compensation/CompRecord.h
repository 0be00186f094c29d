#pragma once
#include "compensation/CompStandards.h"
#include "law/Article.h"
#include "standards/StandardsOrigin.h"
#include "standards/StandardsTable.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Texts of the personal-injury calculation sheet that do not depend on a
// screen: where the year's standards came from, the rule that gives the years
// of compensation, and the articles of the interpretation the working cites.

// The standards row a calculation used: none when the accident year has no
// row and every figure was counted as 0; `enteredNow` when the user typed the
// figures into the standards dialog during this calculation.
struct StandardsOrigin {
    int accidentYear = 0;
    std::optional<StandardsRow> row;
    bool enteredNow = false;
};

// Which of the year's figures a screen used.
struct StandardsUse {
    ResidenceKind kind = ResidenceKind::Urban; // whose income and consumption
    bool funeralWage = false;                  // the death screens' funeral allowance
};

// One line per figure used, with its year, value and source; a single line
// saying the year has no figures when it has none.
QStringList CompStandardsSources(const StandardsOrigin& origin, StandardsUse use);

// Captions of the income and consumption figure of a kind.
QString IncomeCaption(ResidenceKind kind);
QString ConsumptionCaption(ResidenceKind kind);

// The rule behind CompensationYears(age), with the years: "受害人24岁，
// 六十周岁以下，按20年计算".
QString CompensationYearsText(int age);

// Collects the articles of the interpretation (and of the Civil Code) that
// the working applies, in the order the steps cite them, and gives the short
// citation a step ends with: "（人身损害赔偿解释第十二条）".
class CompArticles {
public:
    QString cite(int number);
    void add(const char* key, int number);
    const QList<law::ArticleRef>& refs() const { return m_refs; }

private:
    QList<law::ArticleRef> m_refs;
};
