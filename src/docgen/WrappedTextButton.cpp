/*
 * Paints a push button with the style's usual frame, then draws its caption separately, centred
 * and word-wrapped, inside the contents area.
 */
#include "docgen/WrappedTextButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

WrappedTextButton::WrappedTextButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

void WrappedTextButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // The caption is cleared before the frame is drawn, so the style does not also draw it on a
    // single line.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    // Two pixels are kept clear at each side of the contents area, so wrapped lines do not touch
    // the frame.
    const QRect textArea = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).adjusted(2, 0, -2, 0);
    painter.drawItemText(textArea, Qt::AlignCenter | Qt::TextWordWrap, option.palette, isEnabled(), caption,
                         QPalette::ButtonText);
}
