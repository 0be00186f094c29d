#pragma once
#include <QMessageBox>
#include <QString>
#include <QStringList>

// A modal message box captioned "Quillmere" with one OK button; returns when
// the user has closed it.
void ShowMessage(const QString& text, QMessageBox::Icon icon = QMessageBox::NoIcon);

// A modal question captioned "Quillmere": `text`, `informative` beneath it
// and one button per caption, left to right; returns the index of the button
// pressed. Enter and Esc press `defaultButton`, so answering without reading
// does what the program did before it asked.
int AskMessage(const QString& text, const QString& informative, const QStringList& buttons, int defaultButton);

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
    // A question (AskMessage) is recorded as a message with no icon; its
    // informative text goes here, and it is answered with the next of the
    // answers given (a button's caption), else with its default button.
    const QStringList& details() const { return m_details; }
    void answerNext(const QString& button) { m_answers << button; }
    void clear()
    {
        m_messages.clear();
        m_icons.clear();
        m_details.clear();
    }

private:
    friend void ShowMessage(const QString&, QMessageBox::Icon);
    friend int AskMessage(const QString&, const QString&, const QStringList&, int);
    QStringList m_messages;
    QList<QMessageBox::Icon> m_icons;
    QStringList m_details;
    QStringList m_answers;
    MessageCapture* m_previous;
};
