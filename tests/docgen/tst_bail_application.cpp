// The bail application from input screen to saved file: the first generator
// on the document engine, with the result screen's printing and saving.
#include "common/Clock.h"
#include "common/ShowMessage.h"
#include "docgen/BailApplicationForm.h"
#include "docgen/DocgenTestSupport.h"
#include "docgen/GeneratorDriver.h"
#include "documents/FileDialog.h"
#include "documents/TemplateDocument.h"
#include "documents/output/DocumentPrinting.h"
#include "frame/Twips.h"
#include "support/ScreenDriver.h"

#include <QFileDialog>
#include <QFrame>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace driver;
using namespace support;

namespace {
// Answers the first visible widget of type T (and name, if given) that shows
// up, polling like OnNextModal but ignoring other modal windows.
template <class T> void WhenShown(const QString& name, std::function<void(T*)> answer)
{
    // Both the timer and the elapsed clock live on the heap because WhenShown returns at once and
    // the polling goes on from the event loop. A caller therefore arms it before the Click that
    // opens the widget.
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    // The lambda captures name and answer by value so they outlive this call; an answer that
    // captures the caller's locals by reference needs those locals alive when it finally runs.
    QObject::connect(timer, &QTimer::timeout, [timer, clock, name, answer] {
        T* found = nullptr;
        // The scan keeps the last match in topLevelWidgets() order and passes over hidden widgets,
        // so a dialog that has already closed is not answered again.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<T*>(w); t && t->isVisible() && (name.isEmpty() || t->objectName() == name))
                found = t;
        // Polling ends on the first match or after 5000 ms. On timeout the answer is never called,
        // and the test then fails on its own later checks, such as a missing file.
        if (found || clock->elapsed() > 5000) {
            timer->stop();
            timer->deleteLater();
            // The clock is deleted directly, but the timer goes through deleteLater because this
            // code runs inside the timer's own timeout signal.
            delete clock;
            if (found)
                answer(found);
        }
    });
    timer->start(10);
}

// Types a file name into the dialog's name field, as a user would.
void typeFileName(QFileDialog* dialog, const QString& name)
{
    // fileNameEdit is the name field of Qt's non-native file dialog; when no such child exists,
    // the name is handed over with selectFile instead.
    if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        edit->setText(name);
    else
        dialog->selectFile(name);
}

// Fills nine fields of the input screen by their object names. The firm name carries &, < and >,
// so the expectations below show that such characters reach the document as typed.
void fillFields(QWidget* form)
{
    Type(form, QStringLiteral("律师事务所"), QStringLiteral("A&B<律师事务所>"));
    Type(form, QStringLiteral("律师姓名"), QStringLiteral("陈立"));
    Type(form, QStringLiteral("通讯地址"), QStringLiteral("北京市东城区示例路1号"));
    Type(form, QStringLiteral("电话"), QStringLiteral("010-12345678"));
    Type(form, QStringLiteral("犯罪嫌疑人姓名"), QStringLiteral("王小明"));
    Type(form, QStringLiteral("涉嫌罪名"), QStringLiteral("盗窃罪"));
    Type(form, QStringLiteral("羁押时间"), QStringLiteral("2012年3月1日"));
    Type(form, QStringLiteral("要求人姓名"), QStringLiteral("王大明"));
    Type(form, QStringLiteral("保证人姓名或保证金额"), QStringLiteral("李四"));
}

// Presses "生成", runs `onResult` on the result screen, closes it.
void withResult(QWidget* form, std::function<void(QWidget*)> onResult)
{
    // opened records that the result screen actually appeared. The callback is registered before
    // the click so it is waiting when the screen comes up, and it ends by pressing 返回按钮 so the
    // screen is closed before the flag is checked.
    bool opened = false;
    OnResultScreen([&](QWidget* result) {
        opened = true;
        onResult(result);
        Click(result, QStringLiteral("返回按钮"));
    });
    Click(form, QStringLiteral("生成按钮"));
    Settle();
    // A failing QVERIFY here returns only from withResult, and one inside onResult returns only
    // from that lambda; the failure is still recorded, but the calling test runs on.
    QVERIFY2(opened, "no result screen");
}

QString viewText(QWidget* result)
{
    // The generated document is read as plain text from the result screen's QTextEdit named 模板, so
    // formatting is never compared.
    return Child<QTextEdit>(result, QStringLiteral("模板"))->toPlainText();
}
} // namespace

class BailApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Fixing today at 2012-04-01 is what makes the date field's default read 2012年04月01日 in
        // the tests below.
        Clock::setToday(QDate(2012, 4, 1));
        SetTemplateFolder(QStringLiteral("/nonexistent")); // the built-in templates
    }
    void cleanup()
    {
        // Every override made by init or by a test is undone here, in this order, before Settle is
        // called.
        Clock::reset();
        SetTemplateFolder(QString());
        SetPrintOutputFile(QString());
        Settle();
    }

    void freshScreenGeneratesTheApplication()
    {
        BailApplicationForm form;
        form.show();
        // The date is zero-padded (04, 01), and the two lists start on their first entries, 本人 and
        // 保证人.
        QCOMPARE(Text(&form, QStringLiteral("致函时间")), QStringLiteral("2012年04月01日"));
        QCOMPARE(Text(&form, QStringLiteral("要求人")), QStringLiteral("本人"));
        QCOMPARE(Text(&form, QStringLiteral("保证方式")), QStringLiteral("保证人"));
        // Sizes are written in twips and passed through Twips before being compared with the
        // widget's width.
        QCOMPARE(Child<QWidget>(&form, QStringLiteral("大图框"))->width(), Twips(7812));
        // The two-line label keeps its text whole.
        QStringList labels;
        for (auto* label : form.findChildren<QLabel*>())
            labels << label->text();
        QVERIFY(labels.contains(QStringLiteral("保证人姓名或保证金额")));
        fillFields(&form);
        withResult(&form, [](QWidget* result) {
            QCOMPARE(result->objectName(), QStringLiteral("BailApplicationResultForm"));
            QCOMPARE(result->windowTitle(), QStringLiteral("生成取保候审申请书结果"));
            QVERIFY(result->isModal());
            // The result screen is modal and has a fixed size of 9324 by 7800 twips.
            QCOMPARE(result->size(), QSize(Twips(9324), Twips(7800)));
            QCOMPARE(Child<QPushButton>(result, QStringLiteral("打印按钮"))->text(), QStringLiteral("打印"));
            QCOMPARE(Child<QPushButton>(result, QStringLiteral("另存为按钮"))->text(), QStringLiteral("另存为"));
            QVERIFY(Child<QLabel>(result, QStringLiteral("主页")));
            QVERIFY(Child<QLabel>(result, QStringLiteral("FooterLine")));
            QCOMPARE(Child<QLabel>(result, QStringLiteral("提示框文字"))->text(),
                     QStringLiteral("正在生成,请耐心等待..."));
            // The 正在生成 hint frame exists with its text, but it is hidden once the document is
            // shown.
            QVERIFY(!Child<QFrame>(result, QStringLiteral("提示框"))->isVisible());

            const QString text = viewText(result);
            // No '{' left means every placeholder in the template was replaced; the full text is
            // printed on failure.
            QVERIFY2(!text.contains(QLatin1Char('{')), qPrintable(text));
            // The suspect's name is filled into two places, so it must appear exactly twice.
            QCOMPARE(text.count(QStringLiteral("王小明")), 2);
            // Each phrase shows how the fields join: the firm name and lawyer name come before 律师,
            // the address and phone share one line, the list entry 本人 comes before the requester's
            // name, and the guarantee method comes before the guarantor.
            for (const char* expected :
                 {"申请人: A&B<律师事务所>陈立律师。", "通讯地址：北京市东城区示例路1号电话：010-12345678",
                  "因涉嫌盗窃罪", "于2012年3月1日被依法逮捕羁押", "应犯罪嫌疑人本人王大明的要求",
                  "本申请采用保证人的保证方式：李四。", "2012年04月01日"})
                QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        });
    }

    // Empty fields leave empty places; the blanks for the number and the
    // addressees stay for the pen.
    void emptyFieldsLeaveEmptyPlaces()
    {
        BailApplicationForm form;
        form.show();
        withResult(&form, [](QWidget* result) {
            const QString text = viewText(result);
            QVERIFY(!text.contains(QLatin1Char('{')));
            // With nothing typed, the firm and lawyer places collapse, leaving only 申请人: 律师。.
            QVERIFY(text.contains(QStringLiteral("申请人: 律师。")));
            QVERIFY(text.contains(QStringLiteral("（      ）字第      号")));
            // The requester list still supplies 本人 even when the requester name is empty.
            QVERIFY(text.contains(QStringLiteral("应犯罪嫌疑人本人的要求")));
        });
    }

    // Closing the result screen reapplies the defaults: both lists, the date.
    void closingTheResultResetsListsAndDate()
    {
        BailApplicationForm form;
        form.show();
        fillFields(&form);
        // Non-default choices and a typed date are used so that the reset afterwards is visible.
        Choose(&form, QStringLiteral("要求人"), QStringLiteral("亲属"));
        Choose(&form, QStringLiteral("保证方式"), QStringLiteral("保证金"));
        Type(&form, QStringLiteral("致函时间"), QStringLiteral("2012年05月05日"));
        withResult(&form, [](QWidget* result) {
            const QString text = viewText(result);
            QVERIFY(text.contains(QStringLiteral("应犯罪嫌疑人亲属王大明的要求")));
            QVERIFY(text.contains(QStringLiteral("本申请采用保证金的保证方式")));
            QVERIFY(text.contains(QStringLiteral("2012年05月05日")));
        });
        // Once withResult has closed the result screen, both lists are back on their defaults and
        // the date is back on today's, while typed fields such as the suspect's name are kept.
        QCOMPARE(Text(&form, QStringLiteral("要求人")), QStringLiteral("本人"));
        QCOMPARE(Text(&form, QStringLiteral("保证方式")), QStringLiteral("保证人"));
        // The requester list still holds three entries after the reset, so refilling it does not
        // duplicate them.
        QCOMPARE(list<QComboBox>(&form, QStringLiteral("要求人"))->count(), 3);
        QCOMPARE(Text(&form, QStringLiteral("致函时间")), QStringLiteral("2012年04月01日"));
        QCOMPARE(Text(&form, QStringLiteral("犯罪嫌疑人姓名")), QStringLiteral("王小明"));
    }

    // Every opening starts from the unfilled template: edits made in one
    // result screen do not come back.
    void reopeningStartsFromTheTemplate()
    {
        BailApplicationForm form;
        form.show();
        fillFields(&form); // nothing to ask about before 生成
        MessageCapture capture;
        capture.answerNext(QStringLiteral("放弃")); // the edit is not saved
        withResult(&form, [](QWidget* result) {
            // append adds the text as a new paragraph at the end of the view; withResult then
            // closes this first result screen.
            Child<QTextEdit>(result, QStringLiteral("模板"))->append(QStringLiteral("手工补充的一段"));
        });
        // A second generation from the same form must show the freshly filled template without
        // that paragraph.
        withResult(&form,
                   [](QWidget* result) { QVERIFY(!viewText(result).contains(QStringLiteral("手工补充的一段"))); });
    }

    // "另存为": the format follows the extension; what the user added in the
    // view is saved too; independent readers find the text.
    void savesWhatTheViewShows_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::newRow(".docx") << QStringLiteral("申请书.docx");
        QTest::newRow(".doc") << QStringLiteral("申请书.doc");
        QTest::newRow(".pdf") << QStringLiteral("申请书.pdf");
    }
    void savesWhatTheViewShows()
    {
        QFETCH(QString, fileName);
        // The temporary folder and everything saved in it are removed when the test ends.
        QTemporaryDir folder;
        const QString path = folder.filePath(fileName);
        MessageCapture messages;
        BailApplicationForm form;
        form.show();
        fillFields(&form);
        withResult(&form, [&](QWidget* result) {
            auto* view = Child<QTextEdit>(result, QStringLiteral("模板"));
            // The cursor goes to the end first so the added line lands after the document, and the
            // save must carry it.
            view->moveCursor(QTextCursor::End);
            view->insertPlainText(QStringLiteral("附：律师执业证复印件"));
            // The file name is set before the click so that the save takes this path.
            SetNextFileName(path);
            Click(result, QStringLiteral("另存为按钮"));
        });
        // An empty message list means the save neither failed nor asked anything.
        QCOMPARE(messages.messages(), QStringList());
        QVERIFY(QFileInfo::exists(path));

        // Each format gets its own outside reader. A .docx is read only when python-docx is
        // available, and the PDF and LibreOffice readers may yield no value.
        std::optional<QString> text;
        if (fileName.endsWith(QLatin1String(".docx")))
            text = HasPythonDocx() ? std::optional(PythonParagraphs(path).join(QLatin1Char('\n'))) : std::nullopt;
        else if (fileName.endsWith(QLatin1String(".pdf")))
            text = PdfText(path);
        else
            text = LibreOfficeText(path);
        // Without a reader, the row only checks that the file begins with the RTF header, and it
        // is then skipped.
        if (!text) {
            QVERIFY(ReadBytes(path).startsWith("{\\rtf1"));
            QSKIP("no independent reader for this format is installed");
        }
        // Both sides go through Squeezed, so the text must match after the same normalisation
        // whatever layout the reader returns.
        for (const char* expected :
             {"取保候审申请书", "为犯罪嫌疑人王小明申请取保候审。", "申请人: A&B<律师事务所>陈立律师。",
              "本申请采用保证人的保证方式：李四。", "附：律师执业证复印件"})
            QVERIFY2(Squeezed(*text).contains(Squeezed(QString::fromUtf8(expected))), expected);
    }

    // The real dialog, answered as a user would: .docx offered first, a name
    // typed without an extension gets ".docx"; cancelling saves nothing and
    // says nothing.
    void fileDialogAddsDocxAndCancelsQuietly()
    {
        QSettings().remove(QStringLiteral("保存文件")); // as at the first save
        QTemporaryDir folder;
        MessageCapture messages;
        messages.answerNext(QStringLiteral("仍要生成")); // the fields left empty
        BailApplicationForm form;
        form.show();
        withResult(&form, [&](QWidget* result) {
            // The poller is armed before the first click. It checks the title, the four filters in
            // order, that .docx is preselected and that docx is the default suffix.
            WhenShown<QFileDialog>(QStringLiteral("FileDialog"), [&](QFileDialog* dialog) {
                QCOMPARE(dialog->windowTitle(), QStringLiteral("保存文件"));
                QCOMPARE(dialog->nameFilters(),
                         QStringList({QStringLiteral("Word文档(*.docx)"), QStringLiteral("Word文件(*.doc)"),
                                      QStringLiteral("PDF文件(*.pdf)"), QStringLiteral("所有文件(*.*)")}));
                QCOMPARE(dialog->selectedNameFilter(), QStringLiteral("Word文档(*.docx)"));
                QCOMPARE(dialog->defaultSuffix(), QStringLiteral("docx"));
                // The name is typed without an extension, so the saved file must pick up .docx
                // from the default suffix.
                typeFileName(dialog, folder.filePath(QStringLiteral("无扩展名")));
                // QFileDialog's accept is protected, so it is called through QDialog; the virtual
                // call still reaches the file dialog's own accept.
                static_cast<QDialog*>(dialog)->accept();
            });
            Click(result, QStringLiteral("另存为按钮"));
            // This second poller is armed only after the first save returns, so it cannot answer
            // the first dialog; it cancels.
            WhenShown<QFileDialog>(QStringLiteral("FileDialog"), [](QFileDialog* dialog) { dialog->reject(); });
            Click(result, QStringLiteral("另存为按钮"));
        });
        // A .docx is a zip archive, so the saved file starts with PK.
        QVERIFY(ReadBytes(folder.filePath(QStringLiteral("无扩展名.docx"))).startsWith("PK"));
        // Exactly one file in the folder shows that the cancelled save wrote nothing.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("无扩展名.docx")});
        QCOMPARE(messages.messages().filter(QStringLiteral("保存")), QStringList());
        // The setting is removed again so later tests also start without a remembered save
        // setting.
        QSettings().remove(QStringLiteral("保存文件"));
    }

    // The real dialog takes the name whichever way it is given: handed over
    // with selectFile() by a program, typed into the name field, or typed
    // while the dialog itself has the keyboard. Its buttons speak Chinese.
    void fileDialogTakesTheNameHoweverGiven_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("chosen by a program") << QStringLiteral("selectFile");
        QTest::newRow("typed into the name field") << QStringLiteral("name field");
        QTest::newRow("typed at the dialog") << QStringLiteral("dialog");
    }
    void fileDialogTakesTheNameHoweverGiven()
    {
        QFETCH(QString, how);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("申请书.docx"));
        // Button texts are gathered inside the dialog and compared after it has closed.
        QStringList buttons;
        BailApplicationForm form;
        form.show();
        fillFields(&form); // nothing left empty: no question before the result screen
        withResult(&form, [&](QWidget* result) {
            WhenShown<QFileDialog>(QStringLiteral("FileDialog"), [&](QFileDialog* dialog) {
                for (auto* button : dialog->findChildren<QPushButton*>())
                    buttons << button->text();
                // A dialog that ignored the name would stay open: close it
                // then, so that the missing file fails the test.
                QTimer::singleShot(1000, dialog, [dialog] { dialog->reject(); });
                // For the selectFile row, the name is set and the accept slot is invoked by name,
                // with no typing.
                if (how == QLatin1String("selectFile")) {
                    dialog->selectFile(path);
                    QMetaObject::invokeMethod(dialog, "accept");
                    return;
                }
                // The dialog offers a name of its own: the user types over it.
                if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    name->clear();
                // In the dialog row, keys go to the dialog, which must pass them on to its name
                // field; otherwise they go straight to the name field.
                QWidget* target = how == QLatin1String("dialog")
                                      ? static_cast<QWidget*>(dialog)
                                      : dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                // ASCII characters are sent as real key presses. The Chinese ones have no key
                // code, so they go as Key_unknown events that carry only their text.
                for (const QChar c : path) {
                    if (c.unicode() < 128)
                        QTest::keyClick(target, c.toLatin1());
                    else
                        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
                }
                // Return is what accepts the dialog in the two typed rows.
                QTest::keyClick(target, Qt::Key_Return);
            });
            Click(result, QStringLiteral("另存为按钮"));
        });
        // The list is sorted so the comparison ignores the order of the buttons in the dialog.
        buttons.sort();
        QCOMPARE(buttons, QStringList({QStringLiteral("保存"), QStringLiteral("取消")}));
        // The row name is printed on failure; the content check below runs only when python-docx
        // is installed.
        QVERIFY2(ReadBytes(path).startsWith("PK"), qPrintable(how));
        if (HasPythonDocx())
            QVERIFY(PythonParagraphs(path).contains(QStringLiteral("为犯罪嫌疑人王小明申请取保候审。")));
    }

    // Replacing a file is asked first; "否" keeps it and the dialog open.
    void replacingAFileIsAskedFirst()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("已有.docx"));
        {
            // The file exists with known bytes before the save, so a kept file and a replaced one
            // can be told apart.
            QFile existing(path);
            QVERIFY(existing.open(QIODevice::WriteOnly));
            existing.write("old contents");
        }
        QStringList asked;
        BailApplicationForm form;
        form.show();
        withResult(&form, [&](QWidget* result) {
            // Two saves go to the same name: the first answers the replace question with No, the
            // second with Yes.
            for (const bool replace : {false, true}) {
                // replace is captured by value because the loop variable changes before the
                // pollers fire. The question poller is armed from inside the dialog answer, before
                // accept, so it is already polling when the question appears.
                WhenShown<QFileDialog>(QStringLiteral("FileDialog"), [&, replace](QFileDialog* dialog) {
                    WhenShown<QMessageBox>(QStringLiteral("ReplaceQuestion"),
                                           [&, replace, dialog](QMessageBox* question) {
                                               asked << question->text();
                                               question->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
                                               // After No, the file dialog stays open for another
                                               // name, so a reject is queued on it to end this
                                               // save.
                                               if (!replace) // still open for another name: give up
                                                   QTimer::singleShot(0, dialog, &QDialog::reject);
                                           });
                    typeFileName(dialog, path);
                    static_cast<QDialog*>(dialog)->accept();
                });
                Click(result, QStringLiteral("另存为按钮"));
                // After the No round, the old bytes are untouched.
                if (!replace)
                    QCOMPARE(ReadBytes(path), QByteArray("old contents"));
            }
        });
        // There must be exactly two questions, one per save. The first names the file in quotes,
        // and the Yes round leaves a .docx (starting with PK) in place of the old file.
        QCOMPARE(asked.size(), 2);
        QVERIFY(asked.first().contains(QStringLiteral("“已有.docx”已经存在")));
        QVERIFY(ReadBytes(path).startsWith("PK"));
    }

    void failedSaveSaysWhy()
    {
        MessageCapture messages;
        BailApplicationForm form;
        form.show();
        fillFields(&form); // nothing left empty: no question before the result screen
        withResult(&form, [](QWidget* result) {
            // The folder does not exist, so the save cannot succeed.
            SetNextFileName(QStringLiteral("/nonexistent/folder/申请书.docx"));
            Click(result, QStringLiteral("另存为按钮"));
            QVERIFY(result->isVisible()); // the document is still there
        });
        // There must be exactly one message, and it must say both that the file was not saved and
        // that something does not exist; the full text is printed on failure.
        QCOMPARE(messages.messages().size(), 1);
        QVERIFY2(messages.last().contains(QStringLiteral("文件未能保存")) &&
                     messages.last().contains(QStringLiteral("不存在")),
                 qPrintable(messages.last()));
    }

    void printsAllPagesOrSaysThereIsNoPrinter()
    {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("打印.pdf"));
        MessageCapture messages;
        BailApplicationForm form;
        form.show();
        fillFields(&form); // nothing left empty: no question before the result screen
        fillFields(&form);
        withResult(&form, [&](QWidget* result) {
            // Output goes to a PDF file for the first print and is then turned off. Only when no
            // printer is installed is the button pressed a second time, and that press must bring
            // the no-printer message.
            SetPrintOutputFile(pdf);
            Click(result, QStringLiteral("打印按钮"));
            SetPrintOutputFile(QString());
            if (QPrinterInfo::availablePrinters().isEmpty())
                Click(result, QStringLiteral("打印按钮"));
        });
        // The PDF must exist in any case; its text is checked only when a PDF reader gave a value.
        const auto text = PdfText(pdf);
        QVERIFY(QFileInfo::exists(pdf));
        if (text)
            QVERIFY(Squeezed(*text).contains(Squeezed(QStringLiteral("为犯罪嫌疑人王小明申请取保候审。"))));
        // With printers installed the second press never happens, so the message count is checked
        // only when there are no printers.
        if (QPrinterInfo::availablePrinters().isEmpty()) {
            QCOMPARE(messages.messages().size(), 1);
            QVERIFY(messages.last().contains(QStringLiteral("没有找到可用的打印机")));
        }
    }

    // A broken template is named in a message; the input screen keeps
    // everything typed.
    void brokenTemplateIsReportedAndNothingIsLost()
    {
        QTemporaryDir folder;
        {
            // The file has the template's name; it starts with the zip signature and is unreadable
            // after it.
            QFile broken(folder.filePath(QStringLiteral("取保候审申请书.docx")));
            QVERIFY(broken.open(QIODevice::WriteOnly));
            broken.write("PK\x03\x04 damaged");
        }
        // The folder is set before 生成 so the generator looks for its template there.
        SetTemplateFolder(folder.path());
        MessageCapture messages;
        BailApplicationForm form;
        form.show();
        fillFields(&form);
        Click(&form, QStringLiteral("生成按钮")); // the result screen closes by itself
        Settle();
        // There is one message, naming the template in Chinese quotes. No result screen remains,
        // and the typed fields are unchanged.
        QCOMPARE(messages.messages().size(), 1);
        QVERIFY2(messages.last().contains(QStringLiteral("模板“取保候审申请书”")), qPrintable(messages.last()));
        QVERIFY(!FindScreen(QStringLiteral("BailApplicationResultForm")));
        QCOMPARE(Text(&form, QStringLiteral("犯罪嫌疑人姓名")), QStringLiteral("王小明"));
        QCOMPARE(Text(&form, QStringLiteral("保证人姓名或保证金额")), QStringLiteral("李四"));
    }

private:
    // Forwards to Child<T>; here it only reads the requester list by name.
    template <class T> static T* list(QWidget* form, const QString& name) { return Child<T>(form, name); }
};

// QTEST_MAIN supplies main, and the moc include is needed because this Q_OBJECT class is declared
// in the .cpp.
QTEST_MAIN(BailApplicationTest)
#include "tst_bail_application.moc"
