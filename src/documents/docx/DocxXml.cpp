/*
 * Matches elements and attributes of Word's main namespace, transitional or strict, and turns
 * attribute text into bounded numbers and toggles. CheckedNumber is the parser behind NumberAttr
 * and IntAttr. It refuses anything that is not finite and within the caller's range, so callers
 * fall back as if the attribute were absent.
 */
#include "documents/docx/DocxXml.h"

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
    // An attribute with no namespace counts as well as one in either Word namespace; the first
    // match in attribute order wins.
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

std::optional<double> CheckedNumber(QStringView text, double low, double high)
{
    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    double value = text.toDouble(&ok);
    if (!ok) {
        // A number with a unit after it: the digits count, the unit must be
        // letters only (so "1e999x" or "12,5" are not numbers).
        qsizetype end = 0;
        if (text[0] == QLatin1Char('-') || text[0] == QLatin1Char('+'))
            ++end;
        const qsizetype digitsStart = end;
        while (end < text.size() && text[end].unicode() >= '0' && text[end].unicode() <= '9')
            ++end;
        if (end == digitsStart)
            return std::nullopt;
        // A fraction counts only with a digit after the dot: "12.pt" stops at "12", then the unit
        // ".pt" fails the letters check.
        if (end + 1 < text.size() && text[end] == QLatin1Char('.') && text[end + 1].unicode() >= '0' &&
            text[end + 1].unicode() <= '9') {
            ++end;
            while (end < text.size() && text[end].unicode() >= '0' && text[end].unicode() <= '9')
                ++end;
        }
        const QStringView unit = text.mid(end);
        // A unit of one to eight letters is allowed: "567twips" gives digits "567", unit "twips",
        // value 567.
        if (unit.isEmpty() || unit.size() > 8)
            return std::nullopt;
        for (const QChar c : unit)
            if (!((c.unicode() >= 'a' && c.unicode() <= 'z') || (c.unicode() >= 'A' && c.unicode() <= 'Z')))
                return std::nullopt;
        // Any unit starting with e or E is refused, "3em" included.
        if (unit.startsWith(QLatin1Char('e')) || unit.startsWith(QLatin1Char('E')))
            return std::nullopt; // an exponent gone wrong, not a unit
        value = text.left(end).toDouble(&ok);
        if (!ok)
            return std::nullopt;
    }
    // NaN fails both comparisons; infinities and huge values fail one.
    if (!(value >= low && value <= high))
        return std::nullopt;
    return value;
}

std::optional<double> NumberAttr(const QXmlStreamReader& reader, QLatin1String localName, double low, double high)
{
    return CheckedNumber(Attr(reader, localName), low, high);
}

std::optional<int> IntAttr(const QXmlStreamReader& reader, QLatin1String localName, int low, int high)
{
    // Within [low, high], both ints: the conversion below is exact and safe.
    const auto value = CheckedNumber(Attr(reader, localName), low, high);
    if (!value)
        return std::nullopt;
    return static_cast<int>(*value);
}

bool Toggle(const QXmlStreamReader& reader)
{
    // A missing val reads as empty, which is not an off word, so <w:b/> is on. Trimming and
    // lowercasing make " False " off, while "1", "on" or any other text is on.
    const QString value = Attr(reader, QLatin1String("val")).trimmed().toLower();
    return !(value == QLatin1String("0") || value == QLatin1String("false") || value == QLatin1String("off") ||
             value == QLatin1String("none"));
}

} // namespace docx::xml
