// What reaches paper matches the screen: a result read in part, computed
// from other inputs or from zeros for missing standards is named before
// printing and on the page; a sound result prints as it always has.
#include "common/Clock.h"
#include "common/ShowMessage.h"
#include "support/ScreenDriver.h"
#include "support/StandardsFolders.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

using namespace driver;

namespace {
const QString kSum = QStringLiteral("标的额");
const QString kPrinted = QStringLiteral("标的额:%1\r\n受理费:%2\r\n受理费减半:%3");

// Presses "打印" with the question answered by "仍要打印"; returns what the
// print screen showed.
QString PrintAnyway(QWidget* screen, MessageCapture& capture)
{
    capture.answerNext(QStringLiteral("仍要打印"));
    return PrintText(screen);
}

// Notes when a print screen is shown.
struct ShowSpy : QObject {
    ShowSpy() { qApp->installEventFilter(this); }
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show && object->objectName() == QStringLiteral("PrintPreviewForm"))
            printScreenShown = true;
        return false;
    }
    bool printScreenShown = false;
};

// Presses "打印" with the question answered by `answer` (or its default),
// where no print screen is to open; true when none did.
bool PrintsNothing(QWidget* screen, MessageCapture& capture, const QString& answer = QString())
{
    if (!answer.isEmpty())
        capture.answerNext(answer);
    ShowSpy spy;
    // A print screen that opens anyway is closed again, so the test goes on.
    QTimer::singleShot(200, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    Click(screen, QStringLiteral("打印按钮"));
    Settle();
    return !spy.printScreenShown;
}
} // namespace

class PrintFlagsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Clock::setToday(QDate(2026, 6, 1)); }
    void cleanupTestCase() { Clock::reset(); }

    void soundResultPrintsWithoutAsking()
    {
        MessageCapture capture;
        auto form = OpenScreen(QStringLiteral("AcceptanceFeeForm"));
        Type(form.get(), kSum, QStringLiteral("1000000"));
        Click(form.get(), QStringLiteral("计算按钮"));
        const QString fee = Text(form.get(), QStringLiteral("受理费"));
        QVERIFY(!fee.isEmpty());
        QCOMPARE(PrintText(form.get()), kPrinted.arg("1000000", fee, Text(form.get(), QStringLiteral("受理费减半"))));
        QCOMPARE(capture.messages(), QStringList());
    }

    void partialReadAsksAndNotesThePage()
    {
        MessageCapture capture;
        auto form = OpenScreen(QStringLiteral("AcceptanceFeeForm"));
        Type(form.get(), kSum, QStringLiteral("1,000,000"));
        Click(form.get(), QStringLiteral("计算按钮"));
        const QString fee = Text(form.get(), QStringLiteral("受理费"));
        const QString half = Text(form.get(), QStringLiteral("受理费减半"));

        // "返回修改" prints nothing.
        QVERIFY(PrintsNothing(form.get(), capture, QStringLiteral("返回修改")));
        QCOMPARE(capture.last(), QStringLiteral("标的额只读取了“1”。仍要打印吗？"));

        // The default is "返回修改" too.
        capture.clear();
        QVERIFY(PrintsNothing(form.get(), capture));
        QCOMPARE(capture.messages().size(), 1);

        capture.clear();
        QCOMPARE(PrintAnyway(form.get(), capture),
                 kPrinted.arg("1,000,000", fee, half) + QStringLiteral("\r\n注：标的额只读取了“1”。"));
        QCOMPARE(Text(form.get(), kSum), QStringLiteral("1,000,000"));
    }

    void staleResultAsks()
    {
        MessageCapture capture;
        auto form = OpenScreen(QStringLiteral("AcceptanceFeeForm"));
        Type(form.get(), kSum, QStringLiteral("1000000"));
        Click(form.get(), QStringLiteral("计算按钮"));
        Type(form.get(), kSum, QStringLiteral("2000000"));
        const QString printed = PrintAnyway(form.get(), capture);
        QCOMPARE(capture.last(), QStringLiteral("结果与当前输入不符。仍要打印吗？"));
        QVERIFY2(printed.endsWith(QStringLiteral("\r\n注：结果与当前输入不符。")), qPrintable(printed));
    }

    // A year without standards computed with "继续计算" (the default) is
    // marked until a computation with the figures, and printing asks.
    void missingStandardsAreMarkedAndNamed()
    {
        standards::TestFolders folders;
        MessageCapture capture;
        auto form = OpenScreen(QStringLiteral("UrbanDisabilityCompForm"));
        Choose(form.get(), QStringLiteral("事故发生日年"), QStringLiteral("2024"));
        Choose(form.get(), QStringLiteral("伤残等级"), QStringLiteral("五"));
        Click(form.get(), QStringLiteral("计算按钮"));
        QCOMPARE(capture.messages().value(0), QStringLiteral("请升级"));
        auto* mark = Child<QLabel>(form.get(), QStringLiteral("缺少标准提示"));
        QVERIFY(mark && mark->isVisible());
        QCOMPARE(mark->text(), QStringLiteral("缺少2024年赔偿标准，相关项目按0计算"));

        capture.clear();
        const QString printed = PrintAnyway(form.get(), capture);
        QCOMPARE(capture.last(), QStringLiteral("2024年赔偿标准未录入，按0计算。仍要打印吗？"));
        QVERIFY2(printed.endsWith(QStringLiteral("\r\n注：2024年赔偿标准未录入，按0计算。")), qPrintable(printed));
        QCOMPARE(Text(form.get(), QStringLiteral("事故发生日年")), QStringLiteral("2024"));

        // A year with figures: the mark goes.
        Choose(form.get(), QStringLiteral("事故发生日年"), QStringLiteral("2011"));
        capture.clear();
        Click(form.get(), QStringLiteral("计算按钮"));
        QCOMPARE(capture.messages(), QStringList());
        QVERIFY(!mark->isVisible());
    }
};

QTEST_MAIN(PrintFlagsTest)
#include "tst_print_flags.moc"
