#pragma once
#include <QByteArray>

class QTextDocument;
class QTextImageFormat;

namespace output {

// A picture of `document` as an RTF \pict group: PNG and JPEG pictures with
// the template's own bytes, anything else (or a picture with no bytes of its
// own) as PNG of the image the document shows; the size the document gives
// it. Empty when the document has no such image.
QByteArray RtfPicture(const QTextImageFormat& format, const QTextDocument& document);

} // namespace output
