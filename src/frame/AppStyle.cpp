#include "frame/AppStyle.h"

#include <QApplication>
#include <QFontDatabase>

QFont SongFont(double pointSize, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("Noto Serif CJK SC"),
                      QStringLiteral("Noto Serif CJK"), QStringLiteral("Noto Sans CJK SC"),
                      QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("AR PL UMing CN")});
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

void ApplyAppStyle()
{
    static bool applied = false;
    if (applied || !qApp)
        return;
    applied = true;
    QApplication::setFont(SongFont());
}
