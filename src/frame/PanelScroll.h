#pragma once

class QScrollBar;
class QWidget;

// Connects a screen's scroll bar to its picture panel: the range is the
// panel's height in 1/1440 inch divided by 500, rounded half to even, and a
// change puts the panel's top at -500 x value (16-bit arithmetic). Until the
// first change the panel stays at its designed place; dragging the thumb moves
// it when the thumb is released.
void ConnectPanelScroll(QScrollBar* bar, QWidget* panel, int panelHeightTwips);
