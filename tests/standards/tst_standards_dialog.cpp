// The standards dialog takes exactly the figures a standards file may hold
// (one rule for both), and says why a save failed, leaving the file alone.
#include "common/ShowMessage.h"
#include "compensation/CompStandards.h"
#include "standards/StandardsDialog.h"
#include "standards/StandardsReport.h"
#include "standards/StandardsTable.h"

#include "support/StandardsFolders.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using standards::Folder;
using standards::kCompHeader;
using standards::TestFolders;

namespace {
const QString kCompFile = QStringLiteral("人身损害赔偿标准.csv");

// Types `texts` into the dialog's figure fields (the first field gets
// `first`, the others a valid figure) and presses "确定".
void EnterAndAccept(StandardsDialog& dialog, const QString& first)
{
    const QStringList names = CompStandardsFile().figureColumns;
    for (int i = 0; i < names.size(); ++i)
        dialog.findChild<QLineEdit*>(names.at(i))->setText(i == 0 ? first : QStringLiteral("100"));
    dialog.accept();
}

QString ErrorShown(const StandardsDialog& dialog)
{
    return dialog.findChild<QLabel*>(QStringLiteral("错误提示"))->text();
}
} // namespace

class StandardsDialogTest : public QObject {
    Q_OBJECT
private slots:
    void sameRuleAsFiles_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("whole yuan") << "36469" << true;
        QTest::newRow("blanks around") << " 36469 " << true;
        QTest::newRow("the largest") << "100000000" << true;
        QTest::newRow("zero") << "0" << false;
        QTest::newRow("a half") << "0.5" << false;
        QTest::newRow("too large") << "100000001" << false;
        QTest::newRow("exponent") << "1e39" << false;
        QTest::newRow("negative") << "-5" << false;
        QTest::newRow("thousands separator") << "36,469" << false;
        QTest::newRow("unit") << "36469元" << false;
    }
    void sameRuleAsFiles()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        TestFolders folders;
        // What a file may hold is what the dialog takes.
        QCOMPARE(CheckNumberCell(StandardsFigureRule(), text).value.has_value(), accepted);
        StandardsDialog dialog(CompStandardsFile(), &LoadCompStandards, {2014}, 2014, true);
        EnterAndAccept(dialog, text);
        QCOMPARE(dialog.acceptedFigures().has_value(), accepted);
        QCOMPARE(ErrorShown(dialog).isEmpty(), accepted);
        if (accepted)
            QCOMPARE(LoadCompStandards().row(2014)->figures.first(), text.trimmed().toDouble());
    }

    // A user file the reader could not read in full is not rewritten from
    // the dialog: the dialog says why and stays open.
    void unreadableFileNotRewritten()
    {
        TestFolders folders;
        QByteArray damaged = kCompHeader + "2013,1,2,3,4,5,6,7\n";
        damaged[4] = '\xFF';
        TestFolders::write(Folder::User, kCompFile, damaged);
        StandardsDialog dialog(CompStandardsFile(), &LoadCompStandards, {2014}, 2014, true);
        EnterAndAccept(dialog, QStringLiteral("36469"));
        QVERIFY(!dialog.acceptedFigures());
        QVERIFY2(ErrorShown(dialog).startsWith(QStringLiteral("未能保存：")), qPrintable(ErrorShown(dialog)));
        QVERIFY2(ErrorShown(dialog).contains(QStringLiteral("没有改写该文件")), qPrintable(ErrorShown(dialog)));
        QCOMPARE(TestFolders::read(Folder::User, kCompFile), damaged);
    }

    // However many rows are bad, one message of twenty problems and a count.
    void manyBadRowsOneShortMessage()
    {
        TestFolders folders;
        QByteArray rows = kCompHeader;
        for (int i = 0; i < 5000; ++i)
            rows += "2013,1,2,3,4,5,6,x\n";
        TestFolders::write(Folder::User, kCompFile, rows);
        MessageCapture capture;
        ReportStandardsProblems(LoadCompStandards());
        QCOMPARE(capture.messages().size(), 1);
        const QStringList lines = capture.last().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 1 + 20 + 1);
        QCOMPARE(lines.last(), QStringLiteral("另有4980处问题未列出。"));
        ReportStandardsProblems(LoadCompStandards());
        QCOMPARE(capture.messages().size(), 1); // reported once for this content
    }
};

QTEST_MAIN(StandardsDialogTest)
#include "tst_standards_dialog.moc"
