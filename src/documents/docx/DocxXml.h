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

// The one way a number is taken from a file: a decimal number, optionally
// followed by a unit some writers add ("1440", "12.5", "567twips"), finite
// and within [low, high]; anything else is no number at all, and the caller
// treats the attribute as absent. Never yields NaN or infinity.
std::optional<double> CheckedNumber(QStringView text, double low, double high);
// The same for a whole-number attribute; a fraction is cut off.
std::optional<int> IntAttr(const QXmlStreamReader& reader, QLatin1String localName, int low, int high);
std::optional<double> NumberAttr(const QXmlStreamReader& reader, QLatin1String localName, double low, double high);

// A toggle such as <w:b/>, <w:b w:val="0"/>: true unless val says off.
bool Toggle(const QXmlStreamReader& reader);

} // namespace docx::xml
