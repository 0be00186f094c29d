#pragma once
#include <QByteArray>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <optional>

class QTextDocument;
class QTextImageFormat;

namespace docx {

// A picture of the view as a saved file holds it: its bytes (PNG, or JPEG
// where the picture is one) and the size it is shown at, in layout pixels.
struct PictureFile {
    QByteArray data;
    QString extension; // "png" or "jpeg"
    QSizeF shown;
    QSize pixels; // the image's own
};

// The file of a picture in `document`: the bytes it came with (a template's
// or clause document's picture, a pasted PNG or JPEG), else those of the
// data: URL or file it names, else its image as PNG. The size is the one the
// view shows: the format's, one side from the other by the image's
// proportions, else the image's own. Nothing when the image cannot be had.
std::optional<PictureFile> PictureFileOf(const QTextImageFormat& format, const QTextDocument& document);

bool IsPng(const QByteArray& data);
bool IsJpeg(const QByteArray& data);

} // namespace docx
