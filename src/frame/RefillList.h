#pragma once
#include <QComboBox>
#include <QStringList>

// What a screen's activation does to a drop-down list: its items afresh, the
// preset chosen (the first item when there is none or it is not among the
// items), and for an editable list its text back to that item whatever was
// typed over it.
inline void RefillList(QComboBox* box, const QStringList& items, const QString& preset = QString())
{
    if (!box)
        return;
    box->clear();
    box->addItems(items);
    const int presetIndex = preset.isEmpty() ? -1 : box->findText(preset, Qt::MatchExactly);
    box->setCurrentIndex(presetIndex >= 0 ? presetIndex : (items.isEmpty() ? -1 : 0));
    if (box->isEditable())
        box->setEditText(box->currentText());
}
