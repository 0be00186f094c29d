/*
 * Calculator screen for criminal defence fees. onActivate resets the base fee field to
 * kCriminalDefenseBaseFee and refills the five factor lists plus the offence list. compute weighs
 * the base through CriminalDefenseFactors and WeightedFee and writes the fee. It then extends the
 * usual weighted-fee record with the offence as an extra input and a note that the offence does
 * not change the fee.
 */
#include "lawyerfees/CriminalDefenseFeeForm.h"

#include "common/Numbers.h"
#include "frame/RefillList.h"
#include "lawyerfees/FeeFactors.h"
#include "lawyerfees/FeeScreenParts.h"
#include "lawyerfees/LawyerFeeRecords.h"
#include "lawyerfees/WeightedFee.h"

CriminalDefenseFeeForm::CriminalDefenseFeeForm(QWidget* parent)
    : ToolForm(QStringLiteral("CriminalDefenseFeeForm"), parent)
{
    addControls({
        {Ctl::Label, "", "基本费用", 240, 960, 1080, 300},
        {Ctl::Field, "基本费用", "", 1380, 960, 2340, 300},
        {Ctl::Label, "", "羁押地区", 240, 1350, 1080, 300},
        {Ctl::List, "羁押地区", "", 1380, 1350, 2340, 300},
        {Ctl::Label, "", "涉案人数", 240, 1740, 1080, 300},
        {Ctl::List, "涉案人数", "", 1380, 1740, 2340, 300},
        {Ctl::Label, "", "罪名", 240, 2130, 1080, 300},
        {Ctl::List, "罪名", "", 1380, 2130, 2340, 300},
        {Ctl::Label, "", "阶段", 240, 2520, 1080, 300},
        {Ctl::List, "阶段", "", 1380, 2520, 2340, 300},
        {Ctl::Label, "", "取保候审", 240, 2910, 1080, 300},
        {Ctl::List, "取保候审", "", 1380, 2910, 2340, 300},
        {Ctl::Label, "", "会见难度", 240, 3300, 1080, 300},
        {Ctl::List, "会见难度", "", 1380, 3300, 2340, 300},
        {Ctl::Label, "", "刑事辩护费", 4680, 960, 1080, 300},
        {Ctl::Field, "刑事辩护费", "", 5820, 960, 1980, 300},
    });
    AddHalfDividers(panel(), 600, 3600);
}

void CriminalDefenseFeeForm::onActivate()
{
    // Coming back from the print screen brings the usual base fee back too,
    // over whatever the lawyer typed; the fee already shown stays.
    setText(QStringLiteral("基本费用"), NumText(kCriminalDefenseBaseFee));
    for (const FeeFactor& factor : CriminalDefenseFactors())
        RefillList(list(factor.name), factor.itemTexts());
    // 罪名 is not one of CriminalDefenseFactors, so its list is filled here and never reaches
    // SelectedWeights.
    RefillList(list(QStringLiteral("罪名")), OffenceKinds());
}

void CriminalDefenseFeeForm::compute()
{
    const double base = number(QStringLiteral("基本费用"));
    // The kind of offence is shown for the lawyer's own reference; it does
    // not change the fee.
    const std::vector<double> weights =
        SelectedWeights(CriminalDefenseFactors(), [this](const QString& name) { return text(name); });
    // Written before the record is built, because the record reads the fee back from this field.
    setText(QStringLiteral("刑事辩护费"), NumText(WeightedFee(base, weights)));
    calc::Record record =
        WeightedFeeRecord({QStringLiteral("刑事辩护费计算书"), QStringLiteral("刑事辩护费"),
                           text(QStringLiteral("刑事辩护费")), text(QStringLiteral("基本费用")), base,
                           &CriminalDefenseFactors(), [this](const QString& name) { return text(name); }});
    // The offence row goes after the rows WeightedFeeRecord produced, with an empty third member;
    // the note goes after any notes already there.
    record.inputs << calc::Item{QStringLiteral("罪名"), text(QStringLiteral("罪名")), {}};
    record.notes << QStringLiteral("罪名仅供参考，不影响收费");
    setCalculationRecord(record);
}

QStringList CriminalDefenseFeeForm::printLines() const
{
    // Only the fee line is printed.
    return {QStringLiteral("刑事辩护费:") + text(QStringLiteral("刑事辩护费"))};
}
