#pragma once
// Shared by the tests of printed, PDF and RTF output: a document with the
// letterhead a firm puts in its template, and what independent readers
// (pdfinfo, pdftotext, pdfimages, LibreOffice) find in a file.
#include "documents/TemplateDocument.h"
#include "documents/docx/DocxFormat.h"
#include "documents/docx/TemplateParts.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <memory>
#include <optional>

namespace outputs {

inline QByteArray PictureBytes(const QColor& color, const char* format = "PNG")
{
    QImage image(120, 60, QImage::Format_RGB32);
    image.fill(color);
    QPainter(&image).fillRect(10, 10, 40, 40, Qt::black);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A picture as the Word reader leaves it: a resource of the document, shown
// at a size in layout pixels, with the template's own bytes.
inline void InsertPicture(QTextCursor& cursor, const QString& name, const QByteArray& bytes)
{
    cursor.document()->addResource(QTextDocument::ImageResource, QUrl(name), QImage::fromData(bytes));
    QTextImageFormat format;
    format.setName(name);
    format.setWidth(96);
    format.setHeight(48);
    format.setProperty(docx::PictureDataProperty, bytes);
    cursor.insertImage(format);
}

inline void InsertField(QTextCursor& cursor, const QString& instruction, const QString& shown)
{
    QTextCharFormat format;
    format.setProperty(docx::FieldInstructionProperty, instruction);
    cursor.insertText(shown, format);
    cursor.setCharFormat(QTextCharFormat());
}

inline std::unique_ptr<QTextDocument> Part(const QString& text, bool withLogo)
{
    auto part = std::make_unique<QTextDocument>();
    QTextCursor cursor(part.get());
    if (withLogo)
        InsertPicture(cursor, QStringLiteral("header-logo.png"), PictureBytes(Qt::blue));
    cursor.insertText(text);
    return part;
}

// "第 X 页 共 Y 页" with Word's page fields, the last results shown being 1.
inline std::unique_ptr<QTextDocument> PageNumberFooter(const QString& label)
{
    auto part = std::make_unique<QTextDocument>();
    QTextCursor cursor(part.get());
    cursor.insertText(label + QStringLiteral("第 "));
    InsertField(cursor, QStringLiteral(" PAGE \\* MERGEFORMAT "), QStringLiteral("1"));
    cursor.insertText(QStringLiteral(" 页 共 "));
    InsertField(cursor, QStringLiteral(" NUMPAGES "), QStringLiteral("1"));
    cursor.insertText(QStringLiteral(" 页"));
    return part;
}

// A letter on A4 landscape with custom margins, a first-page header of its
// own, even pages with their own header and footer, the firm's logo in the
// default header, page numbers in the footers and a seal in the body; long
// enough for several pages.
inline std::unique_ptr<QTextDocument> LetterheadDocument(int paragraphs = 130)
{
    auto document = std::make_unique<QTextDocument>();
    QTextCursor cursor(document.get());
    cursor.insertText(QStringLiteral("律 师 函"));
    for (int i = 1; i <= paragraphs; ++i)
        cursor.insertText(QStringLiteral("\n第%1段：案号MS-2012-0415，账号6222 0202 0001 2345 678，甲方户方。").arg(i));
    cursor.insertText(QStringLiteral("\n律师事务所（盖章）"));
    InsertPicture(cursor, QStringLiteral("seal.jpg"), PictureBytes(Qt::red, "JPEG"));

    docx::PageSetup page;
    page.width = 16838;
    page.height = 11906;
    page.top = 1800;
    page.bottom = 1700;
    page.left = 1500;
    page.right = 1300;
    page.header = 700;
    page.footer = 600;
    page.titlePage = true;
    page.evenAndOddHeaders = true;
    docx::SetPageSetup(*document, page);

    auto& parts = docx::TemplateParts::Ensure(*document);
    using docx::HeaderFooterKind;
    parts.setHeader(HeaderFooterKind::Default,
                    Part(QStringLiteral("北京市衡平律师事务所 朝阳区建国路88号 承办：{律师姓名}"), true));
    // Filling reaches the header's placeholder too.
    FillPlaceholder(*document, QStringLiteral("{律师姓名}"), QStringLiteral("王明"));
    parts.setHeader(HeaderFooterKind::First, Part(QStringLiteral("首页页眉衡平律师事务所"), false));
    parts.setHeader(HeaderFooterKind::Even, Part(QStringLiteral("偶数页页眉衡平"), true));
    parts.setFooter(HeaderFooterKind::Default, PageNumberFooter(QString()));
    parts.setFooter(HeaderFooterKind::Even, PageNumberFooter(QStringLiteral("偶")));
    return document;
}

inline QString Tool(const QString& name)
{
    return QStandardPaths::findExecutable(name);
}

inline QString Run(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(240000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline int PageCount(const QString& pdf)
{
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    return pages.match(Run(Tool(QStringLiteral("pdfinfo")), {pdf})).captured(1).toInt();
}

// Page `number`'s text as pdftotext extracts it, blanks removed, nothing folded.
inline QString PageText(const QString& pdf, int number)
{
    const QString n = QString::number(number);
    QString text =
        Run(Tool(QStringLiteral("pdftotext")), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-f"),
                                                n, QStringLiteral("-l"), n, pdf, QStringLiteral("-")});
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// Pictures pdfimages lists on page `number`.
inline int PicturesOnPage(const QString& pdf, int number)
{
    const QString n = QString::number(number);
    const QStringList lines = Run(Tool(QStringLiteral("pdfimages")),
                                  {QStringLiteral("-list"), QStringLiteral("-f"), n, QStringLiteral("-l"), n, pdf})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return std::max<int>(0, lines.size() - 2); // two heading lines
}

// LibreOffice's PDF of a file, in `folder`; empty when LibreOffice is missing.
inline QString LibreOfficePdf(const QString& path, const QString& folder)
{
    QString office = Tool(QStringLiteral("soffice"));
    if (office.isEmpty())
        return {};
    QProcess process;
    process.start(office,
                  {QStringLiteral("-env:UserInstallation=file://") + QDir(folder).filePath(QStringLiteral("profile")),
                   QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                   QStringLiteral("--outdir"), folder, path});
    process.waitForFinished(240000);
    return QDir(folder).filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".pdf"));
}

// What a lawyer must see on page `number` of `count`: the first page's own
// header, the even pages' header and footer, the default ones on the other
// pages, with that page's numbers.
inline void CheckPage(const QString& pdf, int number, int count)
{
    const QString text = PageText(pdf, number);
    const QString numbers = QStringLiteral("第%1页共%2页").arg(number).arg(count);
    const QString where = QStringLiteral("page %1: ").arg(number) + text;
    if (number == 1) {
        QVERIFY2(text.contains(QStringLiteral("首页页眉衡平律师事务所")), qPrintable(where));
        QVERIFY2(!text.contains(QStringLiteral("朝阳区建国路88号")), qPrintable(where));
        // The first page has a header of its own and no footer.
        QVERIFY2(!text.contains(QStringLiteral("第1页")), qPrintable(where));
    } else if (number % 2 == 0) {
        QVERIFY2(text.contains(QStringLiteral("偶数页页眉衡平")), qPrintable(where));
        QVERIFY2(text.contains(QStringLiteral("偶") + numbers), qPrintable(where));
    } else {
        QVERIFY2(text.contains(QStringLiteral("北京市衡平律师事务所朝阳区建国路88号承办：王明")), qPrintable(where));
        QVERIFY2(text.contains(numbers) && !text.contains(QStringLiteral("偶") + numbers), qPrintable(where));
    }
}

} // namespace outputs
