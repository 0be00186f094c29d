#pragma once
// Small helpers shared by the fee-estimate screen tests.
#include "ScreenDriver.h"

#include <QComboBox>
#include <QStringList>

namespace feekit {

// Picks items[i] in the list lists[i], as a user would; an empty `items`
// keeps the presets.
inline void ChooseAll(QWidget* screen, const QStringList& lists, const QStringList& items) {
    for (qsizetype i = 0; i < items.size() && i < lists.size(); ++i)
        driver::Choose(screen, lists.at(i), items.at(i));
}

// The current texts of the named lists, in order.
inline QStringList Current(QWidget* screen, const QStringList& lists) {
    QStringList texts;
    for (const QString& name : lists)
        texts << driver::Text(screen, name);
    return texts;
}

// All items of a list, in list order.
inline QStringList Items(QWidget* screen, const QString& listName) {
    QStringList items;
    if (auto* box = driver::Child<QComboBox>(screen, listName))
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
    return items;
}

} // namespace feekit
