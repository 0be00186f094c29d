// Saving a filled document: the format follows the file name's extension,
// independent readers open the result, and a failed save harms nothing.
#include "docgen/DocgenTestSupport.h"
#include "documents/TemplateDocument.h"
#include "documents/docx/DocxReader.h"
#include "documents/output/DocumentOutput.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace support;

namespace {
// Returns a freshly read and filled template on each call, so overwriteReplacesTheWholeFile can
// compare a saved copy with a new one. The firm value contains & and <, which each format must
// carry through as text.
std::unique_ptr<QTextDocument> filledBail()
{
    auto document = ReadDocx(ReadBytes(TemplatePath(QStringLiteral("取保候审申请书"))));
    FillPlaceholder(*document, QStringLiteral("{律师事务所}"), QStringLiteral("A&B<律师事务所>"));
    FillPlaceholder(*document, QStringLiteral("{犯罪嫌疑人姓名}"), QStringLiteral("王小明"));
    FillPlaceholder(*document, QStringLiteral("{要求人}"), QStringLiteral("本人"));
    FillPlaceholder(*document, QStringLiteral("{保证方式}"), QStringLiteral("保证人"));
    return document;
}

// What any reader must find in the saved bail application.
const QStringList& filledTexts()
{
    // Built once. Each text is searched as a substring of what a reader extracts, not matched as a
    // whole paragraph.
    static const QStringList texts = {
        QStringLiteral("取保候审申请书"),
        QStringLiteral("申请人: A&B<律师事务所>"),
        QStringLiteral("为犯罪嫌疑人王小明申请取保候审。"),
        QStringLiteral("犯罪嫌疑人王小明因涉嫌"),
        QStringLiteral("本申请采用保证人的保证方式"),
    };
    return texts;
}

// nullopt only when pdfinfo is not found; the callers then skip their page checks without failing.
std::optional<QString> pdfInfo(const QString& path)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (tool.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(tool, {path});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}
} // namespace

