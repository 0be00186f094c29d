// How paragraphs flow over pages and stand on them in every format:
// keep-with-next and keep-lines-together in the program's own pagination,
// read from and written to Word files and .doc; first-line indents given in
// twips or in characters, at their true size in the PDF and the .doc.
#include "docgen/DocgenTestSupport.h"
#include "docgen/OutputTestSupport.h"
#include "documents/docx/DocxFormat.h"
#include "documents/docx/DocxReader.h"
#include "documents/docx/DocxWriter.h"
#include "documents/docx/TemplateParts.h"
#include "documents/docx/writer/DocxZip.h"
#include "documents/output/DocumentOutput.h"
#include "documents/output/PageFlow.h"
#include "documents/output/RtfWriter.h"

#include <QAbstractTextDocumentLayout>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

using namespace support;

namespace {

// A Word file whose body is the paragraphs given (each "<w:p>…</w:p>").
QByteArray WordFile(const QStringList& paragraphs)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document xmlns:w=\"http://schemas."
                     "openxmlformats.org/wordprocessingml/2006/main\"><w:body>";
    for (const QString& paragraph : paragraphs)
        xml += paragraph.toUtf8();
    xml += "</w:body></w:document>";
    return docx::ZipParts(QList<std::pair<QString, QByteArray>>{{QStringLiteral("word/document.xml"), xml}});
}

QString Paragraph(const QString& properties, const QString& text, int halfPoints = 24)
{
    return QStringLiteral("<w:p><w:pPr>%1</w:pPr><w:r><w:rPr><w:sz w:val=\"%3\"/></w:rPr><w:t>%2</w:t></w:r></w:p>")
        .arg(properties, text)
        .arg(halfPoints);
}

// The page (from 0) each line of a block stands on.
int PageOfLine(const QTextDocument& document, const QTextBlock& block, int line, double pageHeight)
{
    const QRectF rect = document.documentLayout()->blockBoundingRect(block);
    const QTextLine at = block.layout()->lineAt(line);
    return static_cast<int>((rect.top() + at.y() + at.height() / 2) / pageHeight);
}

constexpr double kPageHeight = 400;

// `before` one-line paragraphs, then a paragraph "标题" with `headingProps`
// and `headingText`, then "正文" paragraphs, on pages kPageHeight high.
std::unique_ptr<QTextDocument> Pages(int before, const QTextBlockFormat& heading, const QString& headingText)
{
    auto document = std::make_unique<QTextDocument>();
    document->setPageSize(QSizeF(300, kPageHeight));
    QTextCursor cursor(document.get());
    cursor.insertText(QStringLiteral("段落0"));
    for (int i = 1; i < before; ++i) {
        cursor.insertBlock(QTextBlockFormat());
        cursor.insertText(QStringLiteral("段落%1").arg(i));
    }
    cursor.insertBlock(heading);
    cursor.insertText(headingText);
    for (int i = 0; i < 3; ++i) {
        cursor.insertBlock(QTextBlockFormat());
        cursor.insertText(QStringLiteral("正文%1").arg(i));
    }
    document->documentLayout()->documentSize();
    return document;
}

// The number of paragraphs before the heading that leaves the heading's
// first line as the last line of page 1 (its last line on page 2 when
// `splitHeading`), or -1.
int FillingBefore(const QString& headingText, bool splitHeading)
{
    for (int before = 1; before < 200; ++before) {
        const auto document = Pages(before, QTextBlockFormat(), headingText);
        const QTextBlock heading = document->findBlockByNumber(before);
        const QTextBlock next = heading.next();
        const int last = heading.layout()->lineCount() - 1;
        if (PageOfLine(*document, heading, 0, kPageHeight) != 0)
            return -1;
        const bool split = PageOfLine(*document, heading, last, kPageHeight) == 1;
        const bool alone = PageOfLine(*document, next, 0, kPageHeight) == 1;
        if (splitHeading ? split : alone)
            return before;
    }
    return -1;
}

} // namespace

class PageFlowTest : public QObject {
    Q_OBJECT

private slots:
    // The program's pagination: a paragraph kept with the next goes over to
    // the next page with it; one kept together is not split; one that
    // keeps neither stays where it falls.
    void paragraphsKeptTogetherGoOver_data()
    {
        QTest::addColumn<int>("property");
        QTest::addColumn<bool>("multiLine");
        QTest::addColumn<bool>("movesOver");
        QTest::newRow("keep with next") << int(docx::KeepWithNextProperty) << false << true;
        QTest::newRow("keep lines together") << int(docx::KeepLinesTogetherProperty) << true << true;
        QTest::newRow("neither: stays") << 0 << false << false;
    }
    void paragraphsKeptTogetherGoOver()
    {
        QFETCH(int, property);
        QFETCH(bool, multiLine);
        QFETCH(bool, movesOver);
        const QString text =
            multiLine ? QStringLiteral("长段落").repeated(40) : QStringLiteral("第六条 合同的变更和解除");
        const int before = FillingBefore(text, multiLine);
        QVERIFY(before > 0);
        QTextBlockFormat heading;
        if (property)
            heading.setProperty(property, true);
        const auto document = Pages(before, heading, text);
        output::KeepParagraphsTogether(*document, kPageHeight);
        const QTextBlock block = document->findBlockByNumber(before);
        QCOMPARE(PageOfLine(*document, block, 0, kPageHeight), movesOver ? 1 : 0);
        // What came before stays on the first page.
        QCOMPARE(PageOfLine(*document, block.previous(), 0, kPageHeight), 0);
    }

