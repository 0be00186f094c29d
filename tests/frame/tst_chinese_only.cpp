// The program speaks Chinese throughout: no English word on any screen, in
// Qt's own message boxes, file dialog or context menus. Latin letters are
// allowed only in the product name, the firm's name and addresses, file types and the
// letters of keyboard shortcuts.
#include "common/ShowMessage.h"
#include "frame/AppStyle.h"
#include "shell/HomeForm.h"
#include "support/ScreenDriver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

using namespace driver;

namespace {
// The text with what may be Latin taken out.
QString WithoutAllowed(QString text)
{
    text.remove(QStringLiteral("Quillmere"));
    // A firm's own web, mail and download addresses (from its profile) are
    // addresses, not words.
    static const QRegularExpression address(
        QStringLiteral("(https?://|www\\.)\\S+|[\\w.+-]+@[\\w.-]+"));
    text.remove(address);
    // The loan prime rate is called LPR in the courts' and the banks' Chinese.
    text.remove(QStringLiteral("LPR"));
    static const QRegularExpression shortcut(QStringLiteral("\\t.*$|\\(&[A-Za-z]\\)|&"));
    static const QRegularExpression fileType(
        QStringLiteral("\\*?\\.(docx?|rtf|pdf|csv|txt)\\b|\\b(docx?|rtf|pdf|csv)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression keys(QStringLiteral("\\b(Ctrl|Shift|Alt|Esc|Enter|Tab|F\\d+)\\b(\\+[A-Z])?"));
    text.remove(shortcut).remove(fileType).remove(keys);
    return text;
}

// "where: text" for every shown text of `widget` and its children that holds
// Latin letters.
QStringList LatinTexts(QWidget* widget, const QString& where)
{
    QStringList found;
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    const auto check = [&](const QString& text, const QString& what) {
        if (WithoutAllowed(text).contains(latin))
            found << QStringLiteral("%1 %2: %3").arg(where, what, text);
    };
    check(widget->windowTitle(), QStringLiteral("caption"));
    QList<QWidget*> all = widget->findChildren<QWidget*>();
    all.prepend(widget);
    for (QWidget* w : all) {
        const QString name = w->objectName();
        check(w->toolTip(), name + QStringLiteral(" tooltip"));
        if (auto* label = qobject_cast<QLabel*>(w))
            check(label->text(), name);
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            check(button->text(), name);
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            check(edit->placeholderText(), name);
        if (auto* box = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < box->count(); ++i)
                check(box->itemText(i), name);
        if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model())
            for (int column = 0; column < view->model()->columnCount(); ++column)
                check(view->model()->headerData(column, Qt::Horizontal).toString(), name + QStringLiteral(" column"));
        if (auto* menu = qobject_cast<QMenu*>(w))
            for (const QAction* action : menu->actions())
                check(action->text(), name + QStringLiteral(" menu"));
    }
    return found;
}

// The context menus of the text fields and text blocks on `screen`.
QStringList LatinInContextMenus(QWidget* screen, const QString& where)
{
    QStringList found;
    const auto checkMenu = [&](QMenu* menu, const QString& owner) {
        for (const QAction* action : menu->actions())
            if (WithoutAllowed(action->text()).contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
                found << QStringLiteral("%1 %2 context menu: %3").arg(where, owner, action->text());
        delete menu;
    };
    for (QLineEdit* edit : screen->findChildren<QLineEdit*>())
        checkMenu(edit->createStandardContextMenu(), edit->objectName());
    for (QTextEdit* edit : screen->findChildren<QTextEdit*>())
        checkMenu(edit->createStandardContextMenu(), edit->objectName());
    return found;
}
} // namespace

class ChineseOnlyTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        HomeForm home; // the first screen built loads Qt's Chinese texts
    }

    void messageBoxButtonsAreChinese()
    {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quillmere"), QStringLiteral("文字"),
                        QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Ok)->text().remove(QLatin1Char('&')), QStringLiteral("确定"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("取消"));
        QCOMPARE(LatinTexts(&box, QStringLiteral("message box")), QStringList());
    }

    void homeScreenIsChinese()
    {
        HomeForm home;
        home.show();
        Settle();
        const QStringList found = LatinTexts(&home, QStringLiteral("HomeForm"));
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    void everyScreenIsChinese_data()
    {
        QTest::addColumn<QString>("screen");
        for (const QString& name : ScreenClassNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyScreenIsChinese()
    {
        QFETCH(QString, screen);
        MessageCapture capture;
        auto form = OpenScreen(screen);
        QVERIFY(form);
        QStringList found = LatinTexts(form.get(), screen);
        found << LatinInContextMenus(form.get(), screen);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    void fileDialogIsChinese()
    {
        QFileDialog dialog(nullptr, QStringLiteral("保存文件"), QString(), QStringLiteral("Word 文档 (*.docx)"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.show();
        Settle();
        QStringList found = LatinTexts(&dialog, QStringLiteral("file dialog"));
        // The folder shown is a path, and "Word" is a name.
        found.removeIf([](const QString& text) {
            return text.contains(QStringLiteral("Word 文档")) || text.contains(QStringLiteral("lookInCombo"));
        });
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
        dialog.close();
    }
};

QTEST_MAIN(ChineseOnlyTest)
#include "tst_chinese_only.moc"
