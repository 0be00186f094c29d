// The template's page, header, footer and pictures reach what is printed,
// saved as PDF and saved as .doc (RTF): checked with poppler's tools and, for
// the .doc, with LibreOffice.
#include "docgen/OutputTestSupport.h"
#include "documents/output/DocumentOutput.h"
#include "documents/output/RtfWriter.h"

#include <QTest>
#include <QTextList>

using namespace outputs;

class PageOutputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (Tool(QStringLiteral("pdftotext")).isEmpty() || Tool(QStringLiteral("pdfimages")).isEmpty())
            QSKIP("poppler-utils is not installed");
    }

    void pdfHasTheTemplatesPageHeaderFooterAndPictures()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("函.pdf"));
        QCOMPARE(SaveDocument(*LetterheadDocument(), path), QString());
        const QString info = Run(Tool(QStringLiteral("pdfinfo")), {path});
        // A4 lying on its side.
        QVERIFY2(info.contains(QStringLiteral("842 x 595 pts (A4)")), qPrintable(info));
        const int count = PageCount(path);
        QVERIFY2(count >= 4, qPrintable(info));
        for (int number = 1; number <= count; ++number)
            CheckPage(path, number, count);
        // The logo in the header of every page but the first; the seal on the last.
        QCOMPARE(PicturesOnPage(path, 1), 0);
        for (int number = 2; number < count; ++number)
            QCOMPARE(PicturesOnPage(path, number), 1);
        QCOMPARE(PicturesOnPage(path, count), count % 2 == 0 || count > 1 ? 2 : 1);
    }

    // Empty paragraphs at the end that the layout pushes onto a sheet of their
    // own print no page with only the letterhead, and "共 Y 页" does not count it.
    void trailingEmptyParagraphsMakeNoPage()
    {
        auto document = LetterheadDocument(1);
        QTemporaryDir folder;
        const QString alone = folder.filePath(QStringLiteral("alone.pdf"));
        QCOMPARE(SaveDocument(*document, alone), QString());
        QCOMPARE(PageCount(alone), 1);

        QTextCursor end(document.get());
        end.movePosition(QTextCursor::End);
        for (int i = 0; i < 60; ++i)
            end.insertBlock();
        const QString padded = folder.filePath(QStringLiteral("padded.pdf"));
        QCOMPARE(SaveDocument(*document, padded), QString());
        QCOMPARE(PageCount(padded), 1);

        // Text after the empty paragraphs still gets its page.
        end.insertText(QStringLiteral("附言"));
        const QString continued = folder.filePath(QStringLiteral("continued.pdf"));
        QCOMPARE(SaveDocument(*document, continued), QString());
        QCOMPARE(PageCount(continued), 2);
        QVERIFY(PageText(continued, 2).contains(QStringLiteral("附言")));
        QVERIFY(PageText(continued, 2).contains(QStringLiteral("第2页共2页")));
    }

    // The margins place the body: a wider left margin moves the text right.
    void marginsComeFromTheTemplate()
    {
        auto document = LetterheadDocument(1);
        QTemporaryDir folder;
        const QString narrow = folder.filePath(QStringLiteral("narrow.pdf"));
        QCOMPARE(SaveDocument(*document, narrow), QString());
        docx::PageSetup page = docx::PageSetupOf(*document);
        page.left += 1440; // an inch more
        docx::SetPageSetup(*document, page);
        const QString wide = folder.filePath(QStringLiteral("wide.pdf"));
        QCOMPARE(SaveDocument(*document, wide), QString());
        const auto left = [](const QString& pdf) {
            const QString html = Run(Tool(QStringLiteral("pdftotext")),
                                     {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                      QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
            static const QRegularExpression word(QStringLiteral("xMin=\"([0-9.]+)\"[^>]*>律"));
            return word.match(html).captured(1).toDouble();
        };
        QVERIFY(left(narrow) > 50);
        QCOMPARE(qRound(left(wide) - left(narrow)), 72);
    }

    void rtfCarriesSectionHeadersFootersFieldsAndPictures()
    {
        const QByteArray rtf = WriteRtf(*LetterheadDocument(3));
        for (const char* part :
             {"\\paperw16838\\paperh11906", "\\landscape", "\\facingp", "\\pgwsxn16838", "\\margtsxn1800",
              "\\headery700", "\\footery600", "\\titlepg", "{\\headerr ", "{\\headerf ", "{\\headerl ", "{\\footerr ",
              "{\\footerl ", "\\pngblip", "\\jpegblip", "{\\field{\\*\\fldinst  PAGE \\\\* MERGEFORMAT }",
              "{\\field{\\*\\fldinst  NUMPAGES }"})
            QVERIFY2(rtf.contains(part), part);
        // The pictures' own bytes, not a re-encoding.
        QVERIFY(rtf.contains(PictureBytes(Qt::red, "JPEG").toHex().left(128)));
        QVERIFY(rtf.contains(PictureBytes(Qt::blue).toHex().left(128)));
    }

    // A numbered list keeps its numbers in the .doc.
    void rtfShowsListNumbers()
    {
        QTextDocument document;
        QTextCursor cursor(&document);
        cursor.insertText(QStringLiteral("特别约定："));
        QTextListFormat numbered;
        numbered.setStyle(QTextListFormat::ListDecimal);
        cursor.insertList(numbered);
        cursor.insertText(QStringLiteral("甲方按时付款。"));
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("乙方勤勉尽责。"));
        const QByteArray rtf = WriteRtf(document);
        QVERIFY2(rtf.contains(" 1.\\tab}") && rtf.contains(" 2.\\tab}"), rtf.constData());
    }

    // LibreOffice opens the .doc and shows the header, footer and pictures.
    void libreOfficeShowsTheDocsLetterhead()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("letter.doc"));
        QCOMPARE(SaveDocument(*LetterheadDocument(), path), QString());
        const QString pdf = LibreOfficePdf(path, folder.path());
        if (pdf.isEmpty())
            QSKIP("LibreOffice is not installed");
        const int count = PageCount(pdf);
        QVERIFY2(count >= 3, qPrintable(pdf));
        const QString info = Run(Tool(QStringLiteral("pdfinfo")), {pdf});
        QVERIFY2(info.contains(QStringLiteral("841.89 x 595.3")), qPrintable(info));
        for (int number = 1; number <= count; ++number)
            CheckPage(pdf, number, count);
        QCOMPARE(PicturesOnPage(pdf, 1), 0);
        QCOMPARE(PicturesOnPage(pdf, 2), 1);
        QVERIFY(PicturesOnPage(pdf, count) >= 1);
    }
};

QTEST_MAIN(PageOutputTest)
#include "tst_page_output.moc"
