#pragma once
#include <QIcon>

// The program's icon: a blue seal with "律". An installed program takes the
// icon its package put in the desktop's icon theme (the one the application
// menu shows); run from its build folder or a portable copy, it draws a
// likeness of it with the Song face.
QIcon AppIcon();
