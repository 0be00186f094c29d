// Development aid: renders a screen to a PNG so it can be looked at without a
// display. Usage: quillmere_screenshot <ScreenClassName|HomeForm> out.png
#include "HomeForm.h"
#include "ScreenFactory.h"

#include <QApplication>
#include <QPixmap>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString name = QString::fromLocal8Bit(argv[1]);
    QWidget* screen = name == QLatin1String("HomeForm") ? new HomeForm : CreateScreen(name);
    if (!screen)
        return 1;
    screen->show();
    app.processEvents();
    return screen->grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
