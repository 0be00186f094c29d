#include "lawyerfees/IncomeTaxForm.h"

#include "common/Numbers.h"
#include "frame/RefillList.h"
#include "lawyerfees/FeeScreenParts.h"
#include "lawyerfees/IncomeTaxRecord.h"
#include "lawyerfees/IncomeTaxSchedule.h"

#include <QComboBox>

namespace {
const QString kIncome = QStringLiteral("个人收入");
const QString kContributions = QStringLiteral("五险一金之和");
const QString kThreshold = QStringLiteral("个税起征点");
const QString kBase = QStringLiteral("税基");
const QString kTax = QStringLiteral("应缴税额");
const QString kSchedule = QStringLiteral("税率表");

QStringList ScheduleNames()
{
    QStringList names;
    for (const NamedTaxSchedule& schedule : TaxSchedules())
        names << schedule.name;
    return names;
}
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
        {Ctl::Label, "", "税率表", 240, 2460, 1560, 300},
        {Ctl::List, "税率表", "", 1860, 2460, 2340, 300},
        {Ctl::Label, "", "税基", 4680, 1020, 1320, 300},
        {Ctl::Field, "税基", "", 6060, 1020, 2400, 300},
        {Ctl::Label, "", "应缴税额", 4680, 1500, 1320, 300},
        {Ctl::Field, "应缴税额", "", 6060, 1500, 2400, 300},
    });
    AddHalfDividers(panel(), 600, 600 + 1800, 4380);
    // Picking a schedule (again) brings its threshold; a threshold typed
    // afterwards is used as typed.
    const auto writeThreshold = [this] { setText(kThreshold, NumText(TaxScheduleNamed(text(kSchedule)).threshold)); };
    connect(list(kSchedule), &QComboBox::currentIndexChanged, this, writeThreshold);
    connect(list(kSchedule), &QComboBox::activated, this, writeThreshold);
}

void IncomeTaxForm::onActivate()
{
    // The threshold comes back whenever the screen is active again, also
    // after printing: a threshold typed for one calculation does not linger.
    RefillList(list(kSchedule), ScheduleNames());
    setText(kThreshold, NumText(TaxScheduleNamed(text(kSchedule)).threshold));
}

void IncomeTaxForm::compute()
{
    const double contributions = number(kContributions);
    // The threshold is read as a whole number text, not by its leading
    // digits: a mistyped threshold must not silently tax from 0 (an empty
    // field) or from a figure the lawyer did not mean; nothing is written.
    const double threshold = StrictNumber(text(kThreshold), kThreshold);
    const double income = number(kIncome);
    const double base = income - contributions - threshold;
    const NamedTaxSchedule& schedule = TaxScheduleNamed(text(kSchedule));
    // A base of 0 or less is not taxed: the tax field keeps its text.
    const std::optional<double> tax = LookUpTax(schedule.schedule, base);
    if (tax)
        setText(kTax, NumText(*tax));
    setText(kBase, NumText(base));
    setCalculationRecord(IncomeTaxRecord({text(kIncome), text(kContributions), text(kThreshold), &schedule, income,
                                          contributions, threshold, base, tax.has_value(), text(kBase), text(kTax)}));
}

QStringList IncomeTaxForm::printLines() const
{
    QStringList lines;
    // The first schedule is the one the print has always assumed.
    if (list(kSchedule)->currentIndex() > 0)
        lines << QStringLiteral("税率表:") + text(kSchedule);
    return lines << QStringLiteral("税基:") + text(kBase) << QStringLiteral("应缴税额:") + text(kTax);
}
