// The PDF text-map correction on its own: what it does with PDFs it cannot
// match to the painted text, and with what is no PDF at all.
#include "docgen/DocgenTestSupport.h"
#include "documents/output/PagePainting.h"
#include "documents/output/PdfTextMap.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

namespace {
const QString kText = QStringLiteral("甲方户口MS-2012-0415");

QByteArray PaintedPdf(QList<output::PaintedText>& items)
{
    QTextDocument document;
    QTextCursor(&document).insertText(kText);
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(300);
    if (!output::PaintPages(document, writer, &items))
        return {};
    return pdf;
}

QString TextOf(const QByteArray& pdf)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("t.pdf")));
    file.open(QIODevice::WriteOnly);
    file.write(pdf);
    file.close();
    QString text = support::PdfText(file.fileName()).value_or(QString());
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}
} // namespace

class PdfTextMapTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not installed");
    }

    void paintedTextMapsBack()
    {
        QList<output::PaintedText> items;
        const QByteArray pdf = PaintedPdf(items);
        QVERIFY(!items.isEmpty());
        // Qt's own map: radicals for 方 and 户, digits after Latin letters lost.
        QVERIFY(TextOf(pdf) != kText);
        QCOMPARE(TextOf(output::CorrectPdfTextMap(pdf, items)), kText);
    }

    // Text objects that cannot be matched with painted items: the radicals
    // are still made the ideographs they stand for.
    void unmatchedTextStillLosesItsRadicals()
    {
        QList<output::PaintedText> items;
        const QString text = TextOf(output::CorrectPdfTextMap(PaintedPdf(items), {}));
        QVERIFY2(text.startsWith(QStringLiteral("甲方户口")), qPrintable(text));
    }

    void whatIsNoPdfIsLeftAsItIs_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a PDF") << QByteArray("{\\rtf1 not a pdf}");
        QTest::newRow("cut short") << QByteArray("%PDF-1.4\n1 0 obj << /Type /Catalog");
    }
    void whatIsNoPdfIsLeftAsItIs()
    {
        QFETCH(QByteArray, bytes);
        QCOMPARE(output::CorrectPdfTextMap(bytes, {}), bytes);
    }
};

QTEST_MAIN(PdfTextMapTest)
#include "tst_pdf_text_map.moc"
