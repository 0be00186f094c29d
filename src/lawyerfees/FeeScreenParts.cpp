#include "FeeScreenParts.h"

#include "Twips.h"

#include <QComboBox>
#include <QFrame>

void ResetList(QComboBox* list, const QStringList& items) {
    if (!list)
        return;
    list->clear();
    list->addItems(items);
    list->setCurrentIndex(items.isEmpty() ? -1 : 0);
}

void AddHalfDividers(QWidget* panel, int top, int bottom) {
    const struct {
        const char* name;
        int left;
    } lines[] = {{"左分隔线", 3900}, {"右分隔线", 4020}};
    for (const auto& line : lines) {
        auto* frame = new QFrame(panel);
        frame->setObjectName(QString::fromUtf8(line.name));
        frame->setFrameShape(QFrame::VLine);
        frame->setFrameShadow(QFrame::Plain);
        frame->setGeometry(TwipsRect(line.left, top, 30, bottom - top));
    }
}
