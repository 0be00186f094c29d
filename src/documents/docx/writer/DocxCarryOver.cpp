/*
 * Saves a document into a copy of its template's package. The template is unzipped once and cached
 * along with its main document, split into the text before the body, the body's last section and
 * the text after the body. Each save copies the cached entries and writes a new body, letting
 * PackageAdditions collect the pictures, links and numbering that body needs. The body is then
 * spliced between head and tail, and the relationships are rewritten. Header and footer parts are
 * filled, content types gain the new extensions, media no part still uses are removed, and added
 * media and any new numbering part are appended before zipping. Parts left untouched keep their
 * compressed bytes.
 */
#include "documents/docx/writer/DocxCarryOver.h"

#include "documents/docx/DocxFormat.h"
#include "documents/docx/DocxPackage.h"
#include "documents/docx/DocxReader.h"
#include "documents/docx/TemplateParts.h"
#include "documents/docx/writer/DocxAdditions.h"
#include "documents/docx/writer/DocxBodyWriter.h"
#include "documents/docx/writer/DocxNewPackage.h"
#include "documents/docx/writer/DocxPartFill.h"
#include "documents/docx/writer/DocxZip.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <memory>
#include <vector>

namespace docx {
namespace {
// The main document's XML split around its body: what stands before the
// body's content, the last section's element, and what follows the body.
struct DocumentFrame {
    QString head;    // up to the body's start tag
    QString section; // <w:sectPr> of the body, verbatim; empty if none
    QString tail;    // after the body's end tag
};

// Works by offsets into the source text rather than by writing the XML again, so head and tail
// keep the template's exact text. depth counts the open elements: the body sits at depth 2 under
// the document element and its own sectPr at depth 3, so a sectPr nested deeper, as in a
// paragraph's properties, is not taken. After a start tag, characterOffset points just past it, so
// the last '<' before that offset is where the tag begins.
DocumentFrame frameOf(const QByteArray& documentXml)
{
    QString source = QString::fromUtf8(documentXml);
    // The byte-order mark is removed before any offset is taken, so head starts at the document's
    // own text.
    if (source.startsWith(QChar(0xFEFF)))
        source.remove(0, 1);
    QXmlStreamReader reader(source);
    DocumentFrame frame;
    int depth = 0;
    qint64 sectionStart = -1;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            const qint64 tagEnd = reader.characterOffset();
            if (depth == 2 && reader.name() == QLatin1String("body"))
                frame.head = source.left(source.left(tagEnd).lastIndexOf(QLatin1Char('<')));
            if (depth == 3 && reader.name() == QLatin1String("sectPr"))
                sectionStart = source.left(tagEnd).lastIndexOf(QLatin1Char('<'));
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth == 3 && sectionStart >= 0 && reader.name() == QLatin1String("sectPr")) {
                // After an end tag the offset lies past "</w:sectPr>", so section holds the whole
                // element with both tags; if the body held more than one such element, the last
                // would win.
                frame.section = source.mid(sectionStart, reader.characterOffset() - sectionStart);
                sectionStart = -1;
            }
            if (depth == 2 && reader.name() == QLatin1String("body"))
                frame.tail = source.mid(reader.characterOffset());
            --depth;
        }
    }
    // An empty head means no body start tag was met at depth 2, which makes the template as
    // unusable as a parse error.
    if (reader.hasError() || frame.head.isEmpty())
        throw DocxError(QStringLiteral("模板文件已损坏"));
    return frame;
}

