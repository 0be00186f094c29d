#pragma once
// Fills the inputs of the employment screens as a user would.
#include "support/ScreenDriver.h"

#include <QComboBox>
#include <QLineEdit>

namespace employment_test {

// Puts a text into an input as the user would: typed into a text field
// (an empty text clears it without entering it), picked from a list when it
// is one of its items, typed over an editable list otherwise.
inline void Enter(QWidget& screen, const QString& name, const QString& text)
{
    QWidget* control = driver::Child<QWidget>(&screen, name);
    if (auto* box = qobject_cast<QComboBox*>(control)) {
        const int index = box->findText(text, Qt::MatchExactly);
        if (index >= 0)
            box->setCurrentIndex(index);
        if (box->isEditable())
            box->setEditText(text);
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        if (text.isEmpty())
            edit->clear();
        else
            driver::TypeInto(edit, text);
    }
}

} // namespace employment_test
