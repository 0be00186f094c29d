/*
 * Builds a complete package from the document alone. The body is written first through
 * PackageAdditions, which collects the pictures, links and numbering the body needs. The content
 * types and the main part's relationships are then written from what it collected. Styles carry
 * the document's default faces and size, and settings carry its default tab stop. The core and app
 * properties name the creating application and the time, and every part is listed with its path
 * and zipped by ZipParts.
 */
#include "documents/docx/writer/DocxNewPackage.h"

#include "documents/docx/DocxFormat.h"
#include "documents/docx/writer/DocxAdditions.h"
#include "documents/docx/writer/DocxBodyWriter.h"
#include "documents/docx/writer/DocxZip.h"

#include <QBuffer>
#include <QDateTime>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QXmlStreamWriter>
#include <cmath>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace docx {
namespace {
const QString& kW = kWordNamespace;
const QString kR = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString kXml = QStringLiteral("http://www.w3.org/XML/1998/namespace");
// Left and right table cell margins in twips, where 20 twips make a point, so 108 is 5.4 pt; top
// and bottom margins are written as 0.
constexpr int kCellPaddingTwips = 108;

// Each part starts with an XML declaration marked standalone. body writes the root element and
// everything under it.
QByteArray xmlPart(const std::function<void(QXmlStreamWriter&)>& body)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    body(xml);
    xml.writeEndDocument();
    return bytes;
}

// An empty section string makes WriteBody end the body with a section built from the document's
// page.
QByteArray documentPart(const QTextDocument& document, PackageAdditions& additions)
{
    return xmlPart([&](QXmlStreamWriter& xml) {
        xml.writeNamespace(kW, QStringLiteral("w"));
        xml.writeNamespace(kR, QStringLiteral("r"));
        xml.writeStartElement(kW, QStringLiteral("document"));
        WriteBody(xml, document, additions, QString());
        xml.writeEndElement();
    });
}

