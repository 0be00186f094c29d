#pragma once
// Helpers shared by the employment screen tests: a screen shown and active
// (so focus enters controls as it does for a user), and filling inputs.
#include "ScreenDriver.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <algorithm>

namespace employment_test {

// Shows the screen (running its activation) and waits until it is the
// active window, so that setFocus() delivers focus-entered events at once.
inline bool ShowActive(QWidget& screen) {
    screen.show();
    screen.activateWindow();
    return QTest::qWaitForWindowActive(&screen);
}

// Puts a text into an input as the user would: typed into a text field
// (an empty text clears it without entering it), picked from a list when it
// is one of its items, typed over an editable list otherwise.
inline void Enter(QWidget& screen, const QString& name, const QString& text) {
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
        if (text.isEmpty()) {
            edit->clear();
        } else if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; })) {
            driver::Type(&screen, name, text);
        } else {
            // Key clicks carry ASCII only; other text arrives as a paste would.
            edit->setFocus();
            edit->selectAll();
            edit->insert(text);
        }
    }
}

// The texts of the named controls, in order.
inline QStringList Texts(QWidget& screen, const QStringList& names) {
    QStringList texts;
    for (const QString& name : names)
        texts << driver::Text(&screen, name);
    return texts;
}

} // namespace employment_test
