#pragma once
#include <QFont>

// Song-style face for all Chinese text: SimSun first, then Noto Serif CJK SC,
// then whatever CJK face the system has.
QFont SongFont(double pointSize = 9, bool bold = false);
// Installs the application-wide font and Qt's own Chinese texts, once per
// application (safe to call repeatedly; every screen calls it).
void ApplyAppStyle();