QByteArray stylesPart(const QTextDocument& document)
{
    QTextCharFormat defaults;
    defaults.setFontFamilies(document.defaultFont().families());
    // FontsOf picks the faces from the document's default font families. The Latin face fills
    // ascii, hAnsi and cs, and the East Asian face fills eastAsia.
    const RunFonts fonts = FontsOf(defaults, document);
    double points = document.defaultFont().pointSizeF();
    // pointSizeF is not positive for a font sized in pixels, and 10.5 pt is used then.
    if (points <= 0)
        points = 10.5;
    // sz and szCs count half-points, so 10.5 pt gives 21 and 12 pt gives 24, rounded and held
    // within range by RoundedWithin.
    const QString halfPoints = QString::number(RoundedWithin(points * 2, 2, 3276, 21));
    return xmlPart([&](QXmlStreamWriter& xml) {
        xml.writeNamespace(kW, QStringLiteral("w"));
        xml.writeStartElement(kW, QStringLiteral("styles"));
        xml.writeStartElement(kW, QStringLiteral("docDefaults"));
        xml.writeStartElement(kW, QStringLiteral("rPrDefault"));
        xml.writeStartElement(kW, QStringLiteral("rPr"));
        xml.writeEmptyElement(kW, QStringLiteral("rFonts"));
        xml.writeAttribute(kW, QStringLiteral("ascii"), fonts.ascii);
        xml.writeAttribute(kW, QStringLiteral("hAnsi"), fonts.ascii);
        xml.writeAttribute(kW, QStringLiteral("eastAsia"), fonts.eastAsia);
        xml.writeAttribute(kW, QStringLiteral("cs"), fonts.ascii);
        xml.writeEmptyElement(kW, QStringLiteral("sz"));
        xml.writeAttribute(kW, QStringLiteral("val"), halfPoints);
        xml.writeEmptyElement(kW, QStringLiteral("szCs"));
        xml.writeAttribute(kW, QStringLiteral("val"), halfPoints);
        xml.writeEmptyElement(kW, QStringLiteral("lang"));
        xml.writeAttribute(kW, QStringLiteral("val"), QStringLiteral("en-US"));
        xml.writeAttribute(kW, QStringLiteral("eastAsia"), QStringLiteral("zh-CN"));
        xml.writeAttribute(kW, QStringLiteral("bidi"), QStringLiteral("ar-SA"));
        xml.writeEndElement(); // rPr
        xml.writeEndElement(); // rPrDefault
        xml.writeStartElement(kW, QStringLiteral("pPrDefault"));
        xml.writeStartElement(kW, QStringLiteral("pPr"));
        // With no space after paragraphs and a line of 240 under the auto rule, paragraphs default
        // to single spacing with no gap between them.
        xml.writeEmptyElement(kW, QStringLiteral("spacing"));
        xml.writeAttribute(kW, QStringLiteral("after"), QStringLiteral("0"));
        xml.writeAttribute(kW, QStringLiteral("line"), QStringLiteral("240"));
        xml.writeAttribute(kW, QStringLiteral("lineRule"), QStringLiteral("auto"));
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndElement(); // docDefaults

        // Normal is marked as the default, so paragraphs without a style use it.
        xml.writeStartElement(kW, QStringLiteral("style"));
        xml.writeAttribute(kW, QStringLiteral("type"), QStringLiteral("paragraph"));
        xml.writeAttribute(kW, QStringLiteral("default"), QStringLiteral("1"));
        xml.writeAttribute(kW, QStringLiteral("styleId"), QStringLiteral("Normal"));
        xml.writeEmptyElement(kW, QStringLiteral("name"));
        xml.writeAttribute(kW, QStringLiteral("val"), QStringLiteral("Normal"));
        xml.writeEmptyElement(kW, QStringLiteral("qFormat"));
        xml.writeEndElement();

        xml.writeStartElement(kW, QStringLiteral("style"));
        xml.writeAttribute(kW, QStringLiteral("type"), QStringLiteral("table"));
        xml.writeAttribute(kW, QStringLiteral("default"), QStringLiteral("1"));
        xml.writeAttribute(kW, QStringLiteral("styleId"), QStringLiteral("TableNormal"));
        xml.writeEmptyElement(kW, QStringLiteral("name"));
        xml.writeAttribute(kW, QStringLiteral("val"), QStringLiteral("Normal Table"));
        xml.writeEmptyElement(kW, QStringLiteral("uiPriority"));
        xml.writeAttribute(kW, QStringLiteral("val"), QStringLiteral("99"));
        xml.writeEmptyElement(kW, QStringLiteral("semiHidden"));
        xml.writeEmptyElement(kW, QStringLiteral("unhideWhenUsed"));
        xml.writeStartElement(kW, QStringLiteral("tblPr"));
        xml.writeEmptyElement(kW, QStringLiteral("tblInd"));
        xml.writeAttribute(kW, QStringLiteral("w"), QStringLiteral("0"));
        xml.writeAttribute(kW, QStringLiteral("type"), QStringLiteral("dxa"));
        xml.writeStartElement(kW, QStringLiteral("tblCellMar"));
        for (const char* side : {"top", "left", "bottom", "right"}) {
            xml.writeEmptyElement(kW, QString::fromLatin1(side));
            // Only left and right, whose names start with 'l' and 'r', get the padding.
            const bool horizontal = side[0] == 'l' || side[0] == 'r';
            xml.writeAttribute(kW, QStringLiteral("w"),
                               horizontal ? QString::number(kCellPaddingTwips) : QStringLiteral("0"));
            xml.writeAttribute(kW, QStringLiteral("type"), QStringLiteral("dxa"));
        }
        xml.writeEndElement(); // tblCellMar
        xml.writeEndElement(); // tblPr
        xml.writeEndElement(); // style
        xml.writeEndElement(); // styles
    });
}

QByteArray settingsPart(const QTextDocument& document)
{
    // The tab stop distance is in pixels. It is converted to twips and clamped to 72–7200, so a
    // zero distance becomes 72.
    const int tabStop = std::clamp(PixelsToTwips(document.defaultTextOption().tabStopDistance()), 72, 7200);
    return xmlPart([&](QXmlStreamWriter& xml) {
        xml.writeNamespace(kW, QStringLiteral("w"));
        xml.writeStartElement(kW, QStringLiteral("settings"));
        xml.writeEmptyElement(kW, QStringLiteral("zoom"));
        xml.writeAttribute(kW, QStringLiteral("percent"), QStringLiteral("100"));
        xml.writeEmptyElement(kW, QStringLiteral("defaultTabStop"));
        xml.writeAttribute(kW, QStringLiteral("val"), QString::number(tabStop));
        xml.writeEmptyElement(kW, QStringLiteral("characterSpacingControl"));
        xml.writeAttribute(kW, QStringLiteral("val"), QStringLiteral("compressPunctuation"));
        xml.writeStartElement(kW, QStringLiteral("compat"));
        xml.writeEmptyElement(kW, QStringLiteral("compatSetting"));
        xml.writeAttribute(kW, QStringLiteral("name"), QStringLiteral("compatibilityMode"));
        xml.writeAttribute(kW, QStringLiteral("uri"), QStringLiteral("http://schemas.microsoft.com/office/word"));
        xml.writeAttribute(kW, QStringLiteral("val"), QStringLiteral("15"));
        xml.writeEndElement();
        xml.writeEndElement();
    });
}

