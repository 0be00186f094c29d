/*
 * Adds two plain vertical frame lines to the panel, each named, 30 twips wide and spanning from
 * top to bottom, the second 120 twips right of the first.
 */
#include "lawyerfees/FeeScreenParts.h"

#include "frame/Twips.h"

#include <QComboBox>
#include <QFrame>

void AddHalfDividers(QWidget* panel, int top, int bottom, int left)
{
    const struct {
        const char* name;
        int left;
    } lines[] = {{"左分隔线", left}, {"右分隔线", left + 120}};
    for (const auto& line : lines) {
        auto* frame = new QFrame(panel);
        frame->setObjectName(QString::fromUtf8(line.name));
        frame->setFrameShape(QFrame::VLine);
        frame->setFrameShadow(QFrame::Plain);
        frame->setGeometry(TwipsRect(line.left, top, 30, bottom - top));
    }
}
