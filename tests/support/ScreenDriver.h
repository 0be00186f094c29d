#pragma once
// Drives screens the way a user does: finds them and their controls by name,
// types, clicks, and answers modal screens without a person.
#include "shell/ScreenRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace driver {

// The visible top-level screen with this objectName, or nullptr.
template <class T = QWidget> T* FindScreen(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            if (T* t = qobject_cast<T*>(w))
                return t;
    return nullptr;
}

template <class T = QWidget> T* Child(QWidget* screen, const QString& name)
{
    T* child = screen ? screen->findChild<T*>(name) : nullptr;
    if (!child)
        qWarning("control %s not found", qPrintable(name));
    return child;
}

inline void Click(QWidget* screen, const QString& name)
{
    if (auto* button = Child<QPushButton>(screen, name))
        QTest::mouseClick(button, Qt::LeftButton);
}

// Types `text` into `target` key by key, as a user would. QTest's own
// typing takes ASCII only; other characters (Chinese, units such as "元")
// are sent as key events that carry their text, as an input method does.
inline void TypeKeys(QWidget* target, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(target, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Replaces a text field's text by typing it.
inline void TypeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    TypeKeys(edit, text);
}

inline void Type(QWidget* screen, const QString& name, const QString& text)
{
    if (auto* edit = Child<QLineEdit>(screen, name))
        TypeInto(edit, text);
}

inline QString Text(QWidget* screen, const QString& name)
{
    QWidget* w = Child<QWidget>(screen, name);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* box = qobject_cast<QComboBox*>(w))
        return box->currentText();
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* lines = qobject_cast<QPlainTextEdit*>(w)) // a working shown line by line
        return lines->toPlainText();
    return QString();
}

// The texts of the named controls, in order.
inline QStringList Texts(QWidget* screen, const QStringList& names)
{
    QStringList texts;
    for (const QString& name : names)
        texts << Text(screen, name);
    return texts;
}

// All items of a list, in list order.
inline QStringList Items(QWidget* screen, const QString& listName)
{
    QStringList items;
    if (auto* box = Child<QComboBox>(screen, listName))
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
    return items;
}

inline void Choose(QWidget* screen, const QString& listName, const QString& item)
{
    if (auto* box = Child<QComboBox>(screen, listName)) {
        const int index = box->findText(item, Qt::MatchExactly);
        if (index < 0)
            qWarning("item %s not in %s", qPrintable(item), qPrintable(listName));
        box->setCurrentIndex(index);
        if (box->isEditable())
            box->setEditText(item);
    }
}

// Runs `answer` on the next modal widget that opens (polling, so it works
// with nested event loops); gives up after five seconds.
inline void OnNextModal(std::function<void(QWidget*)> answer)
{
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, clock, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->isModal())
                    modal = w;
        }
        if (modal || clock->elapsed() > 5000) {
            timer->stop();
            timer->deleteLater();
            delete clock;
            if (modal)
                answer(modal);
        }
    });
    timer->start(10);
}

// Presses "打印" on a calculator, reads the print screen's text and closes it
// with "返回". Returns the text shown.
inline QString PrintText(QWidget* screen)
{
    QString shown;
    OnNextModal([&shown](QWidget* modal) {
        if (auto* label = modal->findChild<QLabel*>(QStringLiteral("打印内容")))
            shown = label->text();
        if (auto* back = modal->findChild<QPushButton*>(QStringLiteral("返回按钮")))
            back->click();
        else
            modal->close();
    });
    Click(screen, QStringLiteral("打印按钮"));
    return shown;
}

// Lets deferred deletions and other posted events run.
inline void Settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Builds the screen registered under `className` and shows it, which runs
// its activation. Null for a class name the factory does not know.
inline std::unique_ptr<QWidget> OpenScreen(const QString& className)
{
    std::unique_ptr<QWidget> screen(CreateScreen(className));
    if (screen) {
        screen->show();
        Settle();
    }
    return screen;
}

// Shows the screen (running its activation) and waits until it is the
// active window, as it is for a user: only then does setFocus() deliver
// focus-entered events at once and an editable list complete what is typed.
inline bool ShowActive(QWidget* screen)
{
    screen->show();
    screen->activateWindow();
    return QTest::qWaitForWindowActive(screen);
}

} // namespace driver
