// What the frame does for every tool screen: the activation step, reporting
// a stopped calculation, and the print screen.
#include "common/CalculationStopped.h"
#include "common/Numbers.h"
#include "common/PrintText.h"
#include "common/ShowMessage.h"
#include "frame/PrintPreviewForm.h"
#include "frame/ToolForm.h"
#include "support/ScreenDriver.h"

#include <QLabel>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace driver;

namespace {
// A small calculator on the frame: one input, two results, the second of
// which stops the calculation when the input is zero.
class SampleForm : public ToolForm {
public:
    // A calculator assembled only for these tests: it counts its activations, and its compute
    // writes one result before a division that can stop the calculation.
    SampleForm() : ToolForm(QStringLiteral("AcceptanceFeeForm"))
    {
        // The checks expect Tab to go from 输入 to 结果 and from 倒数 to the calculate button.
        addControls({
            {Ctl::Field, "输入", "", 240, 960, 1800, 270},
            {Ctl::Field, "结果", "", 4680, 960, 1800, 270},
            {Ctl::Field, "倒数", "", 4680, 1440, 1800, 270},
        });
    }
    // Public so that the tests can read how many times onActivate ran.
    int activations = 0;

protected:
    void onActivate() override { ++activations; }
    // For input 4, 结果 becomes 8 and 倒数 becomes 0.25; for input 0, 结果 is written first and Divide,
    // named after the field 输入, then stops the calculation, so 倒数 keeps its old text.
    void compute() override
    {
        const double value = ValOf(text("输入"));
        setText("结果", NumText(value * 2));
        setText("倒数", NumText(Divide(1, value, "输入")));
    }
    // Only the input and the first result are printed, so for input 21 the print text is
    // "输入:21\r\n结果:42".
    QStringList printLines() const override { return {"输入:" + text("输入"), "结果:" + text("结果")}; }
};

QString pdfText(const QString& path)
{
    QProcess process;
    process.start("pdftotext", {"-layout", path, "-"});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}
} // namespace

class FrameTest : public QObject {
    Q_OBJECT
private slots:
    void activationRunsOnShowAndAfterPrinting();
    void tabVisitsFieldsBeforeButtons();
    void stoppedCalculationIsReported();
    void overflowIsReportedNotWritten();
    void messageBoxIsCaptionedWithTheProductName();
    void composePrintText();
    void printScreenShowsComposedText();
    void printedPageHasTextButNoButtons();
    void printLabelHoldsTwelveLinesAndWrapsLongOnes();
    void printLabelShowsMarkupAsTyped();
    void printingWithoutPrinterSaysSo();
};

// The count is 1 after show; activateWindow adds nothing, and a round trip through the print
// screen adds one, giving 2.
void FrameTest::activationRunsOnShowAndAfterPrinting()
{
    SampleForm form;
    QCOMPARE(form.activations, 0);
    form.show();
    QCOMPARE(form.activations, 1);
    form.activateWindow(); // coming back to the window is not an activation
    QApplication::processEvents();
    QCOMPARE(form.activations, 1);
    PrintText(&form);
    QCOMPARE(form.activations, 2);
    form.hide();
}

void FrameTest::tabVisitsFieldsBeforeButtons()
{
    SampleForm form;
    form.show();
    QCOMPARE(form.field("输入")->nextInFocusChain(), form.field("结果"));
    QCOMPARE(form.field("倒数")->nextInFocusChain(), form.control("计算按钮"));
    form.hide();
}

void FrameTest::stoppedCalculationIsReported()
{
    MessageCapture messages;
    SampleForm form;
    form.show();
    Type(&form, "输入", "4");
    Click(&form, "计算按钮");
    QCOMPARE(Text(&form, "倒数"), QStringLiteral("0.25"));
    QVERIFY(messages.messages().isEmpty());

    Type(&form, "输入", "0");
    Click(&form, "计算按钮");
    // The calculation stops only after 结果 has already been written, so 结果 is updated while 倒数 is
    // not.
    QCOMPARE(Text(&form, "结果"), QStringLiteral("0"));    // written before the stop
    QCOMPARE(Text(&form, "倒数"), QStringLiteral("0.25")); // keeps its old text
    QCOMPARE(messages.messages().size(), 1);
    QVERIFY(messages.last().startsWith(QStringLiteral("计算中止：")));
    QVERIFY(messages.last().contains(QStringLiteral("输入")));
    form.hide();
}

void FrameTest::overflowIsReportedNotWritten()
{
    MessageCapture messages;
    SampleForm form;
    form.show();
    // Twice 1E308 overflows a double to infinity; the frame reports this with one message and
    // leaves the result empty.
    Type(&form, "输入", "1E308");
    Click(&form, "计算按钮");
    QCOMPARE(Text(&form, "结果"), QString()); // never "inf"
    QCOMPARE(messages.messages().size(), 1);
    form.hide();
}

