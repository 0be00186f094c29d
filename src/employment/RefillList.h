#pragma once
#include <QComboBox>
#include <QStringList>

// The activation step of a drop-down list: its items afresh, the first one
// chosen, and for an editable list its text back to that item whatever was
// typed over it.
inline void RefillList(QComboBox* box, const QStringList& items) {
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(0);
    if (box->isEditable())
        box->setEditText(box->itemText(0));
}
