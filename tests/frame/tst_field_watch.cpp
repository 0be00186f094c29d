// No silent misreads and no stale results: fields read only in part are
// marked and named under the results; results that no longer match the
// inputs say so, on the screen and on the print screen, never on paper.
#include "common/ShowMessage.h"
#include "frame/PrintPreviewForm.h"
#include "frame/ToolForm.h"
#include "shell/Navigator.h"
#include "support/ScreenDriver.h"

#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace driver;

namespace {
// Reads the "fieldMark" dynamic property; a field without it gives an empty QVariant and so an
// empty string, which is what the checks use for "unmarked".
QString mark(QWidget* screen, const QString& field)
{
    return Child<QWidget>(screen, field)->property("fieldMark").toString();
}
// The tooltip carries the explanation of a mark, for example which characters were left unread.
QString tip(QWidget* screen, const QString& field)
{
    return Child<QWidget>(screen, field)->toolTip();
}
// A note line's text when it is shown, else empty.
QString note(QWidget* screen, const QString& line)
{
    // Child may return null; a missing label and a hidden one both give an empty string, and
    // isVisibleTo measures visibility relative to the screen, so the check also holds for a screen
    // that is not itself shown.
    auto* label = Child<QLabel>(screen, line);
    return label && label->isVisibleTo(screen) ? label->text() : QString();
}
void compute(QWidget* screen)
{
    // Clicks the calculate button by its object name.
    Click(screen, "计算按钮");
}

QString pdfText(const QString& path)
{
    // Runs the external converter with layout kept, writing the text to standard output ("-"), and
    // waits up to 30 seconds; if it cannot start or does not finish, the output is empty and the
    // caller's contains check fails.
    QProcess process;
    process.start("pdftotext", {"-layout", path, "-"});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}
} // namespace

class FieldWatchTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test function, so screens opened through the Navigator do not carry over
    // into the next test.
    void cleanup()
    {
        Navigator::UnloadHome();
        Settle();
    }

    void fieldReadInPartIsMarked_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("fee");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("tip");
        // The separator ends the reading: only "1" is read, the fee is the one for 1, and the
        // tooltip names ",000,000" as the unread rest.
        QTest::newRow("thousands separators") << "1,000,000"
                                              << "50"
                                              << "readInPart"
                                              << "只读取了“1”，其余字符“,000,000”未计入";
        QTest::newRow("plain amount") << "1000000"
                                      << "13800"
                                      << ""
                                      << "";
        // Blanks around the digits are read without a mark and give the same fee as the plain
        // amount.
        QTest::newRow("blanks around") << "  1000000 "
                                       << "13800"
                                       << ""
                                       << "";
        QTest::newRow("unit after the amount") << "800元"
                                               << "50"
                                               << "readInPart"
                                               << "按“800”计算，单位“元”不必输入";
        QTest::newRow("full-width digits") << "１２３４５６"
                                           << "13800" // the fee of the earlier 1000000 stays: 0 is no bracket
                                           << "readInPart"
                                           << "全角数字未计入，请切换到半角输入";
        QTest::newRow("full-width minus") << "－５"
                                          << "13800"
                                          << "readInPart"
                                          << "全角数字未计入，请切换到半角输入";
        // With no digits the field reads as 0, so, as in the full-width rows, the fee from the
        // earlier 1000000 stays.
        QTest::newRow("letters") << "abc"
                                 << "13800"
                                 << "readInPart"
                                 << "没有读到数字，“abc”未计入，按0计算";
    }
    // Every row first computes 1000000, so a row whose text reads as 0 keeps that earlier fee
    // instead of an empty one.
    void fieldReadInPartIsMarked()
    {
        QFETCH(QString, typed);
        QFETCH(QString, fee);
        QFETCH(QString, mark);
        QFETCH(QString, tip);
        const std::unique_ptr<QWidget> form = OpenScreen("AcceptanceFeeForm");
        Type(form.get(), "标的额", "1000000");
        compute(form.get());
        Type(form.get(), "标的额", typed);
        compute(form.get());
        QCOMPARE(Text(form.get(), "受理费"), fee);
        QCOMPARE(::mark(form.get(), "标的额"), mark);
        QCOMPARE(::tip(form.get(), "标的额"), tip);
        // The note under the results names the field only when the field carries a mark.
        QCOMPARE(note(form.get(), "部分读取提示"),
                 mark.isEmpty() ? QString() : QStringLiteral("以下栏目只读取了一部分：标的额"));
        // A fresh computation after the typing leaves nothing stale to report.
        QVERIFY(note(form.get(), "重新计算提示").isEmpty());
        // Printed anyway after the question, the page shows the field as typed.
        MessageCapture capture;
        capture.answerNext(QStringLiteral("仍要打印"));
        // The first "\r\n"-separated line of the print text shows the field as typed, not as read.
        QCOMPARE(PrintText(form.get()).section("\r\n", 0, 0), "标的额:" + typed);
    }

    void screenNeverShownIsMarkedToo()
    {
        // CreateScreen builds the screen without showing it, and setText bypasses typing; marking
        // and staleness must work for a screen that is never shown.
        std::unique_ptr<QWidget> form(CreateScreen("AcceptanceFeeForm"));
        Child<QLineEdit>(form.get(), "标的额")->setText("1,000,000");
        compute(form.get());
        QCOMPARE(Text(form.get(), "受理费"), "50");
        QCOMPARE(mark(form.get(), "标的额"), "readInPart");
        Child<QLineEdit>(form.get(), "标的额")->setText("2000000");
        // Changing the input after a computation marks the result stale even though the screen was
        // never shown.
        QCOMPARE(mark(form.get(), "受理费"), "stale");
    }

    void unitIsMarkedMildly()
    {
        const std::unique_ptr<QWidget> form = OpenScreen("AcceptanceFeeForm");
        Type(form.get(), "标的额", "1,000");
        compute(form.get());
        // Only two things are checked: that both style sheets are non-empty and that the separator
        // case and the unit case differ.
        const QString strong = Child<QWidget>(form.get(), "标的额")->styleSheet();
        Type(form.get(), "标的额", "1000元");
        compute(form.get());
        const QString mild = Child<QWidget>(form.get(), "标的额")->styleSheet();
        QVERIFY(!strong.isEmpty() && !mild.isEmpty());
        QVERIFY(strong != mild);
    }

    void markGoesWhenCorrectedOrCleared()
    {
        // A QPointer becomes null when the clear button destroys this screen, which is what the
        // check after the clear relies on.
        QPointer<QWidget> form = Navigator::OpenTool("AcceptanceFeeForm");
        Type(form, "标的额", "1,000,000");
        compute(form);
        QCOMPARE(mark(form, "标的额"), "readInPart");
        // No computation runs here: the tooltip is updated from the text as it is typed.
        Type(form, "标的额", "1,000,0"); // still read in part: the tip follows the text
        QCOMPARE(tip(form, "标的额"), "只读取了“1”，其余字符“,000,0”未计入");
        // A fully readable number removes the mark, the tooltip, the style sheet and the note, all
        // before any computation.
        Type(form, "标的额", "1000000");
        QCOMPARE(mark(form, "标的额"), "");
        QCOMPARE(tip(form, "标的额"), "");
        QCOMPARE(Child<QWidget>(form, "标的额")->styleSheet(), "");
        QVERIFY(note(form, "部分读取提示").isEmpty());

        Type(form, "标的额", "1,000,000");
        compute(form);
        QCOMPARE(mark(form, "标的额"), "readInPart");
        Click(form, "清空按钮");
        Settle();
        QVERIFY(!form);
        // After the clear, a fresh instance is looked up by name, and none of the old marks may
        // remain on it.
        auto* fresh = FindScreen("AcceptanceFeeForm");
        QVERIFY(fresh);
        QCOMPARE(mark(fresh, "标的额"), "");
        QVERIFY(note(fresh, "部分读取提示").isEmpty());
        fresh->close();
    }

    // A text too large to read stops the calculation as ever; while it is
    // typed the mark simply goes.
    void tooLargeNumberStopsWithoutMark()
    {
        MessageCapture messages;
        const std::unique_ptr<QWidget> form = OpenScreen("AcceptanceFeeForm");
        Type(form.get(), "标的额", "1,0");
        compute(form.get());
        QCOMPARE(mark(form.get(), "标的额"), "readInPart");
        // A number too large to read drops the partial-read mark while it is typed, and the next
        // computation stops with a message containing "过大".
        Type(form.get(), "标的额", "1E999");
        QCOMPARE(mark(form.get(), "标的额"), "");
        compute(form.get());
        QVERIFY2(messages.last().contains("过大"), qPrintable(messages.last()));
    }

    // Several fields, one of them read by a rule of the compensation screens
    // (a child's age) rather than by the screen itself.
    void lineNamesEveryFieldReadInPart()
    {
        MessageCapture messages;
        const std::unique_ptr<QWidget> form = OpenScreen("UrbanDisabilityCompForm");
        Type(form.get(), "住院天数", "10天");
        Type(form.get(), "孩子1年龄", "５");
        Type(form.get(), "交通费", "1,200");
        compute(form.get());
        // The fields are listed in this order, joined with "、", including the child's age, which
        // is read by a rule of the compensation screens.
        QCOMPARE(note(form.get(), "部分读取提示"), "以下栏目只读取了一部分：住院天数、孩子1年龄、交通费");
        QCOMPARE(tip(form.get(), "孩子1年龄"), "全角数字未计入，请切换到半角输入");
        // "1,200" is read as 1, which is the value the computed travel cost shows.
        QCOMPARE(Text(form.get(), "计算交通费"), "1");
    }

    void changedInputMarksResultsStale()
    {
        const std::unique_ptr<QWidget> form = OpenScreen("AcceptanceFeeForm");
        Type(form.get(), "标的额", "1234567");
        QCOMPARE(mark(form.get(), "受理费"), ""); // nothing computed yet: nothing stale
        compute(form.get());
        QCOMPARE(mark(form.get(), "受理费"), "");
        QVERIFY(note(form.get(), "重新计算提示").isEmpty());
        // Both results are kept so that the printed text can be compared with them exactly.
        const QString fee = Text(form.get(), "受理费"), half = Text(form.get(), "受理费减半");

        Type(form.get(), "标的额", "2000000");
        QCOMPARE(mark(form.get(), "受理费"), "stale");
        QCOMPARE(mark(form.get(), "受理费减半"), "stale");
        QCOMPARE(tip(form.get(), "受理费"), "输入已修改，请重新计算");
        QCOMPARE(note(form.get(), "重新计算提示"), "输入已修改，请重新计算");

        // Typed back as it was: the results match again.
        Type(form.get(), "标的额", "1234567");
        QCOMPARE(mark(form.get(), "受理费"), "");
        Type(form.get(), "标的额", "2000000");

        // Printed anyway after the question, the print screen warns beside
        // the text, and the page says so in a last line.
        MessageCapture capture;
        capture.answerNext(QStringLiteral("仍要打印"));
        QString shownWarning, printed;
        bool warningVisible = false;
        // The callback reads the warning label and the print label from the print screen and
        // closes it through its back button.
        OnNextModal([&](QWidget* modal) {
            auto* warning = modal->findChild<QLabel*>("重新计算提示");
            warningVisible = warning && warning->isVisible();
            shownWarning = warning ? warning->text() : QString();
            printed = modal->findChild<QLabel*>("打印内容")->text();
            Click(modal, "返回按钮");
        });
        Click(form.get(), "打印按钮");
        QVERIFY(warningVisible);
        QCOMPARE(shownWarning, "输入已修改，请重新计算");
        QCOMPARE(capture.last(), QStringLiteral("结果与当前输入不符。仍要打印吗？"));
        // The page text keeps the stale results and ends with one extra note line.
        QCOMPARE(printed, "标的额:2000000\r\n受理费:" + fee + "\r\n受理费减半:" + half +
                              QStringLiteral("\r\n注：结果与当前输入不符。"));

        compute(form.get());
        QCOMPARE(Text(form.get(), "受理费"), "22800");
        QCOMPARE(mark(form.get(), "受理费"), "");
        QVERIFY(note(form.get(), "重新计算提示").isEmpty());
        // It starts true so that a print screen that never opens also fails the check below.
        bool warnedAfter = true;
        OnNextModal([&](QWidget* modal) {
            warnedAfter = modal->findChild<QLabel*>("重新计算提示")->isVisible();
            Click(modal, "返回按钮");
        });
        Click(form.get(), "打印按钮");
        QVERIFY(!warnedAfter);
    }

    void resultTypedByHandIsTheUsers()
    {
        const std::unique_ptr<QWidget> form = OpenScreen("AcceptanceFeeForm");
        Type(form.get(), "标的额", "1234567");
        compute(form.get());
        // Typing into a result makes that text the user's own: it is never marked stale, while the
        // other result still is.
        Type(form.get(), "受理费", "100");
        QCOMPARE(mark(form.get(), "受理费"), "");
        QCOMPARE(mark(form.get(), "受理费减半"), "");
        QVERIFY(note(form.get(), "重新计算提示").isEmpty());
        Type(form.get(), "标的额", "2000000");
        QCOMPARE(mark(form.get(), "受理费"), ""); // the user's own text
        QCOMPARE(mark(form.get(), "受理费减半"), "stale");
    }

    // A computation that stopped before writing anything leaves no result to
    // call stale.
    void nothingWrittenNothingStale()
    {
        MessageCapture messages;
        const std::unique_ptr<QWidget> form = OpenScreen("IncomeTaxForm");
        // "3,500" is read only in part, and the computation stops with a message before writing
        // any result, so the later change of an input has no result to call stale.
        Type(form.get(), "个税起征点", "3,500");
        compute(form.get());
        QVERIFY(!messages.messages().isEmpty());
        Type(form.get(), "个人收入", "8000");
        QVERIFY(note(form.get(), "重新计算提示").isEmpty());
    }

    void clearingRemovesTheStaleMark()
    {
        // The same clear-and-reopen pattern as above, checked here for the stale mark and the
        // stale note.
        QPointer<QWidget> form = Navigator::OpenTool("AcceptanceFeeForm");
        Type(form, "标的额", "1234567");
        compute(form);
        Type(form, "标的额", "2000000");
        QCOMPARE(mark(form, "受理费"), "stale");
        Click(form, "清空按钮");
        Settle();
        QVERIFY(!form);
        auto* fresh = FindScreen("AcceptanceFeeForm");
        QVERIFY(fresh);
        QVERIFY2(note(fresh, "重新计算提示").isEmpty(), qPrintable(note(fresh, "重新计算提示")));
        QCOMPARE(mark(fresh, "受理费"), "");
        fresh->close();
    }

    // The warning is on the screen only: the printed page has the text alone.
    void printedPageHasNoWarning()
    {
        // The test needs the external converter to read the PDF back, so it is skipped where the
        // converter is missing.
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext is not installed");
        QTemporaryDir folder;
        const QString pdf = folder.filePath("page.pdf");
        // The static output file sends the printing to a PDF, and it is reset to empty right after
        // the click so that later printing is not redirected.
        PrintPreviewForm::SetOutputFile(pdf);
        PrintPreviewForm preview;
        preview.setContent("标的额:2000000\r\n受理费:16545.67");
        preview.setWarning("输入已修改，请重新计算");
        preview.show();
        Click(&preview, "打印按钮");
        PrintPreviewForm::SetOutputFile(QString());
        // The warning stays visible on the print screen, while the page text checked below lacks
        // it.
        QVERIFY(preview.findChild<QLabel*>("重新计算提示")->isVisible());
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains("16545.67"), qPrintable(text));
        QVERIFY(!text.contains("重新计算"));
    }
};

QTEST_MAIN(FieldWatchTest)
#include "tst_field_watch.moc"
