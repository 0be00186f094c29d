/*
 * Calculator screen for a company's retainer fee. Four lists named after CounselRetainerFactors
 * are refilled on each activation. Their selected texts weigh the base fee through WeightedFee,
 * with nothing added afterwards. compute writes the fee and a record built from the same factor
 * table and the same texts.
 */
#include "lawyerfees/CounselRetainerFeeForm.h"

#include "common/Numbers.h"
#include "frame/RefillList.h"
#include "lawyerfees/FeeFactors.h"
#include "lawyerfees/FeeScreenParts.h"
#include "lawyerfees/LawyerFeeRecords.h"
#include "lawyerfees/WeightedFee.h"

CounselRetainerFeeForm::CounselRetainerFeeForm(QWidget* parent)
    : ToolForm(QStringLiteral("CounselRetainerFeeForm"), parent)
{
    addControls({
        {Ctl::Label, "", "基本费用", 240, 960, 1080, 300},
        {Ctl::Field, "基本费用", "", 1380, 960, 2340, 300},
        {Ctl::Label, "", "注册资本", 240, 1350, 1080, 300},
        {Ctl::List, "注册资本", "", 1380, 1350, 2340, 300},
        {Ctl::Label, "", "成立年限", 240, 1740, 1080, 300},
        {Ctl::List, "成立年限", "", 1380, 1740, 2340, 300},
        {Ctl::Label, "", "服务方式", 240, 2130, 1080, 300},
        {Ctl::List, "服务方式", "", 1380, 2130, 2340, 300},
        {Ctl::Label, "", "行业类型", 240, 2520, 1080, 300},
        {Ctl::List, "行业类型", "", 1380, 2520, 2340, 300},
        {Ctl::Label, "", "应收顾问费", 4680, 960, 1080, 300},
        {Ctl::Field, "应收顾问费", "", 5820, 960, 1980, 300},
    });
    AddHalfDividers(panel(), 600, 2820);
}

void CounselRetainerFeeForm::onActivate()
{
    for (const FeeFactor& factor : CounselRetainerFactors())
        RefillList(list(factor.name), factor.itemTexts());
}

void CounselRetainerFeeForm::compute()
{
    const double base = number(QStringLiteral("基本费用"));
    const std::vector<double> weights =
        SelectedWeights(CounselRetainerFactors(), [this](const QString& name) { return text(name); });
    // A list showing text that is not among its factor's items weighs the factor's `otherwise`
    // value, through FeeFactor::weightOf.
    setText(QStringLiteral("应收顾问费"), NumText(WeightedFee(base, weights)));
    setCalculationRecord(
        WeightedFeeRecord({QStringLiteral("法律顾问费计算书"), QStringLiteral("应收顾问费"),
                           text(QStringLiteral("应收顾问费")), text(QStringLiteral("基本费用")), base,
                           &CounselRetainerFactors(), [this](const QString& name) { return text(name); }}));
}

QStringList CounselRetainerFeeForm::printLines() const
{
    // Only the fee line is printed.
    return {QStringLiteral("应收顾问费:") + text(QStringLiteral("应收顾问费"))};
}
