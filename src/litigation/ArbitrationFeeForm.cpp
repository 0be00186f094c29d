/*
 * Arbitration fee screen. The constructor lays out one amount field and three result fields.
 * compute looks up the acceptance fee and the handling fee from the same amount, each in its own
 * schedule, writes them to their fields, then writes their sum. printLines lists the four fields
 * in screen order.
 */
#include "litigation/ArbitrationFeeForm.h"

#include "common/Numbers.h"
#include "litigation/CourtFeeRecords.h"
#include "litigation/FeeSchedule.h"

namespace {
const QString kAmount = QStringLiteral("争议金额");
const QString kAcceptance = QStringLiteral("受理费");
const QString kHandling = QStringLiteral("处理费");
const QString kTotal = QStringLiteral("合计");
} // namespace

ArbitrationFeeForm::ArbitrationFeeForm(QWidget* parent) : ToolForm(QStringLiteral("ArbitrationFeeForm"), parent)
{
    // The second entry of each Field is the name that number, text and setText later use to find
    // that field.
    addControls({
        {Ctl::Label, "", "争议金额", 240, 1020, 1080, 300},
        {Ctl::Field, "争议金额", "", 1500, 1020, 2400, 300},
        {Ctl::Label, "", "受理费", 4680, 1020, 1200, 300},
        {Ctl::Field, "受理费", "", 6060, 1020, 2400, 300},
        {Ctl::Label, "", "处理费", 4680, 1500, 1200, 300},
        {Ctl::Field, "处理费", "", 6060, 1500, 2400, 300},
        {Ctl::Label, "", "合计", 4680, 2100, 1200, 300},
        {Ctl::Field, "合计", "", 6060, 2100, 2400, 300},
    });
}

void ArbitrationFeeForm::compute()
{
    // An amount no bracket covers (0 or less, also an empty field) leaves both
    // fees as they stand; the total is the sum of the fees as shown.
    const double amount = number(kAmount);
    const std::optional<double> acceptance = LookUpFee(ArbitrationAcceptanceFeeSchedule, amount);
    if (acceptance)
        setText(kAcceptance, NumText(*acceptance));
    const std::optional<double> handling = LookUpFee(ArbitrationHandlingFeeSchedule, amount);
    if (handling)
        setText(kHandling, NumText(*handling));
    // The total reads the fee fields back, so a fee whose look-up failed still counts at whatever
    // value that field holds.
    setText(kTotal, NumText(number(kAcceptance) + number(kHandling)));
    // The two flags say whether each look-up found a bracket; the texts are the fields as they
    // stand after the update.
    setCalculationRecord(ArbitrationFeeRecord({text(kAmount), amount, acceptance.has_value(), handling.has_value(),
                                               text(kAcceptance), text(kHandling), text(kTotal)}));
}

QStringList ArbitrationFeeForm::printLines() const
{
    QStringList lines;
    for (const QString& name : {kAmount, kAcceptance, kHandling, kTotal})
        lines << name + QStringLiteral(":") + text(name);
    return lines;
}