// Relationships numbered rId1, rId2, ... in order, then the pictures and
// links added under their own ids.
QByteArray relationships(std::initializer_list<std::pair<QString, QString>> typeAndTarget,
                         const QList<AddedRelationship>& added = {})
{
    return xmlPart([&](QXmlStreamWriter& xml) {
        const QString ns = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
        xml.writeDefaultNamespace(ns);
        xml.writeStartElement(ns, QStringLiteral("Relationships"));
        // An entry with an empty target is skipped without using an id, so without numbering the
        // ids are still rId1, rId2 with no gap.
        int id = 0;
        for (const auto& [type, target] : typeAndTarget) {
            if (target.isEmpty())
                continue;
            xml.writeEmptyElement(ns, QStringLiteral("Relationship"));
            xml.writeAttribute(QStringLiteral("Id"), QStringLiteral("rId%1").arg(++id));
            xml.writeAttribute(QStringLiteral("Type"), type);
            xml.writeAttribute(QStringLiteral("Target"), target);
        }
        // Added relationships keep the ids PackageAdditions gave them, and links are marked
        // External.
        for (const AddedRelationship& relationship : added) {
            xml.writeEmptyElement(ns, QStringLiteral("Relationship"));
            xml.writeAttribute(QStringLiteral("Id"), relationship.id);
            xml.writeAttribute(QStringLiteral("Type"), relationship.type);
            xml.writeAttribute(QStringLiteral("Target"), relationship.target);
            if (relationship.external)
                xml.writeAttribute(QStringLiteral("TargetMode"), QStringLiteral("External"));
        }
        xml.writeEndElement();
    });
}

QByteArray contentTypes(const PackageAdditions& additions)
{
    // The two defaults cover every .rels and .xml part, and each added picture extension gets its
    // own. The overrides must name exactly the paths NewPackage writes, or those parts lose their
    // types.
    return xmlPart([&](QXmlStreamWriter& xml) {
        const QString ns = QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types");
        xml.writeDefaultNamespace(ns);
        xml.writeStartElement(ns, QStringLiteral("Types"));
        xml.writeEmptyElement(ns, QStringLiteral("Default"));
        xml.writeAttribute(QStringLiteral("Extension"), QStringLiteral("rels"));
        xml.writeAttribute(QStringLiteral("ContentType"),
                           QStringLiteral("application/vnd.openxmlformats-package.relationships+xml"));
        xml.writeEmptyElement(ns, QStringLiteral("Default"));
        xml.writeAttribute(QStringLiteral("Extension"), QStringLiteral("xml"));
        xml.writeAttribute(QStringLiteral("ContentType"), QStringLiteral("application/xml"));
        for (const QString& extension : additions.addedExtensions()) {
            xml.writeEmptyElement(ns, QStringLiteral("Default"));
            xml.writeAttribute(QStringLiteral("Extension"), extension);
            xml.writeAttribute(QStringLiteral("ContentType"), PictureContentType(extension));
        }
        // This path must match the numbering part NewPackage adds and its relationship target
        // numbering.xml, which resolves against word/.
        if (additions.addsNumbering()) {
            xml.writeEmptyElement(ns, QStringLiteral("Override"));
            xml.writeAttribute(QStringLiteral("PartName"), QStringLiteral("/word/numbering.xml"));
            xml.writeAttribute(QStringLiteral("ContentType"), kNumberingContentType);
        }
        const std::pair<const char*, const char*> overrides[] = {
            {"/word/document.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"},
            {"/word/styles.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"},
            {"/word/settings.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml"},
            {"/docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml"},
            {"/docProps/app.xml", "application/vnd.openxmlformats-officedocument.extended-properties+xml"},
        };
        for (const auto& [part, type] : overrides) {
            xml.writeEmptyElement(ns, QStringLiteral("Override"));
            xml.writeAttribute(QStringLiteral("PartName"), QString::fromLatin1(part));
            xml.writeAttribute(QStringLiteral("ContentType"), QString::fromLatin1(type));
        }
        xml.writeEndElement();
    });
}

