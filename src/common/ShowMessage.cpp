/*
 * Shows messages and questions in modal boxes unless a MessageCapture is active. Captures form a
 * stack through one static pointer: each constructor pushes itself and each destructor restores
 * the one before, so captures must end in reverse order of creation. While a capture is active,
 * both functions record into the innermost one, and AskMessage answers from its queued captions
 * instead of waiting for a user.
 */
#include "common/ShowMessage.h"

#include <QPushButton>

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

int AskMessage(const QString& text, const QString& informative, const QStringList& buttons, int defaultButton)
{
    if (MessageCapture* capture = activeCapture()) {
        capture->m_messages << text;
        capture->m_icons << QMessageBox::NoIcon;
        capture->m_details << informative;
        if (!capture->m_answers.isEmpty()) {
            // A queued caption that matches no button is still consumed, and the question gets the
            // default button.
            const int index = buttons.indexOf(capture->m_answers.takeFirst());
            if (index >= 0)
                return index;
        }
        return defaultButton;
    }
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quillmere"), text);
    box.setObjectName(QStringLiteral("ShowMessage"));
    box.setInformativeText(informative);
    QList<QAbstractButton*> pressable;
    for (const QString& caption : buttons)
        pressable << box.addButton(caption, QMessageBox::ActionRole);
    // A default index outside the buttons sets neither a default nor an escape button.
    if (defaultButton >= 0 && defaultButton < pressable.size()) {
        box.setDefaultButton(qobject_cast<QPushButton*>(pressable.at(defaultButton)));
        box.setEscapeButton(pressable.at(defaultButton));
    }
    box.exec();
    const int index = pressable.indexOf(box.clickedButton());
    // A box closed without one of the added buttons being pressed returns defaultButton.
    return index >= 0 ? index : defaultButton;
}
