/*
 * Attaches a child object to a widget that runs a callback on each focus-in event. The child is
 * deleted with the widget, and each call adds one more watcher.
 */
#include "employment/FocusEntered.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace {
class FocusEnteredWatcher : public QObject {
public:
    FocusEnteredWatcher(QWidget* widget, std::function<void()> handler) : QObject(widget), m_handler(std::move(handler))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            m_handler();
        // The base result is returned, so the widget still receives the focus event after the
        // handler runs.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_handler;
};
} // namespace

void OnFocusEntered(QWidget* widget, std::function<void()> handler)
{
    new FocusEnteredWatcher(widget, std::move(handler));
}
