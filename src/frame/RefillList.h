#pragma once
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>

// What a screen's activation does to a drop-down list: its items afresh.
// The first time (an empty list: a new screen, or one loaded anew by "清空")
// the preset is chosen, or the first item when there is none or it is not
// among the items. Afterwards the user's choice is data: the item chosen
// stays chosen while it is still offered, and an editable list keeps the
// text typed into it.
inline void RefillList(QComboBox* box, const QStringList& items, const QString& preset = QString())
{
    if (!box)
        return;
    const bool chosenBefore = box->count() > 0;
    const QString chosen = box->currentText();
    const QString typed = box->isEditable() ? box->lineEdit()->text() : QString();
    const QString wanted = chosenBefore ? chosen : preset;
    box->clear();
    box->addItems(items);
    const int wantedIndex = wanted.isEmpty() ? -1 : box->findText(wanted, Qt::MatchExactly);
    if (wantedIndex >= 0)
        box->setCurrentIndex(wantedIndex);
    else if (chosenBefore && chosen.isEmpty())
        box->setCurrentIndex(-1); // nothing was chosen, and nothing is now
    else
        box->setCurrentIndex(items.isEmpty() ? -1 : 0);
    if (box->isEditable())
        box->setEditText(chosenBefore ? typed : box->currentText());
}
