#include "documents/docx/PictureFile.h"

#include "documents/docx/DocxFormat.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

namespace docx {
namespace {
// No picture of a letter comes near this; a larger file is not read.
constexpr qint64 kMaxPictureBytes = 64 * 1024 * 1024;

// The payload of a "data:image/png;base64,..." name.
QByteArray dataUrlBytes(const QString& name)
{
    if (!name.startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
        return {};
    const qsizetype comma = name.indexOf(QLatin1Char(','));
    if (comma < 0)
        return {};
    const QString header = name.mid(5, comma - 5);
    const QByteArray payload = name.mid(comma + 1).toLatin1();
    if (header.endsWith(QLatin1String(";base64"), Qt::CaseInsensitive))
        return QByteArray::fromBase64(payload);
    return QByteArray::fromPercentEncoding(payload);
}

// The bytes of a picture named by a file on this machine.
QByteArray localFileBytes(const QString& name)
{
    const QUrl url(name);
    const QString path = url.isLocalFile() ? url.toLocalFile() : url.scheme().isEmpty() ? name : QString();
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxPictureBytes)
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage imageOf(const QVariant& resource)
{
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
} // namespace

bool IsPng(const QByteArray& data)
{
    return data.startsWith("\x89PNG\r\n\x1a\n");
}

bool IsJpeg(const QByteArray& data)
{
    return data.startsWith("\xff\xd8\xff");
}

std::optional<PictureFile> PictureFileOf(const QTextImageFormat& format, const QTextDocument& document)
{
    const QString name = format.name();
    QByteArray data = format.property(PictureDataProperty).toByteArray();
    if (data.isEmpty())
        data = dataUrlBytes(name);
    const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(name));
    if (data.isEmpty() && resource.metaType().id() == QMetaType::QByteArray)
        data = resource.toByteArray();
    if (data.isEmpty() && !name.isEmpty())
        data = localFileBytes(name);

    QImage image = imageOf(resource);
    if (image.isNull() && !data.isEmpty())
        image = QImage::fromData(data);
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return std::nullopt;

    PictureFile file;
    if (IsPng(data) || IsJpeg(data)) {
        file.data = data;
    } else {
        // GIF, BMP and pictures with no file of their own go as PNG, which
        // every word processor reads.
        QBuffer buffer(&file.data);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG"))
            return std::nullopt;
    }
    file.extension = IsJpeg(file.data) ? QStringLiteral("jpeg") : QStringLiteral("png");

    // The view's own rule: a side not given follows the other by the
    // image's proportions; neither given, the image's own size.
    double width = format.width() > 0 ? format.width() : 0;
    double height = format.height() > 0 ? format.height() : 0;
    if (width <= 0 && height <= 0) {
        width = image.width();
        height = image.height();
    } else if (width <= 0) {
        width = height * image.width() / image.height();
    } else if (height <= 0) {
        height = width * image.height() / image.width();
    }
    file.shown = QSizeF(width, height);
    file.pixels = image.size();
    return file;
}

} // namespace docx
