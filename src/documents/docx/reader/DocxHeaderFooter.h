#pragma once
#include "documents/docx/reader/DocxBodyReader.h"

class QTextDocument;

namespace docx {

// Reads the headers and footers the section names into the body document's
// TemplateParts, each a rich-text document of its own read like the body.
void ReadHeadersAndFooters(const Section& section, PartContext& bodyContext, QTextDocument& body);

// Reads one part (the main document, a header or a footer) with the reader
// above; the part's text and relationships come from the package.
void ReadPart(const QByteArray& xml, PartContext& context, QTextDocument& into, bool headerOrFooter, Section* section);

} // namespace docx
