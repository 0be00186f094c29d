/*
 * Reads a section's <w:sectPr> into a Section and settings.xml into DocumentSettings. ReadSection
 * walks the section's direct children, storing header and footer relationship ids by kind and
 * updating the page setup field by field, so whatever the section omits keeps the value the caller
 * put in `section`. DocumentSettings::Parse reads the root's children the same way and keeps its
 * defaults for anything absent or out of range.
 */
#include "documents/docx/reader/DocxSection.h"

#include "documents/docx/DocxXml.h"

#include <QXmlStreamReader>

namespace docx {
using namespace xml;

namespace {
// Any type other than "first" or "even", a missing one included, maps to the default kind.
int kindIndex(const QString& type)
{
    if (type == QLatin1String("first"))
        return int(HeaderFooterKind::First);
    if (type == QLatin1String("even"))
        return int(HeaderFooterKind::Even);
    return int(HeaderFooterKind::Default);
}

// Matched by local name alone, so the relationship id is found whatever prefix the file binds to
// its namespace.
QString relationshipId(const QXmlStreamReader& reader)
{
    for (const QXmlStreamAttribute& attribute : reader.attributes())
        if (attribute.name() == QLatin1String("id"))
            return attribute.value().toString();
    return {};
}
} // namespace

void ReadSection(QXmlStreamReader& reader, Section& section)
{
    PageSetup& page = section.page;
    while (reader.readNextStartElement()) {
        if (Is(reader, QLatin1String("headerReference"))) {
            // A later reference of the same kind replaces an earlier one.
            section.headers[kindIndex(Attr(reader, QLatin1String("type")))] = relationshipId(reader);
        } else if (Is(reader, QLatin1String("footerReference"))) {
            section.footers[kindIndex(Attr(reader, QLatin1String("type")))] = relationshipId(reader);
        } else if (Is(reader, QLatin1String("pgSz"))) {
            // A missing value or one outside 1..kMaxTwips keeps the previous one. A sheet given as
            // w=11906 h=16838 with orient="landscape" ends up 16838 by 11906.
            page.width = IntAttr(reader, QLatin1String("w"), 1, kMaxTwips).value_or(page.width);
            page.height = IntAttr(reader, QLatin1String("h"), 1, kMaxTwips).value_or(page.height);
            // Word states a landscape sheet as wider than high; some writers
            // only say "landscape".
            if (Attr(reader, QLatin1String("orient")) == QLatin1String("landscape") && page.width < page.height)
                std::swap(page.width, page.height);
        } else if (Is(reader, QLatin1String("pgMar"))) {
            // Top and bottom may be negative ("do not move the text for the
            // header"); the distance is what counts.
            auto margin = [&](const char* name, int fallback) {
                // E.g. top="-1440" gives 1440; a missing or out-of-range attribute keeps the
                // fallback, the current value.
                return std::abs(IntAttr(reader, QLatin1String(name), -kMaxTwips, kMaxTwips).value_or(fallback));
            };
            page.top = margin("top", page.top);
            page.right = margin("right", page.right);
            page.bottom = margin("bottom", page.bottom);
            page.left = margin("left", page.left);
            page.header = margin("header", page.header);
            page.footer = margin("footer", page.footer);
        } else if (Is(reader, QLatin1String("titlePg"))) {
            page.titlePage = Toggle(reader);
        }
        // Every branch reads only attributes, so each child is skipped to its end here; without it
        // the next readNextStartElement would descend into the child.
        reader.skipCurrentElement();
    }
}

DocumentSettings DocumentSettings::Parse(const QByteArray& settingsXml)
{
    DocumentSettings settings;
    QXmlStreamReader reader(settingsXml);
    // The first start element is the settings root; the loop reads its children.
    if (!reader.readNextStartElement())
        return settings;
    while (reader.readNextStartElement()) {
        if (Is(reader, QLatin1String("defaultTabStop"))) {
            // Stops outside 72..7200 twips, a twentieth of an inch to five inches, are ignored and
            // the default stays.
            const int twips = IntAttr(reader, QLatin1String("val"), 0, kMaxTwips).value_or(0);
            if (twips >= 72 && twips <= 7200)
                settings.defaultTabStop = twips;
        } else if (Is(reader, QLatin1String("evenAndOddHeaders"))) {
            settings.evenAndOddHeaders = Toggle(reader);
        }
        reader.skipCurrentElement();
    }
    return settings;
}

} // namespace docx
