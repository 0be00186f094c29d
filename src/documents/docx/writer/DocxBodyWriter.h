#pragma once
#include <QString>
#include <QTextImageFormat>
#include <functional>

class QTextDocument;
class QXmlStreamWriter;

namespace docx {

extern const QString kWordNamespace;

// The relationship id under which the package being written holds a
// picture's file; empty leaves the picture out.
using PictureIds = std::function<QString(const QTextImageFormat&)>;

// Writes the document's paragraphs and tables as a <w:body>: runs with their
// faces for Latin and Chinese text, tables with their grid, fields as fields,
// the template's pictures and numbering as the template had them. The body
// ends with `sectionXml` as it stands (the template's own section), or with a
// section of the document's page when it is empty.
void WriteBody(QXmlStreamWriter& xml, const QTextDocument& document, const PictureIds& pictureIds,
               const QString& sectionXml);

} // namespace docx
