#pragma once
#include <QString>

class HomeForm;
class QWidget;

// Which screen is in front: the home screen, or one tool screen opened from
// it. Tool screens bring the home screen back when they close; "清空" reloads
// a tool screen and unloads the home screen, which is then loaded anew the
// next time it is needed.
namespace Navigator {
void RegisterHome(HomeForm* home);
void ForgetHome(HomeForm* home);
// The loaded home screen, or nullptr when it has been unloaded.
HomeForm* LoadedHome();
// Shows the loaded home screen, loading a new one if there is none.
void ShowHome();
void UnloadHome();
// Creates a tool screen by class name, shown and activated. Returns the new screen (owned by itself: it is deleted when
// it closes).
QWidget* OpenTool(const QString& className);
// "清空": unload the screen (the home screen returns), show the same screen
// anew, then unload the home screen.
QWidget* ReloadScreen(QWidget* screen);
} // namespace Navigator
