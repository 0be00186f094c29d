#pragma once
#include "documents/docx/DocxFormat.h"
#include "documents/docx/TemplateParts.h"

#include <QString>
#include <array>

class QXmlStreamReader;

namespace docx {

// A section's properties (<w:sectPr>): its page, and the relationship ids of
// its headers and footers by kind (empty where it has none).
struct Section {
    PageSetup page;
    std::array<QString, 3> headers;
    std::array<QString, 3> footers;
};

// Reads the <w:sectPr> the reader stands at; what it does not state stays as
// in `section`.
void ReadSection(QXmlStreamReader& reader, Section& section);

// settings.xml: the default tab stop in twips, and whether even pages have
// headers of their own.
struct DocumentSettings {
    int defaultTabStop = 420;
    bool evenAndOddHeaders = false;
    static DocumentSettings Parse(const QByteArray& settingsXml);
};

} // namespace docx
