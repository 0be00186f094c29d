#pragma once
#include <QStringList>

class QComboBox;
class QWidget;

// Pieces the lawyer-fee screens share.

// The two upright lines between the input half and the result half, from
// `top` down to `bottom`, the first at `left` and the second 120 to its
// right (panel coordinates, 1/1440 inch).
void AddHalfDividers(QWidget* panel, int top, int bottom, int left = 3900);
