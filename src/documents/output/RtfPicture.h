#pragma once
#include <QByteArray>

class QTextDocument;
class QTextImageFormat;

namespace output {

// A picture of `document` as an RTF \pict group: PNG and JPEG pictures with
// their own bytes (the template's, or those of a pasted picture), anything
// else as PNG of the image the document shows; the size the document shows
// it at. Empty when the document has no such image.
QByteArray RtfPicture(const QTextImageFormat& format, const QTextDocument& document);

} // namespace output
