/*
 * Adds two plain vertical 30-twip lines to the panel at the fixed left positions 4380 and 4500.
 */
#include "HalvesDivider.h"

#include "Twips.h"

#include <QFrame>

void AddHalvesDivider(QWidget* panel, int top, int height) {
    for (int left : {4380, 4500}) {
        auto* line = new QFrame(panel);
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Plain);
        line->setGeometry(TwipsRect(left, top, 30, height));
    }
}
