#pragma once
#include <QIcon>

// The program's icon, drawn rather than shipped: a blue seal with "律".
QIcon AppIcon();
