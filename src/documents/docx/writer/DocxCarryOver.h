#pragma once
#include <QByteArray>

class QTextDocument;

namespace docx {

class TemplateParts;

// The template's own package with the document's body in it: the body is
// written anew from the document, the headers and footers get the same
// placeholders filled, pictures the body no longer shows are dropped and
// pictures it gained are added, lists made in the view get numbering
// definitions added to the numbering part (a part of their own where the
// template has none), links their relationships; every other part (styles,
// theme, fonts, settings, properties, the section with its headers and
// footers) is carried over byte for byte. Throws DocxError.
QByteArray CarryOverPackage(const QTextDocument& document, const TemplateParts& parts);

} // namespace docx
