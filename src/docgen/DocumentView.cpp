#include "docgen/DocumentView.h"

#include "docgen/docx/DocxFormat.h"
#include "docgen/docx/PictureFile.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

namespace {
// A picture alone on the clipboard; what comes with text (a web page, a
// Word selection) is rich text and pasted as such.
bool isPictureOnly(const QMimeData* source)
{
    return source->hasImage() && !source->hasText();
}

// The picture's own file where the clipboard offers one, else PNG of it.
QByteArray pictureBytes(const QMimeData* source, const QImage& image)
{
    for (const char* type : {"image/png", "image/jpeg", "image/jpg"}) {
        const QByteArray data = source->data(QString::fromLatin1(type));
        if ((docx::IsPng(data) || docx::IsJpeg(data)) && !QImage::fromData(data).isNull())
            return data;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}
} // namespace

bool DocumentView::canInsertFromMimeData(const QMimeData* source) const
{
    return isPictureOnly(source) || QTextEdit::canInsertFromMimeData(source);
}

void DocumentView::insertFromMimeData(const QMimeData* source)
{
    if (!isPictureOnly(source) || isReadOnly()) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    const QImage image = qvariant_cast<QImage>(source->imageData());
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return;
    const QByteArray bytes = pictureBytes(source, image);
    const QString name = QStringLiteral("pasted-picture:") +
                         QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
    document()->addResource(QTextDocument::ImageResource, QUrl(name), image);

    // At its own size, but no wider than the text of the page it goes on.
    const double textWidth = docx::TwipsToPixels(docx::PageSetupOf(*document()).textWidth());
    const double scale = image.width() > textWidth && textWidth > 0 ? textWidth / image.width() : 1.0;
    QTextImageFormat format;
    format.setName(name);
    format.setWidth(image.width() * scale);
    format.setHeight(image.height() * scale);
    format.setProperty(docx::PictureDataProperty, bytes);
    textCursor().insertImage(format);
    ensureCursorVisible();
}
