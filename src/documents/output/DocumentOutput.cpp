/*
 * Turns a finished QTextDocument into bytes or a file. A PDF is painted page by page, and its text
 * map is then corrected from the text items recorded while painting; .docx and RTF come from their
 * own writers. SaveDocument picks the format from the file name and builds the whole contents
 * before writing them through QSaveFile, so a failure at either stage leaves any existing file
 * alone. UnsavableContent is the check made beforehand, naming what the chosen format will lose.
 */
#include "documents/output/DocumentOutput.h"

#include "documents/docx/DocxFormat.h"
#include "documents/docx/DocxReader.h"
#include "documents/docx/DocxWriter.h"
#include "documents/docx/PictureFile.h"
#include "documents/output/PagePainting.h"
#include "documents/output/PdfTextMap.h"
#include "documents/output/RtfWriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <new>

bool PaintPages(const QTextDocument& document, QPagedPaintDevice& device)
{
    // Forwards to the painter without collecting text items.
    return output::PaintPages(document, device);
}

QByteArray WritePdf(const QTextDocument& document)
{
    QByteArray pdf;
    QList<output::PaintedText> textItems;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives only in this block, so it is finished and destroyed before `pdf` is
        // read.
        QPdfWriter writer(&buffer);
        writer.setResolution(600);
        writer.setCreator(QStringLiteral("Quillmere"));
        writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
        if (!output::PaintPages(document, writer, &textItems))
            throw DocxError(QStringLiteral("无法生成PDF文件"));
    }
    // The painted text items tell the correction which text each drawn run stands for.
    return output::CorrectPdfTextMap(pdf, textItems);
}

bool CorrectPdfFile(const QString& path, const QList<output::PaintedText>& textItems)
{
    QFile painted(path);
    if (!painted.open(QIODevice::ReadOnly))
        return false;
    const QByteArray corrected = output::CorrectPdfTextMap(painted.readAll(), textItems);
    // Closed before the same path is opened for replacement; QSaveFile swaps in the corrected file
    // only if commit succeeds.
    painted.close();
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(corrected) == corrected.size() && file.commit();
}

SaveFormat FormatForFileName(const QString& path)
{
    // The match ignores case: "Report.DOCX" gives WordDocx, while ".txt" or a name with no suffix
    // falls through to RTF.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("docx"))
        return SaveFormat::WordDocx;
    if (suffix == QLatin1String("pdf"))
        return SaveFormat::Pdf;
    return SaveFormat::WordRtf;
}

#include "common/SaveFailure.h" // brings errno too

namespace {
// A table inside a table cell, which RTF writes as the cell's text.
bool hasNestedTable(const QTextFrame* frame, bool inTable)
{
    // `inTable` becomes true once any ancestor frame is a table, so any table found below that
    // point is nested. For root, table, table, the second table returns true.
    for (const QTextFrame* child : frame->childFrames()) {
        const bool table = qobject_cast<const QTextTable*>(child) != nullptr;
        if (table && inTable)
            return true;
        if (hasNestedTable(child, inTable || table))
            return true;
    }
    return false;
}

bool isMetafile(const QByteArray& data)
{
    // Recognised by fixed byte signatures at the start of the data, or at offset 40 when the data
    // is longer than 44 bytes.
    return data.startsWith("\xD7\xCD\xC6\x9A") || (data.size() > 44 && data.mid(40, 4) == " EMF") ||
           data.startsWith("\x01\x00\x09\x00") || data.startsWith("\x02\x00\x09\x00");
}
} // namespace

QStringList UnsavableContent(const QTextDocument& document, SaveFormat format)
{
    if (format == SaveFormat::Pdf)
        return {}; // the PDF is the view's own pages
    int unreadable = 0, metafiles = 0;
    // Walks every block of the document in order, including the blocks inside table cells.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat charFormat = it.fragment().charFormat();
            if (!charFormat.isImageFormat())
                continue;
            const QTextImageFormat image = charFormat.toImageFormat();
            // One fragment of a single image format can cover several adjacent pictures, one
            // character each, so its length is the number of pictures.
            const int count = int(it.fragment().length());
            // An unreadable picture is counted for both word formats; a readable metafile is
            // counted only for RTF.
            if (!docx::PictureFileOf(image, document))
                unreadable += count;
            else if (format == SaveFormat::WordRtf &&
                     isMetafile(image.property(docx::PictureDataProperty).toByteArray()))
                metafiles += count;
        }
    }
    QStringList items;
    if (unreadable > 0)
        items << QStringLiteral("%1张无法读取的图片").arg(unreadable);
    if (metafiles > 0)
        items << QStringLiteral("%1张Windows图元文件格式的图片（只能存为方框）").arg(metafiles);
    // Nested tables are reported only for RTF.
    if (format == SaveFormat::WordRtf && hasNestedTable(document.rootFrame(), false))
        items << QStringLiteral("表格中的表格（只能存其中的文字）");
    return items;
}

QString UnsavableContentMessage(const QStringList& items, SaveFormat format)
{
    // RTF is named ".doc", the suffix under which FormatForFileName saves it.
    const QString name = format == SaveFormat::WordDocx ? QStringLiteral(".docx")
                         : format == SaveFormat::Pdf    ? QStringLiteral(".pdf")
                                                        : QStringLiteral(".doc");
    return QStringLiteral("以下内容无法保存为%1格式：%2。").arg(name, items.join(QStringLiteral("、")));
}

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
        // The whole file is built in memory first, so a writer failure returns before the target
        // path is touched.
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
        // DocxError carries a reason meant for the user. Any exception other than these two is not
        // caught here.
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
        // Read before cancelWriting, whose own calls may overwrite errno.
        const int systemError = errno;
        file.cancelWriting();
        return writeFailure(path, systemError);
    }
    errno = 0;
    if (!file.commit())
        return writeFailure(path, errno);
    // An empty text means the file was written.
    return {};
}
