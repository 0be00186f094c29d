#include "IncomeTaxForm.h"

#include "FeeScreenParts.h"
#include "IncomeTaxSchedule.h"
#include "Numbers.h"

namespace {
const QString kIncome = QStringLiteral("个人收入");
const QString kContributions = QStringLiteral("五险一金之和");
const QString kThreshold = QStringLiteral("个税起征点");
const QString kBase = QStringLiteral("税基");
const QString kTax = QStringLiteral("应缴税额");
constexpr double kDefaultThreshold = 3500;
} // namespace

IncomeTaxForm::IncomeTaxForm(QWidget* parent) : ToolForm(QStringLiteral("IncomeTaxForm"), parent)
{
    addControls({
        {Ctl::Label, "", "个人收入", 240, 1020, 1560, 300},
        {Ctl::Field, "个人收入", "", 1860, 1020, 2340, 300},
        {Ctl::Label, "", "五险一金之和", 240, 1500, 1560, 300},
        {Ctl::Field, "五险一金之和", "", 1860, 1500, 2340, 300},
        {Ctl::Label, "", "个税起征点", 240, 1980, 1560, 300},
        {Ctl::Field, "个税起征点", "", 1860, 1980, 2340, 300},
        {Ctl::Label, "", "税基", 4680, 1020, 1320, 300},
        {Ctl::Field, "税基", "", 6060, 1020, 2400, 300},
        {Ctl::Label, "", "应缴税额", 4680, 1500, 1320, 300},
        {Ctl::Field, "应缴税额", "", 6060, 1500, 2400, 300},
    });
    AddHalfDividers(panel(), 600, 600 + 1800, 4380);
}

void IncomeTaxForm::onActivate()
{
    // The threshold comes back whenever the screen is active again, also
    // after printing: a threshold typed for one calculation does not linger.
    setText(kThreshold, NumText(kDefaultThreshold));
}

void IncomeTaxForm::compute()
{
    const double contributions = number(kContributions);
    // The threshold is read as a whole number text, not by its leading
    // digits: a mistyped threshold must not silently tax from 0 (an empty
    // field) or from a figure the lawyer did not mean; nothing is written.
    const double threshold = StrictNumber(text(kThreshold), kThreshold);
    const double base = number(kIncome) - contributions - threshold;
    // A base of 0 or less is not taxed: the tax field keeps its text.
    if (const std::optional<double> tax = LookUpTax(MonthlyWageTaxSchedule, base))
        setText(kTax, NumText(*tax));
    setText(kBase, NumText(base));
}

QStringList IncomeTaxForm::printLines() const
{
    return {
        QStringLiteral("税基:") + text(kBase),
        QStringLiteral("应缴税额:") + text(kTax),
    };
}
