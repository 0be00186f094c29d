#pragma once
#include <QStringList>

class QComboBox;
class QWidget;

// Pieces the four fee-estimate screens share.

// Empties the list, adds the items in order and selects the first: what each
// fee screen does to its lists whenever it becomes active.
void ResetList(QComboBox* list, const QStringList& items);

// The two upright lines between the input half and the result half, from
// `top` down to `bottom` (panel coordinates, 1/1440 inch).
void AddHalfDividers(QWidget* panel, int top, int bottom);
