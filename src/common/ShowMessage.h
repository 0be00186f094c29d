#pragma once
#include <QMessageBox>
#include <QString>
#include <QStringList>

// A modal message box captioned "Quillmere" with one OK button; returns when
// the user has closed it.
void ShowMessage(const QString& text, QMessageBox::Icon icon = QMessageBox::NoIcon);

// For tests: while a capture is active, messages are recorded instead of
// shown, so a test need not answer a box. The real program always shows them.
class MessageCapture {
public:
    MessageCapture();
    ~MessageCapture();
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;
    const QStringList& messages() const { return m_messages; }
    QList<QMessageBox::Icon> icons() const { return m_icons; }
    QString last() const { return m_messages.isEmpty() ? QString() : m_messages.last(); }
    void clear()
    {
        m_messages.clear();
        m_icons.clear();
    }

private:
    friend void ShowMessage(const QString&, QMessageBox::Icon);
    QStringList m_messages;
    QList<QMessageBox::Icon> m_icons;
    MessageCapture* m_previous;
};