class SaveFormatsTest : public QObject {
    Q_OBJECT

private slots:
    // Expected leading bytes: PK\x03\x04 for the zip a .docx is, {\rtf1 for RTF, and %PDF. The
    // upper-case row shows the extension is matched regardless of case, and the .txt row shows any
    // other extension is saved as RTF.
    void formatFollowsTheExtension_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("startsWith");
        QTest::newRow(".docx") << QStringLiteral("申请书.docx") << QByteArray("PK\x03\x04");
        QTest::newRow(".DOCX in capitals") << QStringLiteral("申请书.DOCX") << QByteArray("PK\x03\x04");
        QTest::newRow(".doc is RTF") << QStringLiteral("申请书.doc") << QByteArray("{\\rtf1");
        QTest::newRow(".pdf") << QStringLiteral("申请书.pdf") << QByteArray("%PDF");
        QTest::newRow("any other name: as .doc") << QStringLiteral("申请书.txt") << QByteArray("{\\rtf1");
    }
    void formatFollowsTheExtension()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, startsWith);
        QTemporaryDir folder;
        const QString path = folder.filePath(fileName);
        // SaveDocument returns an empty string on success and a reason otherwise.
        QCOMPARE(SaveDocument(*filledBail(), path), QString());
        QVERIFY(ReadBytes(path).startsWith(startsWith));
    }

    void pythonDocxReadsSavedDocx()
    {
        if (!HasPythonDocx())
            QSKIP("python3-docx is not installed");
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("申请书.docx"));
        QCOMPARE(SaveDocument(*filledBail(), path), QString());
        const QString text = PythonParagraphs(path).join(QLatin1Char('\n'));
        for (const QString& expected : filledTexts())
            QVERIFY2(text.contains(expected), qPrintable(expected));
        // The title keeps its bold and its Chinese face.
        const auto runs = PythonDocx(path, true);
        QVERIFY(runs);
        // Takes the first paragraph of PythonDocx's result, the title.
        const QJsonArray titleRuns = runs->first().toArray().at(1).toArray();
        QVERIFY(!titleRuns.isEmpty());
        QCOMPARE(titleRuns.first().toArray().at(1).toBool(), true);
        QVERIFY(!titleRuns.first().toArray().at(5).toString().isEmpty());
    }

    void pdfHoldsTheTextOnA4Pages()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("申请书.pdf"));
        QCOMPARE(SaveDocument(*filledBail(), path), QString());
        const auto text = PdfText(path);
        if (!text)
            QSKIP("pdftotext is not installed");
        // Both sides are passed through Squeezed, so line breaks and spacing added by pdftotext do
        // not break the match.
        for (const QString& expected : filledTexts())
            QVERIFY2(Squeezed(*text).contains(Squeezed(expected)), qPrintable(expected + QLatin1Char('\n') + *text));
        // pdfinfo prints the paper name in parentheses after the page size, which is where "(A4)"
        // is looked for.
        if (const auto info = pdfInfo(path))
            QVERIFY2(info->contains(QStringLiteral("(A4)")), qPrintable(*info));
    }

    // A long contract runs over several pages and loses nothing at the breaks.
    void longDocumentIsPaginated()
    {
        const auto contract = ReadDocx(ReadBytes(TemplatePath(QStringLiteral("委托律师合同民事类"))));
        QTextCursor end(contract.get());
        end.movePosition(QTextCursor::End);
        // Each "\n" passed to insertText starts a new paragraph, so 80 numbered paragraphs follow
        // the contract.
        for (int i = 1; i <= 80; ++i)
            end.insertText(QStringLiteral("\n第%1段附加条款。").arg(i));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("合同.pdf"));
        QCOMPARE(SaveDocument(*contract, path), QString());
        const auto text = PdfText(path);
        if (!text)
            QSKIP("pdftotext is not installed");
        for (int i = 1; i <= 80; ++i)
            QVERIFY2(text->contains(QStringLiteral("第%1段附加条款。").arg(i)), qPrintable(QString::number(i)));
        if (const auto info = pdfInfo(path)) {
            const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
            // If "Pages:" is missing, captured(1) is empty, toInt gives 0, and the check fails.
            QVERIFY(pages.match(*info).captured(1).toInt() >= 3);
        }
    }

    // LibreOffice, where installed, opens the .doc (RTF) and .docx files.
    void libreOfficeOpensSavedFiles_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::newRow(".doc") << QStringLiteral("bail.doc");
        QTest::newRow(".docx") << QStringLiteral("bail.docx");
    }
    void libreOfficeOpensSavedFiles()
    {
        QFETCH(QString, fileName);
        QTemporaryDir folder;
        const QString path = folder.filePath(fileName);
        QCOMPARE(SaveDocument(*filledBail(), path), QString());
        const auto text = LibreOfficeText(path);
        if (!text)
            QSKIP("LibreOffice is not installed");
        // LibreOffice's text export shows runs of blanks its own way.
        for (const QString& expected : filledTexts())
            QVERIFY2(Squeezed(*text).contains(Squeezed(expected)), qPrintable(expected + QLatin1Char('\n') + *text));
    }

    // Tables, merged cells and faces survive the RTF a .doc name gets.
    void rtfKeepsTablesForLibreOffice()
    {
        const auto contract = ReadDocx(ReadBytes(TemplatePath(QStringLiteral("委托律师合同刑事类"))));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("合同.doc"));
        QCOMPARE(SaveDocument(*contract, path), QString());
        const QByteArray rtf = ReadBytes(path);
        // \trowd opens an RTF table row. \fcharset134 is RTF's character set for Simplified
        // Chinese (GB2312).
        QVERIFY(rtf.contains("\\trowd"));
        QVERIFY(rtf.contains("\\fcharset134"));
        const auto text = LibreOfficeText(path);
        if (!text)
            QSKIP("LibreOffice is not installed");
        // LibreOffice's text export puts each table cell on a line of its own.
        for (const QString& cell : ParagraphTexts(*contract))
            QVERIFY2(Squeezed(*text).contains(Squeezed(cell)), qPrintable(cell));
    }

    void failedSaveSaysWhyAndHarmsNothing_data()
    {
        QTest::addColumn<QString>("relativePath");
        QTest::addColumn<QString>("says");
        QTest::newRow("folder missing") << QStringLiteral("没有的文件夹/申请书.docx") << QStringLiteral("不存在");
        QTest::newRow("name is a folder") << QStringLiteral("已有文件夹.doc") << QStringLiteral("是一个文件夹");
    }
    void failedSaveSaysWhyAndHarmsNothing()
    {
        QFETCH(QString, relativePath);
        QFETCH(QString, says);
        QTemporaryDir folder;
        // An existing folder takes the save's name, so the target path cannot be written as a
        // file.
        QDir(folder.path()).mkdir(QStringLiteral("已有文件夹.doc"));
        // The listing taken before the save must match the one after it, so the failed save may
        // neither add a file nor remove one.
        const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const QString reason = SaveDocument(*filledBail(), folder.filePath(relativePath));
        QVERIFY2(reason.contains(says), qPrintable(reason));
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }

    // Saving over a larger existing file leaves exactly the new document.
    void overwriteReplacesTheWholeFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("申请书.docx"));
        {
            // The inner block closes the 2 MB file before SaveDocument writes over it.
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(QByteArray(2 * 1024 * 1024, 'x'));
        }
        QCOMPARE(SaveDocument(*filledBail(), path), QString());
        const auto again = ReadDocx(ReadBytes(path));
        // The file is compared with a freshly filled document, so any old bytes left in it would
        // show as a failed read or a mismatch.
        QCOMPARE(ParagraphTexts(*again), ParagraphTexts(*filledBail()));
    }
};

QTEST_MAIN(SaveFormatsTest)
#include "tst_save_formats.moc"
