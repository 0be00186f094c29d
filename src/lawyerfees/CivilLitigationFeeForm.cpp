/*
 * Calculator screen for the civil-litigation agency fee. The constructor lays out fields and eight
 * lists named after the factors in CivilLitigationFactors, and onActivate refills those lists each
 * time the screen comes up. compute reads the base fee, the amount and each list's text, and
 * weighs them through SelectedWeights and WeightedFee. It then adds 1 % of the amount, writes the
 * result and stores a calculation record. List names must equal factor names, since both filling
 * and weighing look controls up by those names.
 */
#include "lawyerfees/CivilLitigationFeeForm.h"

#include "common/Numbers.h"
#include "frame/RefillList.h"
#include "lawyerfees/FeeFactors.h"
#include "lawyerfees/FeeScreenParts.h"
#include "lawyerfees/LawyerFeeRecords.h"
#include "lawyerfees/WeightedFee.h"

CivilLitigationFeeForm::CivilLitigationFeeForm(QWidget* parent)
    : ToolForm(QStringLiteral("CivilLitigationFeeForm"), parent)
{
    // Label entries carry only a caption; fields and lists carry only a name, which text, number
    // and list use later to find them.
    addControls({
        {Ctl::Label, "", "基本费用", 240, 960, 1080, 300},    {Ctl::Field, "基本费用", "", 1380, 960, 2340, 300},
        {Ctl::Label, "", "标的额", 240, 1350, 1080, 300},     {Ctl::Field, "标的额", "", 1380, 1350, 2340, 300},
        {Ctl::Label, "", "立案难度", 240, 1740, 1080, 300},   {Ctl::List, "立案难度", "", 1380, 1740, 2340, 300},
        {Ctl::Label, "", "交通状况", 240, 2130, 1080, 300},   {Ctl::List, "交通状况", "", 1380, 2130, 2340, 300},
        {Ctl::Label, "", "诉讼保全", 240, 2520, 1080, 300},   {Ctl::List, "诉讼保全", "", 1380, 2520, 2340, 300},
        {Ctl::Label, "", "调查取证", 240, 2910, 1080, 300},   {Ctl::List, "调查取证", "", 1380, 2910, 2340, 300},
        {Ctl::Label, "", "管辖异议", 240, 3300, 1080, 300},   {Ctl::List, "管辖异议", "", 1380, 3300, 2340, 300},
        {Ctl::Label, "", "有无反诉", 240, 3690, 1080, 300},   {Ctl::List, "有无反诉", "", 1380, 3690, 2340, 300},
        {Ctl::Label, "", "结果关联度", 240, 4080, 1080, 300}, {Ctl::List, "结果关联度", "", 1380, 4080, 2340, 300},
        {Ctl::Label, "", "通信能力", 240, 4470, 1080, 300},   {Ctl::List, "通信能力", "", 1380, 4470, 2340, 300},
        {Ctl::Label, "", "应收代理费", 4680, 960, 1080, 300}, {Ctl::Field, "应收代理费", "", 5820, 960, 1980, 300},
    });
    AddHalfDividers(panel(), 600, 4770);
}

void CivilLitigationFeeForm::onActivate()
{
    // Rebuilds each list's items from the factor table on every activation.
    for (const FeeFactor& factor : CivilLitigationFactors())
        RefillList(list(factor.name), factor.itemTexts());
}

void CivilLitigationFeeForm::compute()
{
    const double base = number(QStringLiteral("基本费用"));
    const double amount = number(QStringLiteral("标的额"));
    const std::vector<double> weights =
        SelectedWeights(CivilLitigationFactors(), [this](const QString& name) { return text(name); });
    // The subtotal comes from the base and the weights alone; the amount is added next, e.g. an
    // amount of 200000 adds 2000 to it.
    const double subtotal = WeightedFee(base, weights);
    // One per cent of the amount in dispute comes on top of the weighted fee.
    const double fee = amount * 0.01 + subtotal;
    // The fee is written before the record is built, because the sheet reads the fee back from
    // this field as NumText formatted it.
    setText(QStringLiteral("应收代理费"), NumText(fee));
    const WeightedFeeSheet sheet{QStringLiteral("民事诉讼代理费计算书"),
                                 QStringLiteral("应收代理费"),
                                 text(QStringLiteral("应收代理费")),
                                 text(QStringLiteral("基本费用")),
                                 base,
                                 &CivilLitigationFactors(),
                                 [this](const QString& name) { return text(name); }};
    // The amount's text and value and the subtotal are passed beside the sheet, since the sheet
    // itself knows only the base and the factors.
    setCalculationRecord(CivilLitigationFeeRecord(sheet, text(QStringLiteral("标的额")), amount, subtotal));
}

QStringList CivilLitigationFeeForm::printLines() const
{
    // Only the fee line is printed.
    return {QStringLiteral("应收代理费:") + text(QStringLiteral("应收代理费"))};
}
