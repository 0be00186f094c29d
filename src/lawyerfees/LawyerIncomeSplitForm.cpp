#include "lawyerfees/LawyerIncomeSplitForm.h"

#include "common/Numbers.h"
#include "frame/RefillList.h"
#include "lawyerfees/FeeScreenParts.h"
#include "lawyerfees/LawyerFeeRecords.h"

#include <QComboBox>

namespace {
const QString kPayment = QStringLiteral("当事人交款额");
const QString kShare = QStringLiteral("律所税前收钱比例");
const QString kTaxRate = QStringLiteral("律所交税税率");
const QString kLawyer = QStringLiteral("律师提取金额");
const QString kFirm = QStringLiteral("所里收钱金额");
// The firm's tax on a payment, as a fraction of it.
constexpr double kDefaultTaxRate = 0.1445;
} // namespace

LawyerIncomeSplitForm::LawyerIncomeSplitForm(QWidget* parent)
    : ToolForm(QStringLiteral("LawyerIncomeSplitForm"), parent)
{
    addControls({
        {Ctl::Label, "", "当事人交款额", 240, 1020, 1560, 300},
        {Ctl::Field, "当事人交款额", "", 1860, 1020, 2340, 300},
        {Ctl::Label, "", "律所税前收钱比例", 240, 1500, 1560, 300},
        {Ctl::List, "律所税前收钱比例", "", 1860, 1500, 2340, 300},
        {Ctl::Label, "", "律所交税税率", 240, 1980, 1560, 300},
        {Ctl::Field, "律所交税税率", "", 1860, 1980, 2340, 300},
        {Ctl::Label, "", "律师提取金额", 4680, 1020, 1320, 300},
        {Ctl::Field, "律师提取金额", "", 6060, 1020, 2400, 300},
        {Ctl::Label, "", "所里收钱金额", 4680, 1500, 1320, 300},
        {Ctl::Field, "所里收钱金额", "", 6060, 1500, 2400, 300},
    });
    AddHalfDividers(panel(), 600, 600 + 1800, 4380);
}

void LawyerIncomeSplitForm::onActivate()
{
    // Share and rate return to their defaults whenever the screen is active
    // again, also after printing; the amounts keep their texts.
    RefillList(list(kShare),
               {QStringLiteral("0"), QStringLiteral("0.045"), QStringLiteral("0.09"), QStringLiteral("0.1"),
                QStringLiteral("0.15"), QStringLiteral("0.2"), QStringLiteral("0.25")});
    setText(kTaxRate, NumText(kDefaultTaxRate));
}

void LawyerIncomeSplitForm::compute()
{
    const double rate = number(kTaxRate);
    const double payment = number(kPayment);
    const double share = number(kShare);
    // The lawyer's amount subtracts the same sum, formed in the same order,
    // so the two results always add up to the payment. Nothing is bounded: a
    // rate and share above 1 leave the lawyer a negative amount.
    setText(kFirm, NumText(payment * rate + payment * share));
    setText(kLawyer, NumText(payment - (payment * rate + payment * share)));
    recordSplit(payment, share, rate);
}

void LawyerIncomeSplitForm::recordSplit(double payment, double share, double rate)
{
    calc::Record record;
    record.title = QStringLiteral("律师收入分配计算书");
    record.inputs << YuanItem(kPayment, text(kPayment)) << calc::Item{kShare, text(kShare), {}}
                  << calc::Item{kTaxRate, text(kTaxRate), {}};
    record.steps << calc::Step{QStringLiteral("%1 = 当事人交款额 × 律所交税税率 + 当事人交款额 × 律所税前收钱比例 = "
                                              "%2 × %3 + %2 × %4 = %5元")
                                   .arg(kFirm, NumText(payment), NumText(rate), NumText(share), text(kFirm)),
                               {}}
                 << calc::Step{QStringLiteral("%1 = 当事人交款额 − 所里收钱金额 = %2 − %3 = %4元")
                                   .arg(kLawyer, NumText(payment), text(kFirm), text(kLawyer)),
                               {}};
    record.results << YuanItem(kLawyer, text(kLawyer)) << YuanItem(kFirm, text(kFirm));
    record.total = calc::MoneyTotal{kLawyer, text(kLawyer)};
    const bool preset = text(kTaxRate) == NumText(kDefaultTaxRate);
    record.sources << QStringLiteral("律所交税税率%1（%2）")
                          .arg(NumText(rate), preset ? QStringLiteral("程序预设") : QStringLiteral("用户录入"));
    setCalculationRecord(record);
}

QStringList LawyerIncomeSplitForm::printLines() const
{
    return {
        QStringLiteral("所里收钱金额:") + text(kFirm),
        QStringLiteral("律师提取金额:") + text(kLawyer),
    };
}
