#pragma once
#include <QByteArray>

class QTextDocument;

namespace docx {

// A Word file made from the document alone, for a document that did not come
// from a Word file: its body, styles with the document's faces and size,
// settings and properties, its pictures, numbering and links, every part
// declared.
QByteArray NewPackage(const QTextDocument& document);

} // namespace docx
