#include "shell/HomeForm.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmere"));
    auto* home = new HomeForm;
    home->setAttribute(Qt::WA_DeleteOnClose);
    home->show();
    return app.exec();
}
