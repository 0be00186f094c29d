#include "frame/AppStyle.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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

namespace {
// Qt's own texts (the buttons of message boxes, the file dialog, the context
// menus of text fields) in Chinese, whatever language the system is set to:
// the program is Chinese throughout. Qt's translations are looked for where
// Qt keeps them, then in "translations" beside the executable.
void LoadQtTranslations()
{
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    auto* translator = new QTranslator(qApp); // lives as long as the application
    const QString name = QStringLiteral("qtbase_zh_CN");
    const bool loaded =
        translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        translator->load(name, QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations")));
    if (loaded)
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
} // namespace

void ApplyAppStyle()
{
    // Once per application: a test builds screens in several applications
    // one after another.
    static QApplication* styled = nullptr;
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app || styled == app)
        return;
    styled = app;
    QApplication::setFont(SongFont());
    LoadQtTranslations();
}
