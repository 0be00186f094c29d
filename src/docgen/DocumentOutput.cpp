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

#include "output/SaveFailure.h" // brings errno too

namespace {
// The system's error number of the call that just failed, in the user's words.
QString writeFailure(const QString& path, int systemError)
{
    return SaveFailureReason(path, systemError);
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

    // errno is cleared before each step, so that what it holds after a
    // failure comes from that step (Qt's error text is of no use here). The
    // flush is ours: a small file stays in Qt's buffer until the commit, which
    // ignores a failed flush and would put an empty file in place of the old
    // one on a full disk.
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return writeFailure(path, errno);
    errno = 0;
    if (file.write(contents) != contents.size() || !file.flush()) {
        const int systemError = errno;
        file.cancelWriting();
        return writeFailure(path, systemError);
    }
    errno = 0;
    if (!file.commit())
        return writeFailure(path, errno);
    return {};
}
