#include "Navigator.h"

#include "HomeForm.h"
#include "ScreenFactory.h"

#include <QPointer>

#include <pthread.h>

namespace {
QPointer<HomeForm>& loadedHome()
{
    static QPointer<HomeForm> home;
    return home;
}

// Whether an object lives on this thread's stack: such a home screen belongs
// to the code that declared it and must not be deleted here.
bool onThisStack(const void* object)
{
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0)
        return true; // when in doubt, do not delete
    void* base = nullptr;
    size_t size = 0;
    pthread_attr_getstack(&attributes, &base, &size);
    pthread_attr_destroy(&attributes);
    const auto* low = static_cast<const char*>(base);
    const auto* address = static_cast<const char*>(object);
    return address >= low && address < low + size;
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
    // Unloading destroys the screen, unless it was declared as a local
    // object by the code that made it; that one is only let go.
    if (!onThisStack(home) && !home->parent())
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
