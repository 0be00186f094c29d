#include "documents/output/RtfPicture.h"

#include "documents/docx/DocxFormat.h"

#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

namespace output {
using namespace docx;

namespace {
QImage ImageOf(const QTextImageFormat& format, const QTextDocument& document)
{
    const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(format.name()));
    switch (resource.metaType().id()) {
    case QMetaType::QImage:
        return resource.value<QImage>();
    case QMetaType::QPixmap:
        return resource.value<QPixmap>().toImage();
    case QMetaType::QByteArray:
        return QImage::fromData(resource.toByteArray());
    default:
        return {};
    }
}

bool IsPng(const QByteArray& data)
{
    return data.startsWith("\x89PNG\r\n\x1a\n");
}
bool IsJpeg(const QByteArray& data)
{
    return data.startsWith("\xff\xd8\xff");
}
} // namespace

QByteArray RtfPicture(const QTextImageFormat& format, const QTextDocument& document)
{
    QByteArray data = format.property(PictureDataProperty).toByteArray();
    QImage image = ImageOf(format, document);
    if (image.isNull() && !data.isEmpty())
        image = QImage::fromData(data);
    if (image.isNull())
        return {};
    if (!IsPng(data) && !IsJpeg(data)) {
        // Word and LibreOffice read PNG from RTF; other kinds go as PNG.
        data.clear();
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    // The size shown: the format's, else the image's own at screen pixels.
    const double width = format.width() > 0 ? format.width() : image.width();
    const double height = format.height() > 0 ? format.height() : image.height();
    QByteArray out = "{\\*\\shppict{\\pict";
    out += IsJpeg(data) ? "\\jpegblip" : "\\pngblip";
    out += "\\picw" + QByteArray::number(image.width()) + "\\pich" + QByteArray::number(image.height());
    out += "\\picwgoal" + QByteArray::number(PixelsToTwips(width)) + "\\pichgoal" +
           QByteArray::number(PixelsToTwips(height)) + '\n';
    const QByteArray hex = data.toHex();
    for (qsizetype i = 0; i < hex.size(); i += 128)
        out += hex.mid(i, 128) + '\n';
    out += "}}";
    return out;
}

} // namespace output
