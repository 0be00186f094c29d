/*
 * Opens a Word file's zip archive from memory and reads its parts by name, turning relationship
 * targets into archive paths. The constructor finds the main document through the package
 * relationships, or falls back to word/document.xml. It then loads the main document's
 * relationships and uses them, or fixed names beside the main part, to load the styles, theme,
 * settings and numbering parts. Every read goes through part(), which bounds each part's size
 * while reading, and the entry count is checked once at open. Any failure throws DocxError.
 */
#include "documents/docx/DocxPackage.h"

#include "documents/docx/DocxError.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <optional>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace docx {

QString ResolveTarget(const QString& fromPart, const QString& rawTarget)
{
    QString target = rawTarget;
    target.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QStringList parts;
    // Without a leading slash the target starts from fromPart's folder ("word/document.xml" gives
    // ["word"]); with one, it starts at the archive root, so the result never begins with a slash.
    if (!target.startsWith(QLatin1Char('/')))
        parts = fromPart.section(QLatin1Char('/'), 0, -2).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& piece : target.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // A ".." above the root is dropped rather than refused, so "../../a.xml" from
        // "word/document.xml" becomes "a.xml".
        if (piece == QLatin1String("..")) {
            if (!parts.isEmpty())
                parts.removeLast();
        } else if (piece != QLatin1String(".")) {
            parts << piece;
        }
    }
    return parts.join(QLatin1Char('/'));
}

QString RelationshipsPartOf(const QString& part)
{
    const QString folder = part.section(QLatin1Char('/'), 0, -2);
    const QString file = part.section(QLatin1Char('/'), -1);
    // A part with no folder gets "_rels/…" with no leading slash.
    return (folder.isEmpty() ? QString() : folder + QLatin1Char('/')) + QStringLiteral("_rels/") + file +
           QStringLiteral(".rels");
}

Relationships ParseRelationships(const QByteArray& xml, const QString& fromPart)
{
    Relationships relationships;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        // Any element whose local name is Relationship counts, whatever its namespace.
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != QLatin1String("Relationship"))
            continue;
        const auto attributes = reader.attributes();
        const QString id = attributes.value(QLatin1String("Id")).toString();
        // An empty id, a repeated id (the first one wins) and any entry past MaxParts are skipped,
        // so the table's size stays bounded.
        if (id.isEmpty() || relationships.contains(id) || relationships.size() >= DocxPackage::MaxParts)
            continue;
        Relationship relationship;
        // Only the type URI's last segment is kept: ".../relationships/image" becomes "image".
        relationship.type = attributes.value(QLatin1String("Type")).toString().section(QLatin1Char('/'), -1);
        relationship.external = attributes.value(QLatin1String("TargetMode")) == QLatin1String("External");
        const QString target = attributes.value(QLatin1String("Target")).toString();
        // External targets such as links stay as written; internal ones become archive paths.
        relationship.target = relationship.external ? target : ResolveTarget(fromPart, target);
        relationships.insert(id, relationship);
    }
    return relationships;
}

} // namespace docx

using namespace docx;

namespace {
const QString kNotWordFile = QStringLiteral("不是Word文档（.docx）格式，或文件已损坏");

// The first part of a type among the relationships.
QString targetOfType(const Relationships& relationships, const QString& type)
{
    // When several relationships share the type, the smallest id as a string wins ("rId10" before
    // "rId2"), so the choice does not depend on hash order.
    QString found;
    for (auto it = relationships.cbegin(); it != relationships.cend(); ++it)
        if (!it->external && it->type == type && (found.isEmpty() || it.key() < found))
            found = it.key();
    return found.isEmpty() ? QString() : relationships.value(found).target;
}
} // namespace

DocxPackage::DocxPackage(const QByteArray& fileContents)
    : m_contents(fileContents), m_buffer(std::make_unique<QBuffer>(&m_contents)),
      m_zip(std::make_unique<QuaZip>(m_buffer.get()))
{
    // QuaZip reads through m_buffer over m_contents, so these members must be built in this order
    // and must live as long as the package.
    if (!m_zip->open(QuaZip::mdUnzip))
        throw DocxError(kNotWordFile);
    if (m_zip->getEntriesCount() > MaxParts)
        throw DocxError(QStringLiteral("文件中的部件过多"));

    // If _rels/.rels is missing or has no officeDocument target, m_mainPart stays empty and part()
    // yields nothing, which leads to the fallback below.
    if (const auto packageRels = part(QStringLiteral("_rels/.rels")))
        m_mainPart = targetOfType(ParseRelationships(*packageRels, QString()), QStringLiteral("officeDocument"));
    std::optional<QByteArray> main = part(m_mainPart);
    if (!main) {
        m_mainPart = QStringLiteral("word/document.xml");
        main = part(m_mainPart);
    }
    if (!main)
        throw DocxError(kNotWordFile);
    m_mainDocument = *main;

    m_mainRelationships = relationshipsOf(m_mainPart);
    // An absent related part becomes an empty array, not an error; a fallback name resolves beside
    // the main part ("styles.xml" becomes "word/styles.xml").
    auto relatedPart = [&](const char* type, const char* fallback) {
        std::optional<QByteArray> found = part(targetOfType(m_mainRelationships, QString::fromLatin1(type)));
        if (!found)
            found = part(ResolveTarget(m_mainPart, QString::fromLatin1(fallback)));
        return found.value_or(QByteArray());
    };
    m_styles = relatedPart("styles", "styles.xml");
    m_theme = relatedPart("theme", "theme/theme1.xml");
    m_settings = relatedPart("settings", "settings.xml");
    m_numbering = relatedPart("numbering", "numbering.xml");
}

DocxPackage::~DocxPackage() = default;

std::optional<QByteArray> DocxPackage::part(const QString& name, bool xml)
{
    // Names match case-insensitively. This call also selects the entry that the QuaZipFile below
    // opens.
    if (name.isEmpty() || !m_zip->setCurrentFile(name, QuaZip::csInsensitive))
        return std::nullopt;
    const qint64 limit = xml ? MaxXmlPartSize : MaxPartSize;
    QuaZipFile file(m_zip.get());
    if (!file.open(QIODevice::ReadOnly))
        throw DocxError(kNotWordFile);
    // This first check trusts the size the directory declares; the read loop checks again against
    // the real data.
    if (file.usize() > limit)
        throw DocxError(QStringLiteral("文件内容过大"));
    QByteArray data;
    data.reserve(qBound<qint64>(0, file.usize(), limit));
    char chunk[64 * 1024];
    for (;;) {
        const qint64 n = file.read(chunk, sizeof chunk);
        if (n < 0)
            throw DocxError(kNotWordFile);
        if (n == 0)
            break;
        // The size in the directory may lie; the data decides.
        if (data.size() + n > limit)
            throw DocxError(QStringLiteral("文件内容过大"));
        data.append(chunk, n);
    }
    file.close();
    // A zip error reported after closing makes the whole file unreadable, not just this part.
    if (file.getZipError() != UNZ_OK)
        throw DocxError(kNotWordFile);
    return data;
}

Relationships DocxPackage::relationshipsOf(const QString& partName)
{
    // A part with no relationships part of its own yields an empty table.
    const auto xml = part(RelationshipsPartOf(partName));
    return xml ? ParseRelationships(*xml, partName) : Relationships();
}
