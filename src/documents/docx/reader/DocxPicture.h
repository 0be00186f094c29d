#pragma once
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QTextImageFormat>

class QTextDocument;
class QXmlStreamReader;

namespace docx {

// A picture as a part's XML states it: the element itself, verbatim, the
// relationship that names its picture file, and its size on the page.
struct PictureElement {
    QString xml;
    QString relationshipId;
    qint64 widthEmu = 0; // English metric units: 914400 to the inch
    qint64 heightEmu = 0;
};

// Reads the picture element the reader stands at (<w:drawing>, <w:pict> or a
// markup-compatibility choice holding them) to its end. `source` is the text
// the reader reads, from which the element is taken as it stands.
PictureElement ReadPictureElement(QXmlStreamReader& reader, QStringView source);

// The format that shows the picture in `document` (its image registered as a
// resource there) and keeps what a Word file needs of it.
QTextImageFormat PictureFormat(QTextDocument& document, const PictureElement& picture, const QByteArray& data);

// Makes sure every picture in `document` has its image as a resource there,
// e.g. after pictures were pasted from another document.
void RegisterPictureResources(QTextDocument& document);

} // namespace docx