    // A run of paragraphs kept with their next longer than a page cannot go
    // over whole: it is left as it falls, and the pagination ends.
    void overlongRunIsLeftAsItFalls()
    {
        QTextBlockFormat kept;
        kept.setProperty(docx::KeepWithNextProperty, true);
        QTextDocument document;
        document.setPageSize(QSizeF(300, kPageHeight));
        QTextCursor cursor(&document);
        for (int i = 0; i < 60; ++i) {
            cursor.insertBlock(kept);
            cursor.insertText(QStringLiteral("签名%1").arg(i));
        }
        output::KeepParagraphsTogether(document, kPageHeight);
        QVERIFY(document.pageCount() >= 2);
    }

    // w:keepNext and w:keepLines read, written back to the .docx (as
    // python-docx reads it) and to the .doc as \keepn and \keep.
    void keepingReachesEverySavedFormat_data()
    {
        QTest::addColumn<QString>("properties");
        QTest::addColumn<bool>("keepNext");
        QTest::addColumn<bool>("keepLines");
        QTest::newRow("keep with next") << "<w:keepNext/>" << true << false;
        QTest::newRow("keep lines") << "<w:keepLines/>" << false << true;
        QTest::newRow("both") << "<w:keepNext/><w:keepLines/>" << true << true;
        QTest::newRow("switched off") << "<w:keepNext w:val=\"0\"/>" << false << false;
    }
    void keepingReachesEverySavedFormat()
    {
        QFETCH(QString, properties);
        QFETCH(bool, keepNext);
        QFETCH(bool, keepLines);
        const auto document = ReadDocx(WordFile({Paragraph(properties, QStringLiteral("第六条 合同的变更")),
                                                 Paragraph(QString(), QStringLiteral("正文"))}));
        const QTextBlockFormat heading = document->begin().blockFormat();
        QCOMPARE(docx::KeepsWithNext(heading), keepNext);
        QCOMPARE(docx::KeepsLinesTogether(heading), keepLines);

        const QByteArray rtf = WriteRtf(*document);
        const QByteArray headingRtf = rtf.mid(rtf.indexOf("\\pard"), rtf.indexOf("\\par\n") - rtf.indexOf("\\pard"));
        QCOMPARE(headingRtf.contains("\\keepn"), keepNext);
        QCOMPARE(QRegularExpression(QStringLiteral("\\\\keep(?!n)")).match(QString::fromLatin1(headingRtf)).hasMatch(),
                 keepLines);

        if (!HasPythonDocx())
            QSKIP("python3-docx is not installed");
        // Written as a new Word file: the little package read has no more parts to carry over.
        docx::TemplateParts::Ensure(*document).package.clear();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("条款.docx"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(WriteDocx(*document));
        file.close();
        QProcess python;
        python.start(Python(), {QStringLiteral("-c"),
                                QStringLiteral("import sys, docx\n"
                                               "p = docx.Document(sys.argv[1]).paragraphs\n"
                                               "f = p[0].paragraph_format\n"
                                               "g = p[1].paragraph_format\n"
                                               "print(bool(f.keep_with_next), "
                                               "bool(f.keep_together), "
                                               "bool(g.keep_with_next))"),
                                path});
        QVERIFY(python.waitForFinished(60000));
        QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
        QCOMPARE(QString::fromUtf8(python.readAllStandardOutput()).trimmed(),
                 QStringLiteral("%1 %2 False")
                     .arg(keepNext ? QStringLiteral("True") : QStringLiteral("False"),
                          keepLines ? QStringLiteral("True") : QStringLiteral("False")));
    }

    // First-line indents in twips or in hundredths of a character (of the
    // paragraph's own size) print at their size and reach the .doc in twips.
    void firstLineIndentAtItsSize_data()
    {
        QTest::addColumn<QString>("indent");
        QTest::addColumn<int>("halfPoints");
        QTest::addColumn<int>("twips");
        QTest::newRow("480 twips") << "<w:ind w:firstLine=\"480\"/>" << 24 << 480;
        QTest::newRow("two characters of 12 pt") << "<w:ind w:firstLineChars=\"200\"/>" << 24 << 480;
        QTest::newRow("two characters of 16 pt")
            << "<w:ind w:firstLineChars=\"200\" w:firstLine=\"100\"/>" << 32 << 640;
    }
    void firstLineIndentAtItsSize()
    {
        QFETCH(QString, indent);
        QFETCH(int, halfPoints);
        QFETCH(int, twips);
        const auto document =
            ReadDocx(WordFile({Paragraph(indent, QStringLiteral("首行缩进").repeated(30), halfPoints)}));
        QVERIFY(WriteRtf(*document).contains("\\fi" + QByteArray::number(twips)));

        if (outputs::Tool(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils is not installed");
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("缩进.pdf"));
        QCOMPARE(SaveDocument(*document, pdf), QString());
        static const QRegularExpression line(QStringLiteral("<line xMin=\"([0-9.]+)\""));
        QList<double> lefts;
        for (const QRegularExpressionMatch& match :
             line.globalMatch(outputs::Run(outputs::Tool(QStringLiteral("pdftotext")),
                                           {QStringLiteral("-bbox-layout"), pdf, QStringLiteral("-")})))
            lefts << match.captured(1).toDouble();
        QVERIFY(lefts.size() >= 2);
        QVERIFY2(std::abs(lefts[0] - lefts[1] - twips / 20.0) < 1.0,
                 qPrintable(QStringLiteral("indented %1 pt").arg(lefts[0] - lefts[1])));
    }
};

QTEST_MAIN(PageFlowTest)
#include "tst_page_flow.moc"