// The relationships part with the relationships kept and added: pictures,
// links, and the numbering part where one was added.
QByteArray writeRelationships(const QByteArray& original, const QSet<QString>& dropped,
                              const QList<AddedRelationship>& added, const QString& numberingId,
                              const QString& numberingTarget)
{
    // Kept relationships are copied attribute by attribute, so their ids, types, targets and
    // target modes stay as they were, and only those whose Id is in dropped are left out. Added
    // ones follow, and then the numbering relationship when numberingTarget is set.
    const QString ns = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeDefaultNamespace(ns);
    xml.writeStartElement(ns, QStringLiteral("Relationships"));
    QXmlStreamReader reader(original);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != QLatin1String("Relationship"))
            continue;
        const auto attributes = reader.attributes();
        if (dropped.contains(attributes.value(QLatin1String("Id")).toString()))
            continue;
        xml.writeEmptyElement(ns, QStringLiteral("Relationship"));
        for (const QXmlStreamAttribute& attribute : attributes)
            xml.writeAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
    }
    for (const AddedRelationship& relationship : added) {
        xml.writeEmptyElement(ns, QStringLiteral("Relationship"));
        xml.writeAttribute(QStringLiteral("Id"), relationship.id);
        xml.writeAttribute(QStringLiteral("Type"), relationship.type);
        xml.writeAttribute(QStringLiteral("Target"), relationship.target);
        if (relationship.external)
            xml.writeAttribute(QStringLiteral("TargetMode"), QStringLiteral("External"));
    }
    if (!numberingTarget.isEmpty()) {
        xml.writeEmptyElement(ns, QStringLiteral("Relationship"));
        xml.writeAttribute(QStringLiteral("Id"), numberingId);
        xml.writeAttribute(QStringLiteral("Type"), kNumberingRelationshipType);
        xml.writeAttribute(QStringLiteral("Target"), numberingTarget);
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

// [Content_Types].xml with a default for each picture extension added, and
// the numbering part's type where that part is new.
QByteArray withAddedTypes(const QByteArray& original, const QSet<QString>& extensions, const QString& numberingPart)
{
    // Edits the text instead of parsing it, so the rest of the part stays as it was. An extension
    // that is already declared, in any case, is skipped: with png to add and Extension="PNG"
    // present, nothing is added for it.
    QString text = QString::fromUtf8(original);
    QString additions;
    for (const QString& extension : extensions)
        if (!text.contains(QStringLiteral("Extension=\"%1\"").arg(extension), Qt::CaseInsensitive))
            additions += QStringLiteral("<Default Extension=\"%1\" ContentType=\"%2\"/>")
                             .arg(extension, PictureContentType(extension));
    if (!numberingPart.isEmpty())
        additions +=
            QStringLiteral("<Override PartName=\"/%1\" ContentType=\"%2\"/>").arg(numberingPart, kNumberingContentType);
    // The last closing tag is taken as the root's, so new entries go just before it.
    const qsizetype end = text.lastIndexOf(QLatin1String("</"));
    // Returning the original bytes unchanged lets the caller see equal data and keep the part's
    // compressed bytes.
    if (additions.isEmpty() || end < 0)
        return original;
    text.insert(end, additions);
    return text.toUtf8();
}

// Pictures are matched by the SHA-1 digest of their bytes, used as a hash key.
QByteArray hashOf(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha1);
}
// A template's parts and its main document's frame, taken apart once for
// all the documents saved from it.
struct Unpacked {
    QByteArray package;
    QList<ZipEntry> entries;
    QString mainPart;
    DocumentFrame frame;
};

// A cached template is found by comparing the whole package bytes. Up to eight are kept, and the
// oldest is dropped when a ninth arrives. The returned reference points into an object the cache
// owns, so it stays valid until that entry is evicted. The main part's name comes from the
// officeDocument relationship, matched against the entries without regard to case so the entry's
// own spelling is kept. Without such a relationship, word/document.xml is assumed. frameOf throws
// before push_back, so a damaged template is never cached.
const Unpacked& unpacked(const QByteArray& package)
{
    static std::vector<std::shared_ptr<const Unpacked>> cache;
    for (const auto& known : cache)
        if (known->package == package)
            return *known;
    auto fresh = std::make_shared<Unpacked>();
    fresh->package = package;
    fresh->entries = UnzipParts(package);
    fresh->mainPart = QStringLiteral("word/document.xml");
    for (const ZipEntry& part : fresh->entries)
        if (part.name == QLatin1String("_rels/.rels"))
            for (const Relationship& relationship : ParseRelationships(part.data, QString()))
                if (relationship.type == QLatin1String("officeDocument"))
                    for (const ZipEntry& candidate : fresh->entries)
                        if (candidate.name.compare(relationship.target, Qt::CaseInsensitive) == 0)
                            fresh->mainPart = candidate.name;
    for (const ZipEntry& part : fresh->entries)
        if (part.name.compare(fresh->mainPart, Qt::CaseInsensitive) == 0)
            fresh->frame = frameOf(part.data);
    if (cache.size() >= 8)
        cache.erase(cache.begin());
    cache.push_back(fresh);
    return *fresh;
}
} // namespace

