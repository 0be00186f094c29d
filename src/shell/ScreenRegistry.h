#pragma once
#include "frame/ScreenInfo.h"

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// The one list of the program's tool screens. Each entry says everything
// the program needs to know of a screen: what the frame shows (ScreenInfo:
// caption, panel height, standard buttons, legal basis, a generator's result
// layout), its button on the home screen (objectName, caption, heading of the
// box it stands in, and a fixed place or none) and how it is made. The home
// screen, the factory and the frame's facts are all built from it, so adding a
// screen is its own files plus one entry in ScreenRegistry.cpp.
struct ScreenEntry {
    enum class Hand { OnMove, OnPress, Never }; // when the home button shows the hand cursor

    ScreenInfo info;
    const char* button;        // objectName of its home button
    const char* buttonCaption; // caption of its home button
    const char* category;      // heading of the home screen's box, e.g. "利 息 计 算"
    QWidget* (*make)();        // a new screen, without parent
    Hand hand = Hand::OnMove;
    // Place of the home button in its box, 1/1440 inch from the home panel's
    // top left; -1: the next free place of a box of its category below the
    // boxes that have fixed places.
    int buttonLeft = -1;
    int buttonTop = -1;
};

namespace ScreenRegistry {
// Every registered screen, in the order of the registry (and of additions).
const QList<ScreenEntry>& Entries();
// The entry of a screen, or nullptr.
const ScreenEntry* Find(const QString& className);
// Adds a screen at run time (a test's own screen); replaces an entry of the
// same class name.
void Add(const ScreenEntry& entry);
// Takes back what Add added (tests).
void Remove(const QString& className);
} // namespace ScreenRegistry

// A new screen by class name (owned by the caller); nullptr for a name no
// screen has.
QWidget* CreateScreen(const QString& className);
// The class names of all registered screens.
QStringList ScreenClassNames();