QByteArray corePropertiesPart()
{
    // created and modified take the same UTC moment in ISO form, typed as W3CDTF.
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    return xmlPart([&](QXmlStreamWriter& xml) {
        const QString cp = QStringLiteral("http://schemas.openxmlformats.org/package/2006/metadata/core-properties");
        const QString dc = QStringLiteral("http://purl.org/dc/elements/1.1/");
        const QString dcterms = QStringLiteral("http://purl.org/dc/terms/");
        const QString xsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
        xml.writeNamespace(cp, QStringLiteral("cp"));
        xml.writeNamespace(dc, QStringLiteral("dc"));
        xml.writeNamespace(dcterms, QStringLiteral("dcterms"));
        xml.writeNamespace(xsi, QStringLiteral("xsi"));
        xml.writeStartElement(cp, QStringLiteral("coreProperties"));
        xml.writeTextElement(dc, QStringLiteral("creator"), QStringLiteral("Quillmere"));
        for (const char* stamp : {"created", "modified"}) {
            xml.writeStartElement(dcterms, QString::fromLatin1(stamp));
            xml.writeAttribute(xsi, QStringLiteral("type"), QStringLiteral("dcterms:W3CDTF"));
            xml.writeCharacters(now);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    });
}

QByteArray appPropertiesPart()
{
    return xmlPart([](QXmlStreamWriter& xml) {
        const QString ns = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/extended-properties");
        xml.writeDefaultNamespace(ns);
        xml.writeStartElement(ns, QStringLiteral("Properties"));
        xml.writeTextElement(ns, QStringLiteral("Application"), QStringLiteral("Quillmere"));
        xml.writeEndElement();
    });
}
} // namespace

QByteArray NewPackage(const QTextDocument& document)
{
    const QString documentName = QStringLiteral("word/document.xml");
    // No template pictures and no existing numbering are passed, so every picture and list in the
    // body is added anew.
    PackageAdditions additions(document, documentName, {}, QByteArray());
    const QByteArray body = documentPart(document, additions); // first: it decides what is added
    const QString rel = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/");
    // Without lists the numbering target is empty, and relationships leaves that entry out.
    const QString numbering = additions.addsNumbering() ? QStringLiteral("numbering.xml") : QString();
    // Targets in word/_rels/document.xml.rels resolve against word/, so styles.xml names
    // word/styles.xml.
    QList<std::pair<QString, QByteArray>> parts = {
        {QStringLiteral("[Content_Types].xml"), contentTypes(additions)},
        {QStringLiteral("_rels/.rels"),
         relationships({
             {rel + QStringLiteral("officeDocument"), documentName},
             {QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties"),
              QStringLiteral("docProps/core.xml")},
             {rel + QStringLiteral("extended-properties"), QStringLiteral("docProps/app.xml")},
         })},
        {documentName, body},
        {QStringLiteral("word/_rels/document.xml.rels"),
         relationships({{rel + QStringLiteral("styles"), QStringLiteral("styles.xml")},
                        {rel + QStringLiteral("settings"), QStringLiteral("settings.xml")},
                        {rel + QStringLiteral("numbering"), numbering}},
                       additions.addedRelationships())},
        {QStringLiteral("word/styles.xml"), stylesPart(document)},
        {QStringLiteral("word/settings.xml"), settingsPart(document)},
        {QStringLiteral("docProps/core.xml"), corePropertiesPart()},
        {QStringLiteral("docProps/app.xml"), appPropertiesPart()},
    };
    // The numbering part and the added media come after the fixed parts, each under the path its
    // relationship and content type name.
    if (additions.addsNumbering())
        parts.push_back({QStringLiteral("word/numbering.xml"), additions.numberingPart()});
    for (const ZipEntry& media : additions.addedMedia())
        parts.push_back({media.name, media.data});
    return ZipParts(parts);
}

} // namespace docx
