#pragma once
#include "calculation/CalculationRecord.h"

#include <QString>
#include <QStringList>
#include <span>

class ToolForm;

// The parts of an employment screen's calculation sheet that are read off its
// fields alone.

// An input field and the unit its figure is in ("元", "天", "" for a choice).
struct InputUnit {
    const char* name;
    const char* unit;
};

// The inputs that hold text, labelled by their names, valued as shown; a
// field left empty counts as 0 and is not listed.
QList<calc::Item> EnteredItems(const ToolForm& form, std::span<const InputUnit> inputs);

// The summands and the total field as results in yuan, and the step that adds
// them up: "合计 = a + b + … = total元" with `remark` after it.
QList<calc::Item> YuanResults(const ToolForm& form, const QStringList& summands, const QString& totalField);
calc::Step SumStep(const ToolForm& form, const QStringList& summands, const QString& totalField,
                   const QString& remark = QString());
