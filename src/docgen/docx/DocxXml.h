#pragma once
#include <QString>
#include <QXmlStreamReader>
#include <optional>

// Small helpers for walking WordprocessingML with QXmlStreamReader. Names are
// compared without prefix; both the transitional and the strict namespace of
// Word's main vocabulary count as Word's.
namespace docx::xml {

bool IsWord(const QXmlStreamReader& reader);
// The current element is Word's `localName`.
bool Is(const QXmlStreamReader& reader, QLatin1String localName);
// An attribute by local name (Word's namespace or none); empty when absent.
QString Attr(const QXmlStreamReader& reader, QLatin1String localName);
bool HasAttr(const QXmlStreamReader& reader, QLatin1String localName);
std::optional<int> IntAttr(const QXmlStreamReader& reader, QLatin1String localName);
// A toggle such as <w:b/>, <w:b w:val="0"/>: true unless val says off.
bool Toggle(const QXmlStreamReader& reader);

} // namespace docx::xml
