// The screen registry: a screen registered with one entry appears on the home
// screen and opens; every registered screen runs its handlers (activation,
// compute, print, clear, generate) with the control names it asks for, which
// the checking build (QUILLMERE_CHECKED) turns into a stop when one is wrong.
#include "common/ShowMessage.h"
#include "frame/ToolForm.h"
#include "shell/HomeForm.h"
#include "shell/Navigator.h"
#include "shell/ScreenRegistry.h"
#include "support/ScreenDriver.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace driver;

namespace {
// A screen that exists only in this test.
class TrialForm : public ToolForm {
    Q_OBJECT
public:
    TrialForm() : ToolForm(QStringLiteral("TrialForm"))
    {
        addControls({
            {Ctl::Label, "", "金额", 240, 1020, 1080, 300},
            {Ctl::Field, "金额", "", 1500, 1020, 2400, 300},
            {Ctl::Field, "结果", "", 6060, 1020, 2400, 300},
        });
    }

protected:
    void compute() override { setText(QStringLiteral("结果"), text(QStringLiteral("金额"))); }
};

const ScreenEntry kTrialEntry{
    {"TrialForm", "试用工具", 4000, true, false}, "试用工具按钮", "试用工具", "试 用", []() -> QWidget* {
        return new TrialForm;
    }};

void CloseEveryScreen()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (ScreenRegistry::Find(window->objectName()) || qobject_cast<HomeForm*>(window))
            window->deleteLater();
    Settle();
}
} // namespace

class RegistryTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        ScreenRegistry::Remove(QStringLiteral("TrialForm"));
        if (HomeForm* home = Navigator::LoadedHome())
            Navigator::ForgetHome(home);
        CloseEveryScreen();
    }

    void aScreenRegisteredByOneEntryAppearsOnTheHomeScreenAndOpens()
    {
        ScreenRegistry::Add(kTrialEntry);
        auto* home = new HomeForm;
        home->setAttribute(Qt::WA_DeleteOnClose);
        home->show();
        auto* button = Child<QPushButton>(home, QStringLiteral("试用工具按钮"));
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("试用工具"));
        // It stands below the fixed boxes, inside the scrolling panel.
        QVERIFY(button->y() + button->height() <= home->panel()->height());
        button->click();
        Settle();
        QWidget* screen = FindScreen(QStringLiteral("TrialForm"));
        QVERIFY(screen);
        QCOMPARE(screen->windowTitle(), QStringLiteral("试用工具"));
        Type(screen, QStringLiteral("金额"), QStringLiteral("42"));
        Click(screen, QStringLiteral("计算按钮"));
        QCOMPARE(Text(screen, QStringLiteral("结果")), QStringLiteral("42"));
        Click(screen, QStringLiteral("返回按钮"));
        Settle();
        QVERIFY(Navigator::LoadedHome() && Navigator::LoadedHome()->isVisible());
    }

    void everyScreenRunsItsHandlers_data()
    {
        QTest::addColumn<QString>("screen");
        for (const ScreenEntry& entry : ScreenRegistry::Entries())
            if (entry.info.panelHeight > 0) // framed screens (the placeholder has no frame)
                QTest::newRow(entry.info.className) << QString::fromUtf8(entry.info.className);
    }
    void everyScreenRunsItsHandlers()
    {
        QFETCH(QString, screen);
        MessageCapture messages;
        QPointer<QWidget> form = Navigator::OpenTool(screen);
        QVERIFY(form);
        auto* tool = qobject_cast<ToolForm*>(form.data());
        QVERIFY(tool);
        for (QLineEdit* field : tool->panel()->findChildren<QLineEdit*>())
            if (!field->isReadOnly() && field->isEnabled() && field->text().isEmpty())
                field->setText(QStringLiteral("1"));
        tool->activate();
        if (tool->screenInfo().calculator) {
            Click(tool, QStringLiteral("计算按钮"));
            PrintText(tool);
            Settle();
            QVERIFY(form);
            Click(tool, QStringLiteral("清空按钮"));
            Settle();
            QVERIFY(!form);
            QVERIFY(FindScreen(screen));
        } else {
            // A generator shows its result screen, which is closed again.
            // Fields it leaves empty (a block, a date) are asked about first.
            messages.answerNext(QStringLiteral("仍要生成"));
            OnNextModal([](QWidget* modal) { modal->close(); });
            Click(tool, QStringLiteral("生成按钮"));
            Settle();
            QVERIFY(form);
        }
    }
};

QTEST_MAIN(RegistryTest)
#include "tst_registry.moc"
