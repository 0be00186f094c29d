/*
 * Gives the program's window icon: the desktop theme's icon when one is installed under that name,
 * otherwise a 64-pixel seal drawn at run time.
 */
#include "AppIcon.h"

#include "AppStyle.h"

#include <QPainter>
#include <QPixmap>

namespace {
// Paints a blue rounded square with the character in white. setPixelSize(44) replaces the size
// SongFont set, so the glyph fills about two thirds of the 64-pixel square.
QIcon DrawnIcon()
{
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(30, 70, 150));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
    QFont font = SongFont(10, true);
    font.setPixelSize(44);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("律"));
    painter.end();
    return QIcon(pixmap);
}
} // namespace

// DrawnIcon runs on every call, even when the theme has the icon, because it is an argument.
QIcon AppIcon()
{
    // The name of packaging/com.example.Quillmere.svg and of the PNGs drawn
    // from it, installed under share/icons/hicolor.
    return QIcon::fromTheme(QStringLiteral("com.example.Quillmere"), DrawnIcon());
}
