/*
 * Computes the fee a lawyer pays as the typed minimum wage times a multiple, writes it to the
 * result field and builds a calculation record. The multiple list is refilled each time the screen
 * is activated. compute reads both inputs as numbers and sets the result first, because the record
 * quotes the result field's text rather than the computed value.
 */
#include "lawyerfees/LawyerContractingFeeForm.h"

#include "common/Numbers.h"
#include "frame/RefillList.h"
#include "lawyerfees/FeeScreenParts.h"
#include "lawyerfees/LawyerFeeRecords.h"

#include <QComboBox>

namespace {
const QString kMinimumWage = QStringLiteral("最新的最低工资");
const QString kMultiple = QStringLiteral("交费比例");
const QString kFee = QStringLiteral("承包费结果");
} // namespace

LawyerContractingFeeForm::LawyerContractingFeeForm(QWidget* parent)
    : ToolForm(QStringLiteral("LawyerContractingFeeForm"), parent)
{
    addControls({
        {Ctl::Label, "", "最新的最低工资", 240, 1020, 1560, 300},
        {Ctl::Field, "最新的最低工资", "", 1860, 1020, 2340, 300},
        {Ctl::Label, "", "交费比例", 240, 1500, 1560, 300},
        {Ctl::EditList, "交费比例", "", 1860, 1500, 2340, 300},
        {Ctl::Label, "", "承包费结果", 4680, 1020, 1320, 300},
        {Ctl::Field, "承包费结果", "", 6060, 1020, 2400, 300},
    });
    // The dividers run from 600 to 1920, covering the two input rows.
    AddHalfDividers(panel(), 600, 600 + 1320, 4380);
}

void LawyerContractingFeeForm::onActivate()
{
    // The multiples are whole multiples of the minimum wage, not percentages.
    // Refilling the list also drops a multiple the user typed.
    RefillList(list(kMultiple), {QStringLiteral("5"), QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("15"),
                                 QStringLiteral("20"), QStringLiteral("25"), QStringLiteral("30")});
}

void LawyerContractingFeeForm::compute()
{
    // The multiple is whatever the list shows, picked or typed ("12.5倍" reads as 12.5).
    const double multiple = number(kMultiple);
    const double wage = number(kMinimumWage);
    // A wage of 2000 and a multiple of 8 write NumText(16000).
    setText(kFee, NumText(wage * multiple));
    calc::Record record;
    record.title = QStringLiteral("律师承包费计算书");
    record.inputs << YuanItem(kMinimumWage, text(kMinimumWage))
                  << calc::Item{kMultiple, text(kMultiple),
                                text(kMultiple).isEmpty() ? QString() : QStringLiteral("倍")};
    record.steps << calc::Step{QStringLiteral("%1 = 最新的最低工资 × 交费比例 = %2 × %3 = %4元")
                                   .arg(kFee, NumText(wage), NumText(multiple), text(kFee)),
                               {}};
    record.results << YuanItem(kFee, text(kFee));
    // The total is set on every computation, even when both inputs were empty.
    record.total = calc::MoneyTotal{kFee, text(kFee)};
    // The wage is credited as typed by the user, since this screen has no built-in figure.
    record.sources << QStringLiteral("最低工资%1元（用户录入）").arg(NumText(wage));
    setCalculationRecord(record);
}

QStringList LawyerContractingFeeForm::printLines() const
{
    return {
        QStringLiteral("最新的最低工资:") + text(kMinimumWage),
        QStringLiteral("承包费结果:") + text(kFee),
    };
}
