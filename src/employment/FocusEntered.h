#pragma once
#include <functional>

class QWidget;

// Runs `handler` each time keyboard focus enters `widget` (click, Tab or a
// programmatic setFocus). For an editable drop-down list pass the list itself:
// its text part hands focus to the list. The watcher belongs to the widget.
void OnFocusEntered(QWidget* widget, std::function<void()> handler);
