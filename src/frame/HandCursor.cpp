/*
 * Sets the hand cursor at once for Moving; for Pressed, a filter sets it on a press and drops it
 * on a move, unless the control shows the hand while grabbing the mouse.
 */
#include "frame/HandCursor.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace {
class PressedHand : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::MouseButtonPress)
            widget->setCursor(Qt::PointingHandCursor);
        else if (event->type() == QEvent::MouseMove &&
                 !(widget->cursor().shape() == Qt::PointingHandCursor && QWidget::mouseGrabber() == widget))
            widget->unsetCursor();
        return false;
    }
};
} // namespace

void UseHandCursor(QWidget* control, HandWhen when)
{
    if (when == HandWhen::Moving) {
        control->setCursor(Qt::PointingHandCursor);
        return;
    }
    // Tracking lets moves without a held button reach the filter.
    control->setMouseTracking(true);
    control->installEventFilter(new PressedHand(control));
}
