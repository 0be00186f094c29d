#pragma once
#include "common/Hyperlink.h"

#include <QStringList>

// While it lives, addresses handed to OpenUrl are recorded here instead of
// being opened; the desktop opener is back when it goes.
class UrlRecorder {
public:
    UrlRecorder()
    {
        SetUrlOpener([this](const QString& address) { m_opened << address; });
    }
    ~UrlRecorder() { SetUrlOpener({}); }
    UrlRecorder(const UrlRecorder&) = delete;
    UrlRecorder& operator=(const UrlRecorder&) = delete;

    const QStringList& opened() const { return m_opened; }

private:
    QStringList m_opened;
};
