#pragma once

class QWidget;

// The hand cursor over links and tool buttons. Most controls show it as soon
// as the mouse moves over them; a few show it only while a mouse button is
// pressed on them, and go back to the ordinary cursor on the next movement.
enum class HandWhen { Moving, Pressed };
void UseHandCursor(QWidget* control, HandWhen when);
