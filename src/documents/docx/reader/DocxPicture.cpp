/*
 * Turns a DrawingML or VML picture element into a QTextImageFormat and keeps its decoded image
 * registered as a resource of the document. ReadPictureElement walks the element once, taking the
 * first size and relationship id it meets, and cuts the element's verbatim text out of the source
 * by character offsets. PictureFormat converts that size from EMU through twips to pixels, names
 * the image by a SHA-1 of its bytes plus relationship id, and stores the XML and the bytes as
 * format properties. registerImage is shared by PictureFormat and RegisterPictureResources, so a
 * document's image resources can be rebuilt later from those stored bytes.
 */
#include "documents/docx/reader/DocxPicture.h"

#include "documents/docx/DocxFormat.h"
#include "documents/docx/DocxXml.h"

#include <QCryptographicHash>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>
#include <QXmlStreamReader>

namespace docx {
namespace {
// 914400 EMU to the inch over 1440 twips to the inch gives 635 EMU per twip; PictureFormat divides
// by it before calling TwipsToPixels.
constexpr double kEmuPerTwip = 635;
// Larger than any sheet: 22 inches.
constexpr qint64 kMaxEmu = qint64(kMaxTwips) * 635;

// An attribute by local name in whatever namespace (relationship ids live in
// their own, pictures' sizes in none).
QString anyAttr(const QXmlStreamReader& reader, QLatin1String localName)
{
    // Matches on local name alone, so the first attribute of that name wins whatever its prefix;
    // an absent attribute gives an empty string.
    for (const QXmlStreamAttribute& attribute : reader.attributes())
        if (attribute.name() == localName)
            return attribute.value().toString();
    return {};
}

// "width:72pt;height:36.5pt" (VML) in EMU.
qint64 vmlLength(const QString& style, QLatin1String property)
{
    // Each declaration is split at its first colon, and the trimmed name must equal the property
    // exactly, so "mso-width-percent" never matches "width".
    for (const QString& item : style.split(QLatin1Char(';'))) {
        const QString name = item.section(QLatin1Char(':'), 0, 0).trimmed();
        if (name != property)
            continue;
        QString value = item.section(QLatin1Char(':'), 1).trimmed();
        // The factor is EMU per unit, picked by suffix; no recognised suffix, "pt" included,
        // counts as points. E.g. "72pt" gives 72 × 12700 = 914400 EMU, one inch.
        double factor = 12700; // points
        if (value.endsWith(QLatin1String("in")))
            factor = 914400;
        else if (value.endsWith(QLatin1String("cm")))
            factor = 360000;
        else if (value.endsWith(QLatin1String("mm")))
            factor = 36000;
        else if (value.endsWith(QLatin1String("px")))
            factor = 9525;
        // Bounding the number by kMaxEmu / factor keeps the product within kMaxEmu; a declaration
        // that fails the check is passed over, and 0 comes back when none passes.
        if (const auto number = xml::CheckedNumber(value, 0, kMaxEmu / factor))
            return qint64(*number * factor);
    }
    return 0;
}

// Equal bytes give equal names, so identical inputs share one resource.
QString resourceName(const QByteArray& data)
{
    return QStringLiteral("docx-picture:") +
           QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex());
}

// What the view shows of a picture it cannot decode (a Windows metafile, a
// damaged file): a light frame of the picture's size.
QImage stand_in(int width, int height)
{
    // Each side is clamped to 1..2000 pixels so a zero or huge size still yields an image; the
    // rect is shrunk by one so the right and bottom frame lines fall inside it.
    QImage image(std::clamp(width, 1, 2000), std::clamp(height, 1, 2000), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QColor(180, 180, 180));
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return image;
}

void registerImage(QTextDocument& document, const QString& name, const QByteArray& data, int width, int height)
{
    const QUrl url(name);
    // A name already holding a valid resource is left as is, so the first registration wins and
    // later calls decode nothing.
    if (document.resource(QTextDocument::ImageResource, url).isValid())
        return;
    QImage image = QImage::fromData(data);
    if (image.isNull())
        image = stand_in(width, height);
    document.addResource(QTextDocument::ImageResource, url, image);
}
} // namespace

