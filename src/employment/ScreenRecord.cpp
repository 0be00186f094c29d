/*
 * Turns a tool form's fields into the sheet's inputs, results and sum step, using each field's
 * text exactly as shown.
 */
#include "employment/ScreenRecord.h"

#include "frame/ToolForm.h"

QList<calc::Item> EnteredItems(const ToolForm& form, std::span<const InputUnit> inputs)
{
    QList<calc::Item> items;
    for (const InputUnit& input : inputs) {
        const QString name = QString::fromUtf8(input.name);
        // Only fields holding text are listed; empty ones are left off.
        if (!form.text(name).isEmpty())
            items << calc::Item{name, form.text(name), QString::fromUtf8(input.unit)};
    }
    return items;
}

QList<calc::Item> YuanResults(const ToolForm& form, const QStringList& summands, const QString& totalField)
{
    QList<calc::Item> items;
    // The total field comes after the summands, each item labelled in yuan.
    for (const QString& name : summands + QStringList{totalField})
        items << calc::Item{name, form.text(name), QStringLiteral("元")};
    return items;
}

calc::Step SumStep(const ToolForm& form, const QStringList& summands, const QString& totalField, const QString& remark)
{
    QStringList terms;
    for (const QString& name : summands)
        terms << form.text(name);
    // For example, terms "100" and "50" with total "150" give "合计 = 100 + 50 = 150元", followed by
    // the remark.
    return {QStringLiteral("%1 = %2 = %3元%4")
                .arg(totalField, terms.join(QStringLiteral(" + ")), form.text(totalField), remark),
            {}};
}
