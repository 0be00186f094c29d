/*
 * Opens a .docx held in memory as a zip archive and extracts the main document and its styles,
 * theme and settings parts. The package relationships name the main part, with word/document.xml
 * as the fallback. The main part's own relationships, resolved against its folder, name the other
 * three, each with a conventional fallback path. readPart caps every part at MaxPartSize, checking
 * both the size the zip directory states and the bytes actually inflated. Any failure to open or
 * read the archive becomes a DocxError with a message for the user.
 */
#include "DocxPackage.h"

#include "DocxReader.h"

#include <QBuffer>
#include <QHash>
#include <QXmlStreamReader>
#include <optional>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace {
const QString kNotWordFile = QStringLiteral("不是Word文档（.docx）格式，或文件已损坏");

// One part of the archive, or nothing when the archive has no such part.
std::optional<QByteArray> readPart(QuaZip& zip, const QString& name)
{
    // An empty name means no relationship named the part, so it counts as absent; names match
    // regardless of case.
    if (name.isEmpty() || !zip.setCurrentFile(name, QuaZip::csInsensitive))
        return std::nullopt;
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly))
        throw DocxError(kNotWordFile);
    // This first check uses the size the directory states, before anything is inflated.
    if (file.usize() > DocxPackage::MaxPartSize)
        throw DocxError(QStringLiteral("文件内容过大"));
    QByteArray data;
    char chunk[64 * 1024];
    for (;;) {
        const qint64 n = file.read(chunk, sizeof chunk);
        if (n < 0)
            throw DocxError(kNotWordFile);
        if (n == 0)
            break;
        data.append(chunk, n);
        // The size in the directory may lie; the data decides.
        if (data.size() > DocxPackage::MaxPartSize)
            throw DocxError(QStringLiteral("文件内容过大"));
    }
    file.close();
    // Errors reported only when the entry is closed, such as a checksum mismatch, still reject the
    // file.
    if (file.getZipError() != UNZ_OK)
        throw DocxError(kNotWordFile);
    return data;
}

// "word/document.xml" from a relationship target, relative to `base` (the
// folder of the part that names it) unless it starts at the root.
QString resolveTarget(const QString& base, QString target)
{
    // Example: base "word" and target "../customXml/item1.xml" give "customXml/item1.xml", while
    // "/word/styles.xml" ignores the base and gives "word/styles.xml". A ".." with nothing left to
    // remove is dropped, so the result never climbs above the archive root.
    target.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QStringList parts;
    if (!target.startsWith(QLatin1Char('/')) && !base.isEmpty())
        parts = base.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& piece : target.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (piece == QLatin1String("..")) {
            if (!parts.isEmpty())
                parts.removeLast();
        } else if (piece != QLatin1String("."))
            parts << piece;
    }
    return parts.join(QLatin1Char('/'));
}

// Relationship type (its last path segment, e.g. "styles") -> part name.
QHash<QString, QString> readRelationships(const QByteArray& xml, const QString& base)
{
    // Only the first relationship of each type is kept, and targets outside the package are
    // skipped. A Type ending in "/officeDocument" is stored under "officeDocument".
    QHash<QString, QString> targets;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != QLatin1String("Relationship"))
            continue;
        const auto attributes = reader.attributes();
        if (attributes.value(QLatin1String("TargetMode")) == QLatin1String("External"))
            continue;
        const QString type = attributes.value(QLatin1String("Type")).toString().section(QLatin1Char('/'), -1);
        if (!targets.contains(type))
            targets.insert(type, resolveTarget(base, attributes.value(QLatin1String("Target")).toString()));
    }
    return targets;
}

QString folderOf(const QString& part)
{
    return part.section(QLatin1Char('/'), 0, -2);
}
// Example: "word/document.xml" gives "word/_rels/document.xml.rels", and a part at the root,
// "document.xml", gives "_rels/document.xml.rels".
QString relationshipsOf(const QString& part)
{
    const QString folder = folderOf(part);
    const QString file = part.section(QLatin1Char('/'), -1);
    return (folder.isEmpty() ? QString() : folder + QLatin1Char('/')) + QStringLiteral("_rels/") + file +
           QStringLiteral(".rels");
}
} // namespace

DocxPackage::DocxPackage(const QByteArray& fileContents)
{
    // The bytes are copied because QBuffer wraps a non-const QByteArray.
    QByteArray contents = fileContents;
    QBuffer buffer(&contents);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdUnzip))
        throw DocxError(kNotWordFile);

    QString mainPart;
    if (const auto packageRels = readPart(zip, QStringLiteral("_rels/.rels")))
        mainPart = readRelationships(*packageRels, QString()).value(QStringLiteral("officeDocument"));
    // When the package relationships are missing, or name a part the archive lacks, readPart
    // returns nothing and the conventional path is tried.
    std::optional<QByteArray> main = readPart(zip, mainPart);
    if (!main) {
        mainPart = QStringLiteral("word/document.xml");
        main = readPart(zip, mainPart);
    }
    if (!main)
        throw DocxError(kNotWordFile);
    m_mainDocument = *main;

    QHash<QString, QString> related;
    if (const auto documentRels = readPart(zip, relationshipsOf(mainPart)))
        related = readRelationships(*documentRels, folderOf(mainPart));
    // Each related part is looked up by relationship type first, then at its usual path beside the
    // main part. A part found by neither becomes an empty array, not an error.
    auto relatedPart = [&](const char* type, const char* fallback) {
        std::optional<QByteArray> part = readPart(zip, related.value(QString::fromLatin1(type)));
        if (!part)
            part = readPart(zip, resolveTarget(folderOf(mainPart), QString::fromLatin1(fallback)));
        return part.value_or(QByteArray());
    };
    m_styles = relatedPart("styles", "styles.xml");
    m_theme = relatedPart("theme", "theme/theme1.xml");
    m_settings = relatedPart("settings", "settings.xml");
}
