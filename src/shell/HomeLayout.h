#pragma once
#include "shell/ScreenRegistry.h"

#include <QList>
#include <QRect>
#include <QString>

// Where the home screen puts its boxes and buttons, in 1/1440 inch on its
// panel. The first seven boxes and the buttons of the first tools have fixed
// places; a screen registered without one gets the next place in a box of
// its category, and boxes for such categories follow below, three a row.
struct HomeBox {
    QString heading;
    QRect box;
};
// A home button that opens a dialog of the program rather than a registered
// screen (事务所信息); it flows into the box of its category like a screen's.
struct HomeAction {
    const char* button; // objectName
    const char* caption;
    const char* category;
};
struct HomeButtonPlace {
    const ScreenEntry* entry; // null for an action
    QPoint topLeft;
    const HomeAction* action = nullptr;
};
struct HomeLayout {
    QList<HomeBox> boxes;
    QList<HomeButtonPlace> buttons;
    int panelHeight = 0;
};

inline constexpr int kHomeButtonWidth = 3012;
inline constexpr int kHomeButtonHeight = 495;

HomeLayout LayOutHome(const QList<ScreenEntry>& entries, const QList<HomeAction>& actions = {});
