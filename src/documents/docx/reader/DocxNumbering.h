#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QTextListFormat>
#include <optional>

class QByteArray;

namespace docx {

// numbering.xml: how each numbering instance (w:num) numbers its levels, so
// that numbered and bulleted paragraphs show their numbers in the view.
class Numbering {
public:
    Numbering() = default;
    // Read when a paragraph first asks for its numbering: most templates
    // number nothing, and their numbering part is large.
    explicit Numbering(const QByteArray& numberingXml) : m_xml(numberingXml) {}

    // The list format of level `level` of instance `numId`, carrying both,
    // or nothing when the file defines no such numbering (or "no numbering").
    std::optional<QTextListFormat> listFormat(int numId, int level) const;

    static constexpr int MaxLevel = 8;

private:
    struct Level {
        QString format = QStringLiteral("decimal"); // w:numFmt
        QString text;                               // w:lvlText, "%1." etc.
    };
    struct Abstract {
        Level levels[MaxLevel + 1];
    };
    void parse() const;
    QByteArray m_xml;
    mutable bool m_parsed = false;
    mutable QHash<int, Abstract> m_abstracts; // by abstractNumId
    mutable QHash<int, int> m_instances;      // numId -> abstractNumId
};

} // namespace docx
