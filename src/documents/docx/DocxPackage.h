#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>
#include <memory>

class QuaZip;
class QBuffer;

namespace docx {

// One relationship of a part: what kind of part it names (the last segment
// of its type, e.g. "image", "header") and the part's name in the archive.
struct Relationship {
    QString type;
    QString target;
    bool external = false;
};
using Relationships = QHash<QString, Relationship>; // by id ("rId7")

// Resolves a relationship target against the folder of the part that names
// it ("media/image1.png" from "word/document.xml" is "word/media/image1.png").
QString ResolveTarget(const QString& fromPart, const QString& target);
// "word/_rels/document.xml.rels" for "word/document.xml".
QString RelationshipsPartOf(const QString& part);
Relationships ParseRelationships(const QByteArray& xml, const QString& fromPart);

} // namespace docx

// A Word file (a zip archive) opened for reading its parts by name. Parts are
// read whole into memory on request; sizes and counts are bounded so that a
// damaged or hostile file cannot exhaust memory. Throws DocxError.
class DocxPackage {
public:
    explicit DocxPackage(const QByteArray& fileContents);
    ~DocxPackage();

    // The main document part ("word/document.xml" as a rule) and its text.
    const QString& mainPartName() const { return m_mainPart; }
    QByteArray mainDocument() const { return m_mainDocument; }
    const docx::Relationships& mainRelationships() const { return m_mainRelationships; }
    // Parts related to the main document; empty when the file has none.
    QByteArray styles() const { return m_styles; }
    QByteArray theme() const { return m_theme; }
    QByteArray settings() const { return m_settings; }
    QByteArray numbering() const { return m_numbering; }

    // Any part by name, or nothing when the archive has none of that name.
    // XML parts are bounded more tightly than pictures.
    std::optional<QByteArray> part(const QString& name, bool xml = true);
    docx::Relationships relationshipsOf(const QString& part);

    // Larger than any part of a letter or contract, by far.
    static constexpr qint64 MaxXmlPartSize = 32 * 1024 * 1024;
    static constexpr qint64 MaxPartSize = 64 * 1024 * 1024;
    static constexpr int MaxParts = 2000;

private:
    QByteArray m_contents;
    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<QuaZip> m_zip;
    QString m_mainPart;
    QByteArray m_mainDocument;
    docx::Relationships m_mainRelationships;
    QByteArray m_styles;
    QByteArray m_theme;
    QByteArray m_settings;
    QByteArray m_numbering;
};
