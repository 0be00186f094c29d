#include "shell/Navigator.h"

#include "frame/ScreenInfo.h"
#include "shell/HomeForm.h"
#include "shell/ScreenRegistry.h"

#include <QPointer>

namespace {
QPointer<HomeForm>& loadedHome()
{
    static QPointer<HomeForm> home;
    return home;
}

QWidget* showNew(const QString& className)
{
    QWidget* screen = CreateScreen(className);
    if (!screen)
        return nullptr;
    screen->setAttribute(Qt::WA_DeleteOnClose);
    screen->show();
    return screen;
}
} // namespace

namespace Navigator {
void RegisterHome(HomeForm* home)
{
    loadedHome() = home;
}

void ForgetHome(HomeForm* home)
{
    if (loadedHome() == home)
        loadedHome() = nullptr;
}

HomeForm* LoadedHome()
{
    return loadedHome();
}

void ShowHome()
{
    if (HomeForm* home = loadedHome()) {
        home->show();
        return;
    }
    auto* home = new HomeForm;
    home->setAttribute(Qt::WA_DeleteOnClose);
    home->show();
}

void UnloadHome()
{
    HomeForm* home = loadedHome();
    if (!home)
        return;
    ForgetHome(home);
    home->hide();
    // Unloading destroys a home screen the program made itself (it asked to
    // be deleted on closing); one that belongs to other code is only let go,
    // never deleted behind its owner's back.
    if (home->testAttribute(Qt::WA_DeleteOnClose))
        delete home;
}

QWidget* OpenTool(const QString& className)
{
    return showNew(className);
}

QWidget* ReloadScreen(QWidget* screen)
{
    const QString className = screen->objectName();
    screen->close();
    QWidget* fresh = showNew(className);
    UnloadHome();
    return fresh;
}
} // namespace Navigator

// The frame's two announcements, answered by the navigation.
void ScreenClosed(QWidget*)
{
    Navigator::ShowHome();
}

void ScreenReloadRequested(QWidget* screen)
{
    Navigator::ReloadScreen(screen);
}
