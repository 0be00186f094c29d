#include "DocumentOutput.h"

#include "docx/DocxFormat.h"
#include "docx/DocxReader.h"
#include "docx/DocxWriter.h"
#include "docx/RtfWriter.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextFrame>
#include <memory>
#include <new>

bool PaintPages(const QTextDocument& source, QPagedPaintDevice& device)
{
    using namespace docx;
    const PageSetup page = PageSetupOf(source);
    // The whole sheet is ours; the document's own margins place the text.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));

    std::unique_ptr<QTextDocument> document(source.clone());
    document->documentLayout()->setPaintDevice(&device);
    QTextFrameFormat root = document->rootFrame()->frameFormat();
    // Margins are given in layout pixels; the layout scales them to the device.
    root.setTopMargin(TwipsToPixels(page.top));
    root.setBottomMargin(TwipsToPixels(page.bottom));
    root.setLeftMargin(TwipsToPixels(page.left));
    root.setRightMargin(TwipsToPixels(page.right));
    document->rootFrame()->setFrameFormat(root);
    const QSizeF sheet(device.width(), device.height());
    document->setPageSize(sheet);

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const int pages = document->pageCount();
    for (int index = 0; index < pages; ++index) {
        if (index > 0 && !device.newPage())
            return false;
        painter.save();
        painter.translate(0, -index * sheet.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, index * sheet.height(), sheet.width(), sheet.height());
        context.palette.setColor(QPalette::Text, Qt::black);
        document->documentLayout()->draw(&painter, context);
        painter.restore();
    }
    return painter.end();
}

QByteArray WritePdf(const QTextDocument& document)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(600);
        writer.setCreator(QStringLiteral("Quillmere"));
        writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
        if (!PaintPages(document, writer))
            throw DocxError(QStringLiteral("无法生成PDF文件"));
    }
    return pdf;
}

SaveFormat FormatForFileName(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("docx"))
        return SaveFormat::WordDocx;
    if (suffix == QLatin1String("pdf"))
        return SaveFormat::Pdf;
    return SaveFormat::WordRtf;
}

namespace {
QString writeFailure(const QString& path, const QString& systemReason)
{
    const QFileInfo target(path);
    const QDir folder = target.absoluteDir();
    if (!folder.exists())
        return QStringLiteral("文件夹“%1”不存在").arg(QDir::toNativeSeparators(folder.absolutePath()));
    if (target.isDir())
        return QStringLiteral("“%1”是一个文件夹").arg(QDir::toNativeSeparators(target.absoluteFilePath()));
    if (target.exists() && !target.isWritable())
        return QStringLiteral("文件“%1”是只读的，或正被其他程序使用").arg(target.fileName());
    return QStringLiteral("无法写入“%1”（%2）").arg(QDir::toNativeSeparators(target.absoluteFilePath()), systemReason);
}
} // namespace

QString SaveDocument(const QTextDocument& document, const QString& path)
{
    QByteArray contents;
    try {
        switch (FormatForFileName(path)) {
        case SaveFormat::WordDocx:
            contents = WriteDocx(document);
            break;
        case SaveFormat::Pdf:
            contents = WritePdf(document);
            break;
        case SaveFormat::WordRtf:
            contents = WriteRtf(document);
            break;
        }
    } catch (const DocxError& error) {
        return error.reason();
    } catch (const std::bad_alloc&) {
        return QStringLiteral("内存不足");
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return writeFailure(path, file.errorString());
    if (file.write(contents) != contents.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return writeFailure(path, reason);
    }
    if (!file.commit())
        return writeFailure(path, file.errorString());
    return {};
}
