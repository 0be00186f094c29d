// The keyboard on every screen: Enter computes, Esc returns, Ctrl+P prints,
// Ctrl+S saves a generated document, and the focused control is in sight.
#include "common/ShowMessage.h"
#include "documents/TemplateDocument.h"
#include "frame/PrintPreviewForm.h"
#include "frame/ToolForm.h"
#include "shell/HomeForm.h"
#include "shell/Navigator.h"
#include "support/ScreenDriver.h"

#include <QFileDialog>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace driver;

namespace {
const QStringList kCalculators = {"RuralDeathCompForm",      "UrbanDeathCompForm",       "UrbanDisabilityCompForm",
                                  "RuralDisabilityCompForm", "WorkInjuryCompForm",       "WorkDeathCompForm",
                                  "LaborCompForm",           "AcceptanceFeeForm",        "EnforcementFeeForm",
                                  "PreservationFeeForm",     "ArbitrationFeeForm",       "IncomeTaxForm",
                                  "LawyerIncomeSplitForm",   "LawyerContractingFeeForm", "CivilLitigationFeeForm",
                                  "CriminalDefenseFeeForm",  "CounselRetainerFeeForm",   "OtherServicesFeeForm"};
const QStringList kGenerators = {"BreachLetterForm", "InfringementLetterForm", "BailApplicationForm",
                                 "CivilEngagementForm", "CriminalEngagementForm"};

// The first text field of the screen's own (not a list's text part).
QLineEdit* firstField(QWidget* screen)
{
    for (QLineEdit* edit : screen->findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(edit->parentWidget()) && !edit->objectName().isEmpty())
            return edit;
    return nullptr;
}

// The widget a key typed now goes to.
QWidget* focused(QWidget* screen)
{
    QWidget* w = QApplication::focusWidget();
    return w && screen->isAncestorOf(w) ? w : screen;
}

void addScreenRows(const QStringList& names)
{
    QTest::addColumn<QString>("screen");
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << name;
}
} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void init() { SetTemplateFolder(QStringLiteral("/nonexistent")); } // the built-in templates
    void cleanup()
    {
        SetTemplateFolder(QString());
        Navigator::UnloadHome();
        Settle();
    }

    void enterInAFieldComputes_data() { addScreenRows(kCalculators); }
    void enterInAFieldComputes()
    {
        QFETCH(QString, screen);
        MessageCapture messages; // a screen may say that a date is missing
        const std::unique_ptr<QWidget> form = OpenScreen(screen);
        QVERIFY(ShowActive(form.get()));
        int computed = 0;
        connect(Child<QPushButton>(form.get(), "计算按钮"), &QPushButton::clicked, [&] { ++computed; });
        QLineEdit* field = firstField(form.get());
        QVERIFY(field);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(computed, 1);
        QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(computed, 2);
        // On a button Enter does not compute.
        Child<QPushButton>(form.get(), "返回按钮")->setFocus();
        QTest::keyClick(focused(form.get()), Qt::Key_Return);
        QCOMPARE(computed, 2);
        QVERIFY(form->isVisible());
    }

    // Enter in a list computes too, whether the list takes typing or not.
    void enterInAListComputes_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("list");
        QTest::newRow("pick-only") << "LaborCompForm"
                                   << "是否签订劳动合同";
        QTest::newRow("editable") << "WorkDeathCompForm"
                                  << "统筹地区上年度职工月平均工资";
    }
    void enterInAListComputes()
    {
        QFETCH(QString, screen);
        QFETCH(QString, list);
        MessageCapture messages;
        const std::unique_ptr<QWidget> form = OpenScreen(screen);
        QVERIFY(ShowActive(form.get()));
        int computed = 0;
        connect(Child<QPushButton>(form.get(), "计算按钮"), &QPushButton::clicked, [&] { ++computed; });
        Child<QComboBox>(form.get(), list)->setFocus();
        QTest::keyClick(focused(form.get()), Qt::Key_Return);
        QCOMPARE(computed, 1);
    }

    void enterComputesTheFee()
    {
        const std::unique_ptr<QWidget> form = OpenScreen("AcceptanceFeeForm");
        QVERIFY(ShowActive(form.get()));
        Type(form.get(), "标的额", "123456");
        QTest::keyClick(focused(form.get()), Qt::Key_Return);
        QCOMPARE(Texts(form.get(), {"受理费", "受理费减半"}), QStringList({"2769.12", "1384.56"}));
        // Enter with no control focused computes as well.
        Type(form.get(), "标的额", "10000");
        QApplication::focusWidget()->clearFocus();
        QTest::keyClick(form.get(), Qt::Key_Return);
        QCOMPARE(Text(form.get(), "受理费"), "50");
    }

    // The 23 framed screens and the placeholder screen built like them.
    void escReturnsFromEveryFramedScreen_data()
    {
        addScreenRows(kCalculators + kGenerators + QStringList{"RobberySentenceForm"});
    }
    void escReturnsFromEveryFramedScreen()
    {
        QFETCH(QString, screen);
        MessageCapture messages;
        QPointer<QWidget> form = Navigator::OpenTool(screen);
        QVERIFY(form);
        QVERIFY(ShowActive(form));
        if (QLineEdit* field = firstField(form))
            field->setFocus();
        QTest::keyClick(focused(form), Qt::Key_Escape);
        Settle();
        QVERIFY(!form); // unloaded, as "返回" unloads it
        QVERIFY(Navigator::LoadedHome() && Navigator::LoadedHome()->isVisible());
    }

    // A window that is not the active one still takes Esc and Ctrl+P typed
    // into it (a test or an accessibility tool may send them).
    void keysReachAnInactiveScreen()
    {
        QPointer<QWidget> form = Navigator::OpenTool("AcceptanceFeeForm");
        QVERIFY(form);
        QString shown;
        OnNextModal([&](QWidget* modal) {
            shown = modal->objectName();
            modal->close();
        });
        QTest::keyClick(firstField(form), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(shown, QStringLiteral("PrintPreviewForm"));
        QTest::keyClick(firstField(form), Qt::Key_Escape);
        Settle();
        QVERIFY(!form);
    }

    void ctrlPOpensThePrintScreen_data() { addScreenRows(kCalculators); }
    void ctrlPOpensThePrintScreen()
    {
        QFETCH(QString, screen);
        MessageCapture messages;
        const std::unique_ptr<QWidget> form = OpenScreen(screen);
        QVERIFY(ShowActive(form.get()));
        firstField(form.get())->setFocus();
        QString shown;
        OnNextModal([&](QWidget* modal) {
            shown = modal->objectName();
            QTest::keyClick(modal, Qt::Key_Escape); // Esc closes the print screen as "返回" does
        });
        QTest::keyClick(focused(form.get()), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(shown, QStringLiteral("PrintPreviewForm"));
        QVERIFY(!QApplication::activeModalWidget());
    }

    void ctrlPPrintsOnThePrintScreen()
    {
        QTemporaryDir folder;
        const QString pdf = folder.filePath("page.pdf");
        PrintPreviewForm::SetOutputFile(pdf);
        PrintPreviewForm preview;
        preview.setContent("标的额:1");
        preview.show();
        QVERIFY(QTest::qWaitForWindowActive(&preview));
        QTest::keyClick(&preview, Qt::Key_P, Qt::ControlModifier);
        PrintPreviewForm::SetOutputFile(QString());
        QVERIFY(QFileInfo(pdf).size() > 0);
    }

    // The five result screens: Ctrl+S opens the save dialog, Enter in the
    // document view is a line break, Esc returns to the input screen.
    void resultScreenKeys_data() { addScreenRows(kGenerators); }
    void resultScreenKeys()
    {
        QFETCH(QString, screen);
        MessageCapture messages;
        const std::unique_ptr<QWidget> form = OpenScreen(screen);
        QVERIFY(ShowActive(form.get()));
        bool dialogShown = false, resultShown = false;
        int blocksBefore = 0, blocksAfter = 0;
        messages.answerNext(QStringLiteral("仍要生成")); // the fields left empty
        OnNextModal([&](QWidget* result) {
            resultShown = true;
            auto* view = result->findChild<QTextEdit*>("模板");
            QVERIFY(view);
            view->setFocus();
            blocksBefore = view->document()->blockCount();
            QTest::keyClick(view, Qt::Key_Return);
            blocksAfter = view->document()->blockCount();
            // The save dialog, answered by cancelling: nothing is written.
            auto* timer = new QTimer(result);
            connect(timer, &QTimer::timeout, [&dialogShown, timer] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && dialog->isVisible()) {
                        dialogShown = true;
                        timer->stop();
                        dialog->reject();
                    }
            });
            timer->start(10);
            QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);
            // The line break is an unsaved change: Esc asks, and goes once
            // the change is given up.
            messages.answerNext(QStringLiteral("放弃"));
            QTest::keyClick(view, Qt::Key_Escape);
        });
        Click(form.get(), "生成按钮");
        Settle();
        QVERIFY(resultShown);
        QCOMPARE(blocksAfter, blocksBefore + 1);
        QVERIFY2(dialogShown, qPrintable(messages.messages().join("|")));
        QVERIFY(messages.messages().contains(QStringLiteral("文书已修改，尚未保存。保存修改吗？")));
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(form->isVisible());
    }

    // Tab to the last field of the longest screen: the panel scrolls so that
    // the field is in the window; back to the first field, it scrolls back.
    void focusedFieldIsScrolledIntoSight()
    {
        MessageCapture messages;
        const std::unique_ptr<QWidget> form = OpenScreen("UrbanDisabilityCompForm");
        QVERIFY(ShowActive(form.get()));
        const QList<QLineEdit*> fields = form->findChildren<QLineEdit*>("合计");
        QVERIFY(!fields.isEmpty());
        QLineEdit* last = fields.first();
        const auto inSight = [&](QWidget* w) {
            const QRect r(w->mapTo(form.get(), QPoint(0, 0)), w->size());
            return form->rect().contains(r);
        };
        QVERIFY(!inSight(last));
        last->setFocus();
        QVERIFY(inSight(last));
        QVERIFY(Child<QScrollBar>(form.get(), "滚动条")->value() > 0);
        QLineEdit* first = firstField(form.get());
        first->setFocus();
        QVERIFY(inSight(first));
    }
};

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
