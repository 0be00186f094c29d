#pragma once
#include <QString>
#include <functional>

// Hands an address to the desktop to be opened with its default action. The
// result is not examined: a page that cannot be opened changes nothing here.
void OpenUrl(const QString& address);

// Tests replace the desktop with a recorder; pass an empty function to restore.
void SetUrlOpener(std::function<void(const QString&)> opener);
