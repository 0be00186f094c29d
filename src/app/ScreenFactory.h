#pragma once
#include <QString>
#include <QStringList>

class QWidget;

// Builds a new, unshown tool screen from its class name; nullptr for an
// unknown name.
QWidget* CreateScreen(const QString& className);
QStringList ScreenClassNames();
