#include "ShowMessage.h"

namespace {
MessageCapture*& activeCapture()
{
    static MessageCapture* capture = nullptr;
    return capture;
}
} // namespace

MessageCapture::MessageCapture() : m_previous(activeCapture())
{
    activeCapture() = this;
}
MessageCapture::~MessageCapture()
{
    activeCapture() = m_previous;
}

void ShowMessage(const QString& text, QMessageBox::Icon icon)
{
    if (MessageCapture* capture = activeCapture()) {
        capture->m_messages << text;
        capture->m_icons << icon;
        return;
    }
    QMessageBox box(icon, QStringLiteral("Quillmere"), text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("ShowMessage"));
    box.exec();
}
