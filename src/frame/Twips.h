#pragma once
#include <QRect>

// The screens are designed in 1/1440 inch ("twips"); pixels follow the
// screen's logical DPI, so the layout keeps its proportions at any scaling.
int Twips(int twips);
QRect TwipsRect(int left, int top, int width, int height);
