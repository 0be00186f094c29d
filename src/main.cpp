#include "firm/FirmProfileDialog.h"
#include "shell/HomeForm.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmere"));
    auto* home = new HomeForm;
    home->setAttribute(Qt::WA_DeleteOnClose);
    home->show();
    // Once the home screen is up: the first start without the firm's
    // particulars offers to enter them.
    QTimer::singleShot(0, home, [home] {
        if (OfferFirmProfileOnce(home))
            home->refreshFooter();
    });
    return app.exec();
}
