/*
 * Builds an RTF picture group for an image in a document: its file bytes as hex, marked JPEG or
 * PNG, with its pixel size and its shown size in twips.
 */
#include "documents/output/RtfPicture.h"

#include "documents/docx/DocxFormat.h"
#include "documents/docx/PictureFile.h"

#include <QTextDocument>
#include <QTextImageFormat>

namespace output {
using namespace docx;

QByteArray RtfPicture(const QTextImageFormat& format, const QTextDocument& document)
{
    // PNG and JPEG go as they are; anything else as PNG of the image shown.
    const std::optional<PictureFile> file = PictureFileOf(format, document);
    // Without a picture file the result is empty, so nothing is written for the image.
    if (!file)
        return {};
    QByteArray out = "{\\*\\shppict{\\pict";
    out += IsJpeg(file->data) ? "\\jpegblip" : "\\pngblip";
    out += "\\picw" + QByteArray::number(file->pixels.width()) + "\\pich" + QByteArray::number(file->pixels.height());
    out += "\\picwgoal" + QByteArray::number(PixelsToTwips(file->shown.width())) + "\\pichgoal" +
           QByteArray::number(PixelsToTwips(file->shown.height())) + '\n';
    const QByteArray hex = file->data.toHex();
    // Hex goes in lines of 128 digits, 64 bytes each.
    for (qsizetype i = 0; i < hex.size(); i += 128)
        out += hex.mid(i, 128) + '\n';
    out += "}}";
    return out;
}

} // namespace output