QByteArray CarryOverPackage(const QTextDocument& document, const TemplateParts& parts)
{
    const Unpacked& template_ = unpacked(parts.package);
    // The entries are copied so the cached template stays unchanged. byName indexes them by
    // lowercased name because part names are matched without regard to case. entry returns a
    // pointer into entries, and a later push_back can move the entries.
    QList<ZipEntry> entries = template_.entries;
    QHash<QString, qsizetype> byName;
    for (qsizetype i = 0; i < entries.size(); ++i)
        byName.insert(entries[i].name.toLower(), i);
    auto entry = [&](const QString& name) -> ZipEntry* {
        const auto found = byName.constFind(name.toLower());
        return found == byName.constEnd() ? nullptr : &entries[*found];
    };

    const QString mainPart = template_.mainPart;
    ZipEntry* main = entry(mainPart);
    if (!main)
        throw DocxError(QStringLiteral("模板文件已损坏"));
    const QString relsName = RelationshipsPartOf(mainPart);
    ZipEntry* rels = entry(relsName);
    // A main part without a relationships part is treated as having no relationships.
    const Relationships relationships = rels ? ParseRelationships(rels->data, mainPart) : Relationships();

    // Pictures: the template's picture files by content, so that a picture
    // keeps its own relationship and one from elsewhere gets one of its own;
    // lists: the template's numbering, to which new lists are added.
    QHash<QByteArray, QString> idByContent;
    QString numberingName;
    for (auto it = relationships.cbegin(); it != relationships.cend(); ++it) {
        // Only internal pictures that exist as parts are indexed. If two of them hold the same
        // bytes, the id met later replaces the earlier one.
        if (it->type == QLatin1String("image") && !it->external)
            if (const ZipEntry* media = entry(it->target))
                idByContent.insert(hashOf(media->data), it.key());
        // numberingName keeps the entry's own spelling. Its bytes go to PackageAdditions so that
        // new list definitions can be added to them.
        if (it->type == QLatin1String("numbering") && !it->external && entry(it->target))
            numberingName = entry(it->target)->name;
    }
    PackageAdditions additions(document, mainPart, idByContent,
                               numberingName.isEmpty() ? QByteArray() : entry(numberingName)->data);
    QList<QString> partNames;
    for (const ZipEntry& part : entries)
        partNames << part.name;
    // The template's ids and part names are handed over before WriteBody runs, since writing the
    // body is when additions make ids and names of their own.
    additions.reserve(relationships.keys(), partNames);

    const DocumentFrame& frame = template_.frame;
    // A template in Word's strict vocabulary cannot take a body written in
    // the usual one; it is saved as a file of its own.
    if (!frame.head.contains(kWordNamespace))
        return NewPackage(document);
    // head already holds the XML declaration and the document start tag, so the fragment is
    // written without a declaration. Declaring w and r on the writer puts them on the body
    // element, so the fragment reads correctly even where head binds the Word namespace to another
    // prefix.
    QByteArray body;
    {
        // The block ends the writer and buffer before body is used.
        QBuffer buffer(&body);
        buffer.open(QIODevice::WriteOnly);
        QXmlStreamWriter xml(&buffer);
        xml.writeNamespace(kWordNamespace, QStringLiteral("w"));
        xml.writeNamespace(QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships"),
                           QStringLiteral("r"));
        WriteBody(xml, document, additions, frame.section);
    }
    main->data = frame.head.toUtf8() + body + frame.tail.toUtf8();
    // Clearing the compressed bytes makes the zip step compress the new data.
    main->compressed.clear();

    // Pictures the body no longer shows leave the package, unless another
    // part still shows them.
    QSet<QString> droppedIds;
    QSet<QString> droppedMedia;
    for (auto it = relationships.cbegin(); it != relationships.cend(); ++it)
        if (it->type == QLatin1String("image") && !it->external && !additions.usedPictureIds().contains(it.key())) {
            droppedIds.insert(it.key());
            // Targets are stored lowercased so they match the lowercased part names in the output
            // loop.
            droppedMedia.insert(it->target.toLower());
        }
    // New lists: their definitions join the template's numbering part, or
    // a numbering part of their own where the template has none.
    QString newNumberingPart, newNumberingTarget, newNumberingId;
    if (additions.addsNumbering()) {
        // (A numbering part that cannot be read is replaced by one that can.)
        if (!numberingName.isEmpty()) {
            ZipEntry* numbering = entry(numberingName);
            numbering->data = additions.numberingPart();
            numbering->compressed.clear();
        } else {
            newNumberingTarget = QStringLiteral("quillmere-numbering.xml");
            // If the first name is already a part, numbers from 2 up are appended until the
            // resolved name is free; an existing numbering file makes the second try end in 2.
            for (int number = 2; entry(ResolveTarget(mainPart, newNumberingTarget)); ++number)
                newNumberingTarget = QStringLiteral("quillmere-numbering%1.xml").arg(number);
            newNumberingPart = ResolveTarget(mainPart, newNumberingTarget);
            // The relationship id is taken from additions so that it does not clash with the ids
            // additions already know or made.
            newNumberingId = additions.freshRelationshipId(QStringLiteral("rIdQmNumbering"));
        }
    }
    const auto& addedRelationships = additions.addedRelationships();
    if (!droppedIds.isEmpty() || !addedRelationships.isEmpty() || !newNumberingTarget.isEmpty()) {
        // A main part without relationships first gets an empty relationships part.
        if (!rels) {
            entries.push_back({relsName, QByteArray(), {}, 0, 0, 0});
            byName.insert(relsName.toLower(), entries.size() - 1);
            // entry is looked up again because push_back may have moved entries, so a pointer
            // taken before it can no longer be used.
            rels = entry(relsName);
            rels->data = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"/>";
        }
        rels->data = writeRelationships(rels->data, droppedIds, addedRelationships, newNumberingId, newNumberingTarget);
        rels->compressed.clear();
    }
    for (const ZipEntry& other : entries)
        if (other.name.endsWith(QLatin1String(".rels"), Qt::CaseInsensitive) && other.name != relsName) {
            // Finds the part that a relationships part belongs to: word/_rels/header1.xml.rels
            // gives word/header1.xml, which its targets are resolved against. A picture that any
            // such part still points to is kept.
            const QString from = other.name.section(QLatin1Char('/'), 0, -3) + QLatin1Char('/') +
                                 other.name.section(QLatin1Char('/'), -1).chopped(5);
            for (const Relationship& relationship : ParseRelationships(other.data, from))
                droppedMedia.remove(relationship.target.toLower());
        }

    // Headers and footers get the placeholders filled as the body did.
    QSet<QString> headerFooterParts;
    // Only headers and footers that the main part refers to are filled; their targets are
    // lowercased to match part names.
    for (const Relationship& relationship : relationships)
        if (relationship.type == QLatin1String("header") || relationship.type == QLatin1String("footer"))
            headerFooterParts.insert(relationship.target.toLower());

    // Parts left as they were keep their compressed bytes.
    auto change = [](ZipEntry& part, QByteArray data) {
        if (data != part.data) {
            part.data = std::move(data);
            part.compressed.clear();
        }
    };
    QList<ZipEntry> out;
    for (ZipEntry& part : entries) {
        // Dropped media are left out of the package entirely.
        if (droppedMedia.contains(part.name.toLower()))
            continue;
        if (headerFooterParts.contains(part.name.toLower()))
            change(part, FillPart(part.data, parts.fills));
        if (part.name == QLatin1String("[Content_Types].xml"))
            change(part, withAddedTypes(part.data, additions.addedExtensions(), newNumberingPart));
        out.push_back(part);
    }
    // Added media and a new numbering part come after the template's parts.
    out.append(additions.addedMedia());
    if (!newNumberingPart.isEmpty())
        out.push_back({newNumberingPart, additions.numberingPart(), {}, 0, 0, 0});
    return ZipParts(out);
}

} // namespace docx