PictureElement ReadPictureElement(QXmlStreamReader& reader, QStringView source)
{
    PictureElement picture;
    // Once the start tag is read, characterOffset points just past it; the last '<' before that is
    // where the tag began, e.g. a tag spanning 12..29 gives offset 30 and start 12.
    const qint64 startTagEnd = reader.characterOffset();
    const qint64 start = startTagEnd > 0 ? source.left(startTagEnd).lastIndexOf(QLatin1Char('<')) : -1;
    // depth counts the element already open; each child start adds one and each end removes one,
    // so the loop stops right after the element's own end tag.
    int depth = 1;
    while (depth > 0 && !reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        ++depth;
        const auto name = reader.name();
        // Once a nonzero width has been read, later extent or VML shape elements leave the size
        // alone.
        if (name == QLatin1String("extent") && picture.widthEmu == 0) {
            picture.widthEmu = qint64(xml::CheckedNumber(anyAttr(reader, QLatin1String("cx")), 0, kMaxEmu).value_or(0));
            picture.heightEmu =
                qint64(xml::CheckedNumber(anyAttr(reader, QLatin1String("cy")), 0, kMaxEmu).value_or(0));
        } else if (name == QLatin1String("blip") && picture.relationshipId.isEmpty()) {
            picture.relationshipId = anyAttr(reader, QLatin1String("embed"));
        } else if (name == QLatin1String("imagedata") && picture.relationshipId.isEmpty()) {
            picture.relationshipId = anyAttr(reader, QLatin1String("id"));
        } else if (name == QLatin1String("shape") && picture.widthEmu == 0) {
            const QString style = anyAttr(reader, QLatin1String("style"));
            picture.widthEmu = vmlLength(style, QLatin1String("width"));
            picture.heightEmu = vmlLength(style, QLatin1String("height"));
        }
    }
    // The offset now lies past the closing tag, so [start, end) is the whole element as written.
    const qint64 end = reader.characterOffset();
    if (start >= 0 && end > start && end <= source.size())
        picture.xml = source.mid(start, end - start).toString();
    return picture;
}

QTextImageFormat PictureFormat(QTextDocument& document, const PictureElement& picture, const QByteArray& data)
{
    QTextImageFormat format;
    // E.g. 914400 EMU gives 1440 twips, which TwipsToPixels then converts.
    const double width = TwipsToPixels(picture.widthEmu / kEmuPerTwip);
    const double height = TwipsToPixels(picture.heightEmu / kEmuPerTwip);
    // The relationship id joins the bytes before hashing, so one image under two relationship ids
    // gets two resource names.
    const QString name = resourceName(data + picture.relationshipId.toUtf8());
    format.setName(name);
    // Unless both sides are positive the format carries no size and the image's own size applies.
    if (width > 0 && height > 0) {
        format.setWidth(width);
        format.setHeight(height);
    }
    // The XML and bytes ride on the format so RegisterPictureResources can rebuild the resource
    // from them.
    format.setProperty(PictureXmlProperty, picture.xml);
    format.setProperty(PictureDataProperty, data);
    registerImage(document, name, data, qRound(width), qRound(height));
    return format;
}

void RegisterPictureResources(QTextDocument& document)
{
    // Visits every fragment of every block in the document.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // Image formats without stored bytes have nothing to rebuild from and are left alone.
            if (!format.isImageFormat() || !format.hasProperty(PictureDataProperty))
                continue;
            const QTextImageFormat image = format.toImageFormat();
            registerImage(document, image.name(), format.property(PictureDataProperty).toByteArray(),
                          qRound(image.width()), qRound(image.height()));
        }
}

} // namespace docx
