#pragma once
// Types a case into an interest screen the way the screen tests write it.
#include "support/ScreenDriver.h"

#include <QCheckBox>
#include <QHash>
#include <QTableWidget>

namespace driver {

// Inputs as "name=value": a text field is typed into, a list chosen from,
// a check box ticked with "1"; "还款记录=2024-07-01/50000" and
// "暂停计息期间=2026-02-01/2026-02-10" fill the next row of that table.
inline void EnterInterestCase(QWidget* screen, const QStringList& inputs)
{
    QHash<QString, int> nextRow;
    for (const QString& input : inputs) {
        const QString name = input.section(QLatin1Char('='), 0, 0);
        const QString value = input.section(QLatin1Char('='), 1);
        QWidget* control = Child<QWidget>(screen, name);
        if (auto* table = qobject_cast<QTableWidget*>(control)) {
            const int row = nextRow[name]++;
            table->setItem(row, 0, new QTableWidgetItem(value.section(QLatin1Char('/'), 0, 0)));
            table->setItem(row, 1, new QTableWidgetItem(value.section(QLatin1Char('/'), 1, 1)));
        } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
            box->setChecked(value == QLatin1String("1"));
        } else if (qobject_cast<QComboBox*>(control)) {
            Choose(screen, name, value);
        } else {
            Type(screen, name, value);
        }
    }
}

} // namespace driver
