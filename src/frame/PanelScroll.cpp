/*
 * Ties a scroll bar to a panel: each step moves the panel's top up 500 twips, and the range is the
 * height over 500, so 9000 twips gives values 0 to 18.
 */
#include "frame/PanelScroll.h"

#include "common/Numbers.h"
#include "frame/Twips.h"

#include <QScrollBar>
#include <QWidget>
#include <cstdint>

void ConnectPanelScroll(QScrollBar* bar, QWidget* panel, int panelHeightTwips)
{
    bar->setMinimum(0);
    bar->setMaximum(RoundInt(panelHeightTwips / 500.0));
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setValue(0);
    bar->setTracking(false);
    QObject::connect(bar, &QScrollBar::valueChanged, panel, [panel](int value) {
        const auto top = static_cast<std::int16_t>(-500 * value);
        panel->move(panel->x(), Twips(top));
    });
}
