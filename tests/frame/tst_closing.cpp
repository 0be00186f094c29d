// Esc and "返回" throw no work away: Esc in an open list closes the list; a
// generator's input screen with typed text and a result screen with unsaved
// changes ask first; untouched screens close at once.
#include "common/ShowMessage.h"
#include "docgen/GeneratorDriver.h"
#include "support/ScreenDriver.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace driver;

namespace {
// Returns the first QLineEdit in findChildren order that has an object name, is enabled and is not
// read-only, so the caller types into a field the user could edit; it returns nullptr when none
// qualifies, which the caller catches with QVERIFY before typing.
QLineEdit* FirstField(QWidget* screen)
{
    for (QLineEdit* edit : screen->findChildren<QLineEdit*>())
        if (!edit->objectName().isEmpty() && edit->isEnabled() && !edit->isReadOnly())
            return edit;
    return nullptr;
}
} // namespace

// Each slot opens its own screens through the driver helpers and, where a question is expected,
// installs a MessageCapture first so that the question asked and the answer given can both be
// checked.
class ClosingTest : public QObject {
    Q_OBJECT
private slots:
    // The key reaches the open list, or (a window system that hands it on)
    // the screen itself: either way only the list closes.
    void escInOpenListClosesOnlyTheList_data()
    {
        // toScreen picks the widget that receives the Esc: false sends it to the open popup, true
        // to the screen.
        QTest::addColumn<bool>("toScreen");
        QTest::newRow("to the list") << false;
        QTest::newRow("to the screen") << true;
    }
    void escInOpenListClosesOnlyTheList()
    {
        QFETCH(bool, toScreen);
        auto form = OpenScreen(QStringLiteral("WorkDeathCompForm"));
        QVERIFY(ShowActive(form.get()));
        auto* box = Child<QComboBox>(form.get(), QStringLiteral("有无配偶"));
        QVERIFY(box);
        box->showPopup();
        // The popup must be the application's active popup, or there is nothing to send the key
        // to; the QVERIFY below stops the row early in that case.
        QWidget* popup = QApplication::activePopupWidget();
        QVERIFY(popup);
        QTest::keyClick(toScreen ? form.get() : popup, Qt::Key_Escape);
        // Settle lets the popup's closing be processed before the popup state is checked.
        Settle();
        QVERIFY(!QApplication::activePopupWidget());
        // Still visible means the first Esc was spent on the list alone.
        QVERIFY(form->isVisible());
        // The next Esc closes the screen.
        QTest::keyClick(form.get(), Qt::Key_Escape);
        // Checked straight after the key, with no Settle, so the screen must close within the
        // handling of the key itself.
        QVERIFY(!form->isVisible());
    }

    void generatorInputAsksBeforeDiscarding_data()
    {
        QTest::addColumn<QString>("screen");
        // Each name serves both as the row tag and as the screen to open.
        for (const char* name : {"BreachLetterForm", "InfringementLetterForm", "CivilEngagementForm",
                                 "CriminalEngagementForm", "BailApplicationForm"})
            QTest::newRow(name) << QString::fromUtf8(name);
    }
    void generatorInputAsksBeforeDiscarding()
    {
        QFETCH(QString, screen);
        // One capture spans both halves, so the untouched screen must add no message at all and
        // the later question is the only one.
        MessageCapture capture;
        {
            // The inner scope destroys this screen before the second one opens, so the two
            // instances never overlap.
            auto untouched = OpenScreen(screen);
            QTest::keyClick(untouched.get(), Qt::Key_Escape);
            QVERIFY(!untouched->isVisible());
            // An empty list proves the untouched screen closed without asking anything.
            QCOMPARE(capture.messages(), QStringList());
        }
        auto form = OpenScreen(screen);
        QLineEdit* field = FirstField(form.get());
        QVERIFY(field);
        // Typed text is what makes the screen ask before closing.
        TypeInto(field, QStringLiteral("张三"));
        QTest::keyClick(form.get(), Qt::Key_Escape); // answered with the default, 取消
        QCOMPARE(capture.last(), QStringLiteral("放弃已填写的内容？"));
        QVERIFY(form->isVisible());
        // Answering with the default keeps the screen and the typed text exactly as they were.
        QCOMPARE(field->text(), QStringLiteral("张三"));

        // The queued answer is given to the next question, so the back button must ask the same
        // way Esc does and close only after "放弃".
        capture.answerNext(QStringLiteral("放弃"));
        Click(form.get(), QStringLiteral("返回按钮"));
        QVERIFY(!form->isVisible());
    }

    void resultScreenAsksForUnsavedChanges()
    {
        MessageCapture capture;
        auto form = OpenScreen(QStringLiteral("BreachLetterForm"));
        bool stayed = false, closedAfterDiscard = false;
        // The letter's fields are empty: generate all the same.
        capture.answerNext(QStringLiteral("仍要生成"));
        // The callback runs when the result screen opens modally from the generate click; it
        // records its findings in flags that are checked once the click returns.
        OnNextModal([&](QWidget* result) {
            // Drops the "generate anyway" question so that message 0 is the one asked by the Esc
            // below, which is checked at the end.
            capture.clear();
            auto* view = result->findChild<QTextEdit*>(QStringLiteral("模板"));
            // Moving to the end makes the insertion append text, which changes the document and
            // leaves it unsaved.
            view->moveCursor(QTextCursor::End);
            view->insertPlainText(QStringLiteral("补充一句。"));
            QTest::keyClick(result, Qt::Key_Escape); // default: 取消
            stayed = result->isVisible();
            // The count taken here lets the check below require exactly one more message: the back
            // button asks once and then closes.
            const int asked = capture.messages().size();
            capture.answerNext(QStringLiteral("放弃"));
            Click(result, QStringLiteral("返回按钮"));
            closedAfterDiscard = !result->isVisible() && capture.messages().size() == asked + 1;
        });
        Click(form.get(), QStringLiteral("生成按钮"));
        Settle();
        QVERIFY(stayed);
        QVERIFY(closedAfterDiscard);
        QCOMPARE(capture.messages().value(0), QStringLiteral("文书已修改，尚未保存。保存修改吗？"));
    }

    void savedResultClosesAtOnce()
    {
        MessageCapture capture;
        QTemporaryDir folder;
        auto form = OpenScreen(QStringLiteral("BreachLetterForm"));
        bool closed = false;
        capture.answerNext(QStringLiteral("仍要生成"));
        OnNextModal([&](QWidget* result) {
            // After the clear, any message at all would mean the saved screen still asked.
            capture.clear();
            auto* view = result->findChild<QTextEdit*>(QStringLiteral("模板"));
            view->insertPlainText(QStringLiteral("补充一句。"));
            // The save-as click writes to this name inside the temporary folder, which is removed
            // when the test ends.
            SetNextFileName(folder.filePath(QStringLiteral("函.docx")));
            Click(result, QStringLiteral("另存为按钮"));
            // After a save there is nothing unsaved, so Esc must close at once; the empty message
            // list checked below proves no question was asked.
            QTest::keyClick(result, Qt::Key_Escape);
            closed = !result->isVisible();
        });
        Click(form.get(), QStringLiteral("生成按钮"));
        Settle();
        QVERIFY(closed);
        QCOMPARE(capture.messages(), QStringList());
        QVERIFY(QFileInfo::exists(folder.filePath(QStringLiteral("函.docx"))));
    }
};

QTEST_MAIN(ClosingTest)
#include "tst_closing.moc"
