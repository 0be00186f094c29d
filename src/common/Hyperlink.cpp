/*
 * Hands addresses to a replaceable opener kept in a function-local static, falling back to the
 * desktop services when none is set.
 */
#include "common/Hyperlink.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
std::function<void(const QString&)>& opener()
{
    static std::function<void(const QString&)> f;
    return f;
}
} // namespace

void OpenUrl(const QString& address)
{
    if (opener()) {
        opener()(address);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromUserInput(address));
}

void SetUrlOpener(std::function<void(const QString&)> f)
{
    opener() = std::move(f);
}
