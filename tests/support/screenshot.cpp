// Development aid: renders a screen to a PNG so it can be looked at without a
// display. Usage: quillmere_screenshot <ScreenClassName|HomeForm|a dialog named below> out.png [panel]
// ("panel": the whole scrolling panel of a tool screen, not just the window).
#include "compensation/CompStandards.h"
#include "frame/CalculationSheetDialog.h"
#include "frame/PrintPreviewForm.h"
#include "shell/HomeForm.h"
#include "shell/ScreenRegistry.h"
#include "standards/StandardsDialog.h"

#include <QApplication>
#include <QPixmap>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString name = QString::fromLocal8Bit(argv[1]);
    QWidget* screen = nullptr;
    if (name == QLatin1String("HomeForm")) {
        screen = new HomeForm;
    } else if (name == QLatin1String("PrintPreviewForm")) {
        auto* preview = new PrintPreviewForm;
        preview->setContent(QStringLiteral("标的额:123456\r\n受理费:2769.12\r\n受理费减半:1384.56"));
        screen = preview;
    } else if (name == QLatin1String("CalculationSheetDialog")) {
        screen = new CalculationSheetDialog(calc::Record{}, {});
    } else if (name == QLatin1String("StandardsDialog")) {
        screen = new StandardsDialog(CompStandardsFile(), &LoadCompStandards, {2013, 2012, 2011}, 2012, false);
    } else {
        screen = CreateScreen(name);
    }
    if (!screen)
        return 1;
    screen->show();
    app.processEvents();
    QWidget* shot = screen;
    if (argc > 3 && QByteArray(argv[3]) == "panel")
        if (auto* panel = screen->findChild<QWidget*>(QStringLiteral("大图框")))
            shot = panel;
    return shot->grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
