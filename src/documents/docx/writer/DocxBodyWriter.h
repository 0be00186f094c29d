#pragma once
#include <QString>

class QTextDocument;
class QXmlStreamWriter;

namespace docx {

class PackageAdditions;
extern const QString kWordNamespace;

// Writes the document's paragraphs and tables as a <w:body>: runs with their
// faces for Latin and Chinese text, tables with their grid, fields as fields,
// the template's pictures and numbering as the template had them, pictures
// and lists from elsewhere (pasted, made in the view) as inline drawings and
// numbered paragraphs whose files and definitions `additions` adds to the
// package. The body ends with `sectionXml` as it stands (the template's own
// section), or with a section of the document's page when it is empty.
void WriteBody(QXmlStreamWriter& xml, const QTextDocument& document, PackageAdditions& additions,
               const QString& sectionXml);

} // namespace docx
