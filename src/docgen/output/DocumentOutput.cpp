/*
 * Turns a QTextDocument into DOCX, PDF or RTF bytes, picking the format from the file name's
 * suffix, and saves them through QSaveFile. SaveDocument builds all the contents in memory first,
 * then writes them. It turns DocxError, allocation failure and write failures into a returned
 * message; an empty string means success. PDF bytes are painted page by page, then passed through
 * CorrectPdfTextMap with the text items gathered while painting.
 */
#include "DocumentOutput.h"

#include "PagePainting.h"
#include "PdfTextMap.h"
#include "RtfWriter.h"
#include "docx/DocxReader.h"
#include "docx/DocxWriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <new>

bool PaintPages(const QTextDocument& document, QPagedPaintDevice& device)
{
    return output::PaintPages(document, device);
}

QByteArray WritePdf(const QTextDocument& document)
{
    QByteArray pdf;
    QList<output::PaintedText> textItems;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(600);
        writer.setCreator(QStringLiteral("Quillmere"));
        writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
        if (!output::PaintPages(document, writer, &textItems))
            throw DocxError(QStringLiteral("无法生成PDF文件"));
    }
    return output::CorrectPdfTextMap(pdf, textItems);
}

bool CorrectPdfFile(const QString& path, const QList<output::PaintedText>& textItems)
{
    QFile painted(path);
    if (!painted.open(QIODevice::ReadOnly))
        return false;
    // The file is read whole and closed before QSaveFile replaces it. If any step fails, false is
    // returned, and the old file stays unless commit succeeded.
    const QByteArray corrected = output::CorrectPdfTextMap(painted.readAll(), textItems);
    painted.close();
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(corrected) == corrected.size() && file.commit();
}

SaveFormat FormatForFileName(const QString& path)
{
    // The match ignores case, so "a.DOCX" is Word. Any other suffix, or none, such as "notes.txt",
    // falls back to RTF.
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
    // The checks run from most to least specific: a missing folder, then a path that is a folder,
    // then an existing read-only file. Only when none of these applies is the system's reason
    // shown.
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
    // Building the contents before opening the file means a failed build leaves any existing file
    // untouched.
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
        // The reason is read before cancelling, so the write's own error is reported. Cancelling
        // keeps the file at `path` unchanged.
        const QString reason = file.errorString();
        file.cancelWriting();
        return writeFailure(path, reason);
    }
    if (!file.commit())
        return writeFailure(path, file.errorString());
    return {};
}
