#pragma once
// Helpers for the compensation screen tests: open a screen by its class
// name, enter a scenario as a user would and compare the result fields.
#include "ScreenDriver.h"
#include "ScreenFactory.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVariantMap>
#include <algorithm>
#include <memory>

namespace comp {

inline std::unique_ptr<QWidget> OpenScreen(const QString& className) {
    std::unique_ptr<QWidget> screen(CreateScreen(className));
    if (screen) {
        screen->show();
        driver::Settle();
    }
    return screen;
}

// Picks list items and types into fields; names of lists and fields alike.
inline void Enter(QWidget* screen, const QVariantMap& inputs) {
    for (auto it = inputs.cbegin(); it != inputs.cend(); ++it) {
        const QString value = it.value().toString();
        if (screen->findChild<QComboBox*>(it.key())) {
            driver::Choose(screen, it.key(), value);
        } else if (std::all_of(value.cbegin(), value.cend(), [](QChar c) { return c.unicode() < 128; })) {
            driver::Type(screen, it.key(), value);
        } else if (auto* edit = driver::Child<QLineEdit>(screen, it.key())) {
            // Chinese comes in through the input method, not as key presses.
            edit->clear();
            edit->insert(value);
        }
    }
}

// The fields whose text differs from the expected one, "name: got ≠ wanted".
inline QString Mismatches(QWidget* screen, const QVariantMap& expected) {
    QStringList wrong;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QString got = driver::Text(screen, it.key());
        if (got != it.value().toString())
            wrong << QStringLiteral("%1: %2 ≠ %3").arg(it.key(), got, it.value().toString());
    }
    return wrong.join(QStringLiteral("; "));
}

inline QStringList Items(QWidget* screen, const QString& listName) {
    QStringList items;
    if (auto* box = driver::Child<QComboBox>(screen, listName))
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
    return items;
}

inline QStringList Numbers(int from, int to) {
    QStringList items;
    for (int n = from; from <= to ? n <= to : n >= to; n += from <= to ? 1 : -1)
        items << QString::number(n);
    return items;
}

// The captions of the panel's plain labels, to see which labels a screen has.
inline int LabelsWithText(QWidget* screen, const QString& caption) {
    int count = 0;
    for (const QLabel* label : screen->findChildren<QLabel*>())
        count += label->text() == caption ? 1 : 0;
    return count;
}

// Every result field of a screen, to fill with a marker and see what a
// stopped calculation leaves alone.
inline QVariantMap Marked(const QStringList& fields, const QString& marker) {
    QVariantMap map;
    for (const QString& name : fields)
        map.insert(name, marker);
    return map;
}

} // namespace comp
