#include "shell/AppIcon.h"

#include "frame/AppStyle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>

namespace {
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

// The PNG sizes the package installs in <prefix>/share/icons/hicolor, found
// relative to the executable as the templates are, so that the window shows
// the application menu's icon whatever icon theme the desktop uses.
QIcon InstalledIcon()
{
    const QDir hicolor(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/icons/hicolor")));
    QIcon icon;
    for (const QString& sizeFolder : hicolor.entryList({QStringLiteral("*x*")}, QDir::Dirs)) {
        const QString file = hicolor.filePath(sizeFolder + QStringLiteral("/apps/com.example.Quillmere.png"));
        const int side = sizeFolder.section(QLatin1Char('x'), 0, 0).toInt();
        if (side > 0 && QFileInfo(file).isFile())
            icon.addFile(file, QSize(side, side));
    }
    return icon;
}
} // namespace

QIcon AppIcon()
{
    const QIcon installed = InstalledIcon();
    return installed.isNull() ? DrawnIcon() : installed;
}
