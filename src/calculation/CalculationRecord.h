#pragma once
#include "law/Article.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// What a calculator computed, in a form a calculation sheet (计算书) can be
// written from: what was entered, how the result was reached, what came out,
// which figures of which source it used and which articles it applied. A
// screen's computation fills one beside the fields it shows; the record holds
// texts exactly as the screen shows them, so that the sheet and the screen
// never disagree by a digit.
namespace calc {

// One entered value or one result: "标的额" "2500000" "元".
struct Item {
    QString label;
    QString value;
    QString unit; // empty for none ("2026-12-13", "是")
};

// A table of the working, such as the interest segments or the fee brackets.
struct Table {
    QString caption;      // may be empty
    QStringList header;   // column titles
    QList<QStringList> rows;
};

// One step of the working: a line with its formula and figures
// ("受理费 = 2500000 × 1% - 9200 = 15800元 (第十三条第一项第五档)"), or a table.
struct Step {
    QString text;
    std::optional<Table> table;
};

// The money total of a calculation, which the sheet also writes in capitals.
struct MoneyTotal {
    QString label; // "赔偿总额"
    QString yuan;  // as the screen shows it: "1234567.89"
};

struct Record {
    QString title;         // "诉讼费计算书": what the sheet is headed
    QString screenCaption; // the calculator's caption ("计算受理费")
    QList<Item> inputs;
    QList<Step> steps;
    QList<Item> results;
    std::optional<MoneyTotal> total;
    // The figures used and where they came from: "2024年北京市城镇居民人均可支配收入
    // 88650元（用户录入，事务所标准数据文件，2026-12-13）", "一年期贷款市场报价利率3.00%
    // （2025-05-20公布）". Empty when the calculation used no yearly figure or rate.
    QStringList sources;
    // The articles the calculation applied, most important first.
    QList<law::ArticleRef> articles;
    // Remarks the sheet prints after the results (a figure read only in part,
    // a standard missing and counted as 0).
    QStringList notes;

    bool empty() const { return inputs.isEmpty() && results.isEmpty(); }
};

} // namespace calc
