#pragma once
#include <QIcon>

// The program's icon: a blue seal with "律". An installed program shows the
// PNGs its package put beside the application menu's entry; run from its
// build folder or a portable copy, it draws a likeness of them with the Song
// face.
QIcon AppIcon();