void FrameTest::messageBoxIsCaptionedWithTheProductName()
{
    QString caption, text;
    OnNextModal([&](QWidget* box) {
        caption = box->windowTitle();
        if (auto* message = qobject_cast<QMessageBox*>(box)) {
            text = message->text();
            message->accept();
        }
    });
    ShowMessage(QStringLiteral("请选择受害人生日."));
    // The caption must equal the fixed product name, whatever the message text is.
    QCOMPARE(caption, QStringLiteral("Quillmere"));
    QCOMPARE(text, QStringLiteral("请选择受害人生日."));
}

void FrameTest::composePrintText()
{
    // Lines are joined with "\r\n" and no separator follows the last one; a single line comes back
    // unchanged.
    QCOMPARE(ComposePrintText({"标的额:10000", "受理费:50", "受理费减半:25"}),
             QStringLiteral("标的额:10000\r\n受理费:50\r\n受理费减半:25"));
    QCOMPARE(ComposePrintText({"标的额:"}), QStringLiteral("标的额:"));
}

void FrameTest::printScreenShowsComposedText()
{
    SampleForm form;
    form.show();
    Type(&form, "输入", "21");
    Click(&form, "计算按钮");
    QString caption;
    bool modal = false;
    OnNextModal([&](QWidget* preview) {
        caption = preview->windowTitle();
        modal = preview->isModal() && preview->objectName() == "PrintPreviewForm";
        preview->close(); // the close box does what "返回" does
    });
    Click(&form, "打印按钮");
    QVERIFY(modal);
    QCOMPARE(caption, QStringLiteral("打印"));
    // PrintText returns the composed text that the print screen would show.
    QCOMPARE(PrintText(&form), QStringLiteral("输入:21\r\n结果:42"));
    form.hide();
}

void FrameTest::printedPageHasTextButNoButtons()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("page.pdf");
    // The printing goes to a PDF in the temporary folder, and the static setting is cleared
    // straight after the click.
    PrintPreviewForm::SetOutputFile(pdf);
    PrintPreviewForm preview;
    preview.setContent("标的额:123456\r\n受理费:2769.12");
    preview.show();
    Click(&preview, "打印按钮");
    PrintPreviewForm::SetOutputFile(QString());
    // The buttons remain on the screen after printing, yet their captions must not appear in the
    // page text checked below.
    QVERIFY(Child<QPushButton>(&preview, "打印按钮")->isVisible());
    QVERIFY(Child<QPushButton>(&preview, "返回按钮")->isVisible());

    const QString text = pdfText(pdf);
    QVERIFY2(text.contains("123456") && text.contains("2769.12"), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("受理费")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("返回")) && !text.contains(QStringLiteral("打印")), qPrintable(text));
}

void FrameTest::printLabelHoldsTwelveLinesAndWrapsLongOnes()
{
    PrintPreviewForm preview;
    auto* label = Child<QLabel>(&preview, "打印内容");
    QStringList twelve;
    for (int i = 1; i <= 12; ++i)
        twelve << QStringLiteral("第%1项赔偿金:123456.78").arg(i);
    preview.setContent(ComposePrintText(twelve));
    // Twelve long lines must fit: the height needed at the label's current width may not exceed
    // its height.
    QVERIFY(label->heightForWidth(label->width()) <= label->height());

    preview.setContent(QStringLiteral("标的额:1"));
    const int oneLine = label->heightForWidth(label->width());
    preview.setContent(QStringLiteral("说明:") + QString(80, QChar(u'赔')));
    // Eighty characters cannot fit on one line, so the needed height grows beyond the one-line
    // height.
    QVERIFY(label->heightForWidth(label->width()) > oneLine); // wrapped, not cut off at the right
}

void FrameTest::printLabelShowsMarkupAsTyped()
{
    // A field may hold anything the user typed; the print screen shows it
    // character for character.
    PrintPreviewForm preview;
    preview.setContent(QStringLiteral("当事人:<b>张三</b>"));
    auto* label = Child<QLabel>(&preview, "打印内容");
    QCOMPARE(label->text(), QStringLiteral("当事人:<b>张三</b>"));
    // Plain text format is what keeps the tags from being rendered as markup.
    QCOMPARE(label->textFormat(), Qt::PlainText);
}

void FrameTest::printingWithoutPrinterSaysSo()
{
    // Without a printer the test expects exactly one message mentioning the printer, and the print
    // screen stays open with both of its buttons visible.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("this machine has a printer");
    MessageCapture messages;
    PrintPreviewForm preview;
    preview.setContent(QStringLiteral("标的额:1"));
    preview.show();
    Click(&preview, "打印按钮");
    QCOMPARE(messages.messages().size(), 1);
    QVERIFY(messages.last().contains(QStringLiteral("打印机")));
    QVERIFY(Child<QPushButton>(&preview, "打印按钮")->isVisible());
    QVERIFY(Child<QPushButton>(&preview, "返回按钮")->isVisible());
    QVERIFY(preview.isVisible());
}

QTEST_MAIN(FrameTest)
#include "tst_frame.moc"
