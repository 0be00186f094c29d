#pragma once
// Small helpers shared by the fee-estimate screen tests.
#include "support/ScreenDriver.h"

#include <QStringList>

namespace feekit {

// Picks items[i] in the list lists[i], as a user would; an empty `items`
// keeps the presets.
inline void ChooseAll(QWidget* screen, const QStringList& lists, const QStringList& items)
{
    for (qsizetype i = 0; i < items.size() && i < lists.size(); ++i)
        driver::Choose(screen, lists.at(i), items.at(i));
}

} // namespace feekit
