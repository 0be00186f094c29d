/*
 * Prices four optional services from fixed price lists. Each list is refilled from
 * OtherServiceFees on activation, and compute looks up each chosen text's price and writes it to
 * the matching result field. recordPrices then reads those fields back to build an itemised
 * record. Lists and result fields are reached by the names in OtherServiceFees, so that table's
 * names and order tie the screen together.
 */
#include "lawyerfees/OtherServicesFeeForm.h"

#include "common/MoneyText.h"
#include "frame/RefillList.h"
#include "lawyerfees/FeeFactors.h"
#include "lawyerfees/FeeScreenParts.h"
#include "lawyerfees/LawyerFeeRecords.h"

OtherServicesFeeForm::OtherServicesFeeForm(QWidget* parent) : ToolForm(QStringLiteral("OtherServicesFeeForm"), parent)
{
    addControls({
        {Ctl::Label, "", "写诉状", 240, 960, 1080, 300},
        {Ctl::List, "写诉状", "", 1380, 960, 2340, 300},
        {Ctl::Label, "", "审合同", 240, 1350, 1080, 300},
        {Ctl::List, "审合同", "", 1380, 1350, 2340, 300},
        {Ctl::Label, "", "律师函", 240, 1740, 1080, 300},
        {Ctl::List, "律师函", "", 1380, 1740, 2340, 300},
        {Ctl::Label, "", "商务谈判", 240, 2130, 1080, 300},
        {Ctl::List, "商务谈判", "", 1380, 2130, 2340, 300},
        {Ctl::Label, "", "写诉状费", 4260, 960, 1080, 300},
        {Ctl::Field, "写诉状费", "", 5400, 960, 3120, 300},
        {Ctl::Label, "", "审合同费", 4260, 1350, 1080, 300},
        {Ctl::Field, "审合同费", "", 5400, 1350, 3120, 300},
        {Ctl::Label, "", "律师函费", 4260, 1740, 1080, 300},
        {Ctl::Field, "律师函费", "", 5400, 1740, 3120, 300},
        {Ctl::Label, "", "商务谈判费", 4260, 2130, 1080, 300},
        {Ctl::Field, "商务谈判费", "", 5400, 2130, 3120, 300},
    });
    // Uses the default left of 3900, so the lines stand at 3900 and 4020, between the list column
    // and the result labels at 4260.
    AddHalfDividers(panel(), 600, 2430);
}

void OtherServicesFeeForm::onActivate()
{
    for (const ServiceFeeList& service : OtherServiceFees())
        RefillList(list(service.name), service.itemTexts());
}

void OtherServicesFeeForm::compute()
{
    // Every field is written on every computation, so a service set back to
    // the empty item loses its old price.
    QStringList prices;
    // Prices are gathered before any field is written. The index loop relies on OtherServiceFees
    // returning the same list in the same order both times. A text that matches no item prices as
    // empty.
    for (const ServiceFeeList& service : OtherServiceFees())
        prices << service.priceOf(text(service.name));
    for (qsizetype i = 0; i < prices.size(); ++i)
        setText(OtherServiceFees().at(i).resultField, prices.at(i));
    recordPrices();
}

void OtherServicesFeeForm::recordPrices()
{
    // A price is a sum in yuan ("500") or a rate in words ("每页300元"); a
    // service not wanted prices nothing. The prices are not added up: rates
    // per page or hour have no sum.
    calc::Record record;
    record.title = QStringLiteral("其他法律服务收费计算书");
    calc::Table table{QString(), {QStringLiteral("服务"), QStringLiteral("所选"), QStringLiteral("收费")}, {}};
    for (const ServiceFeeList& service : OtherServiceFees()) {
        // The record reads the fields back, so it shows exactly what compute wrote.
        const QString chosen = text(service.name);
        const QString price = text(service.resultField);
        record.inputs << calc::Item{service.name, chosen, {}};
        // A price for which ReadYuan(price).fen tests true gets 元; a worded rate or an empty price
        // carries no unit.
        record.results << (ReadYuan(price).fen ? YuanItem(service.resultField, price)
                                               : calc::Item{service.resultField, price, {}});
        table.rows << QStringList{service.name, chosen.isEmpty() ? QStringLiteral("（不需要）") : chosen,
                                  price.isEmpty() ? QStringLiteral("不收费") : price};
    }
    record.steps << calc::Step{QStringLiteral("按所选服务的收费标准逐项列明"), table};
    record.sources << QStringLiteral("收费标准：程序内置的服务价目（本所估算用，非政府指导价）");
    setCalculationRecord(record);
}

QStringList OtherServicesFeeForm::printLines() const
{
    QStringList lines;
    // Prints one line per service, empty prices included.
    for (const ServiceFeeList& service : OtherServiceFees())
        lines << service.resultField + QLatin1Char(':') + text(service.resultField);
    return lines;
}
