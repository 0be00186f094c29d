/*
 * Matches elements and attributes of Word's main vocabulary in either its transitional or its
 * strict namespace, and reads attribute values as text, whole numbers or on/off toggles. An
 * attribute with no namespace counts as Word's too. IntAttr and Toggle both read through Attr.
 */
#include "DocxXml.h"

namespace docx::xml {
namespace {
const QLatin1String kWordMain("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
const QLatin1String kWordStrict("http://purl.oclc.org/ooxml/wordprocessingml/main");

bool isWordNamespace(QStringView uri)
{
    return uri == kWordMain || uri == kWordStrict;
}
} // namespace

bool IsWord(const QXmlStreamReader& reader)
{
    return isWordNamespace(reader.namespaceUri());
}

bool Is(const QXmlStreamReader& reader, QLatin1String localName)
{
    return reader.name() == localName && IsWord(reader);
}

QString Attr(const QXmlStreamReader& reader, QLatin1String localName)
{
    // The first matching attribute wins. An attribute that is present but empty reads the same as
    // an absent one; HasAttr tells the two apart.
    for (const QXmlStreamAttribute& attribute : reader.attributes())
        if (attribute.name() == localName &&
            (attribute.namespaceUri().isEmpty() || isWordNamespace(attribute.namespaceUri())))
            return attribute.value().toString();
    return {};
}

bool HasAttr(const QXmlStreamReader& reader, QLatin1String localName)
{
    for (const QXmlStreamAttribute& attribute : reader.attributes())
        if (attribute.name() == localName &&
            (attribute.namespaceUri().isEmpty() || isWordNamespace(attribute.namespaceUri())))
            return true;
    return false;
}

std::optional<int> IntAttr(const QXmlStreamReader& reader, QLatin1String localName)
{
    QString text = Attr(reader, localName).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // Some writers put a unit or a fraction on what should be a whole number.
    bool ok = false;
    // Parsing as a double first accepts "12.7", which becomes 12 (cut toward zero), and "1e3",
    // which becomes 1000.
    const double value = text.toDouble(&ok);
    if (!ok) {
        // When that parse fails, the leading digits are used, with an optional minus sign first:
        // "12pt" gives 12 and "-3x" gives -3. "abc" leaves nothing to parse, so the result is
        // nullopt.
        qsizetype end = 0;
        while (end < text.size() && (text[end].isDigit() || (end == 0 && text[end] == QLatin1Char('-'))))
            ++end;
        const int whole = text.left(end).toInt(&ok);
        return ok ? std::optional<int>(whole) : std::nullopt;
    }
    // Values beyond a billion either way are rejected, so the cast to int cannot overflow.
    if (value > 1e9 || value < -1e9)
        return std::nullopt;
    return static_cast<int>(value);
}

bool Toggle(const QXmlStreamReader& reader)
{
    // A missing val reads as empty, so a bare element such as <w:b/> is on.
    const QString value = Attr(reader, QLatin1String("val")).trimmed().toLower();
    return !(value == QLatin1String("0") || value == QLatin1String("false") || value == QLatin1String("off") ||
             value == QLatin1String("none"));
}

} // namespace docx::xml
