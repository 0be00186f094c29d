#pragma once

class QWidget;

// The two vertical lines that part the input half of a screen from its
// result half; positions in 1/1440 inch on the panel.
void AddHalvesDivider(QWidget* panel, int top, int height);
