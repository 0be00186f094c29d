/*
 * Gathers what the writer adds to a .docx package: picture media parts with their relationships,
 * hyperlink relationships, and numbering definitions for lists made in the editor. reserve
 * registers the package's existing relationship ids and part names. It should run before picture
 * or linkId, because fresh ids and part names are checked only against what is already registered.
 * The constructor runs readNumbering to find the highest numbering ids in use and where additions
 * can go. numberingId then either reuses a numId that part defines or queues a new abstractNum and
 * num pair, and numberingPart splices the queued pairs into the part or writes a new one.
 */
#include "documents/docx/writer/DocxAdditions.h"

#include "documents/docx/DocxFormat.h"
#include "documents/docx/DocxPackage.h"
#include "documents/docx/PictureFile.h"
#include "documents/docx/writer/DocxBodyWriter.h"

#include <QCryptographicHash>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextList>
#include <QXmlStreamReader>

namespace docx {
const QString kNumberingContentType =
    QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml");
const QString kNumberingRelationshipType =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/numbering");

bool HasWordPictureElement(const QTextImageFormat& format)
{
    // True when the format carries stored picture XML that is not in the Strict OOXML namespace.
    const QString xml = format.stringProperty(PictureXmlProperty);
    return !xml.isEmpty() && !xml.contains(QLatin1String("http://purl.oclc.org/ooxml/"));
}

QString PictureContentType(const QString& extension)
{
    // Example: "wmf" gives "image/x-wmf" and "png" gives "image/png".
    if (extension == QLatin1String("wmf") || extension == QLatin1String("emf"))
        return QStringLiteral("image/x-") + extension;
    return QStringLiteral("image/") + extension;
}

namespace {
// 914400 EMU per inch divided by 1440 twips per inch gives 635.
constexpr qint64 kEmuPerTwip = 635;
// Levels run from 0 to 8, nine in all.
constexpr int kMaxLevel = 8;
// Room before the text for the number or bullet, as Word gives its lists.
constexpr int kHangingTwips = 420;

QByteArray hashOf(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha1);
}

// The file name extension of a picture file by its first bytes.
QString extensionOf(const QByteArray& data)
{
    // Detected by leading signatures, with EMF's at byte offset 40. Anything unrecognised is taken
    // as PNG.
    if (IsJpeg(data))
        return QStringLiteral("jpeg");
    if (data.startsWith("GIF8"))
        return QStringLiteral("gif");
    if (data.startsWith("BM"))
        return QStringLiteral("bmp");
    if (data.startsWith("\xD7\xCD\xC6\x9A"))
        return QStringLiteral("wmf");
    if (data.size() > 44 && data.mid(40, 4) == " EMF")
        return QStringLiteral("emf");
    return QStringLiteral("png");
}

QString escaped(const QString& text)
{
    // Escapes &, <, > and the double quote, so the text can sit inside a quoted attribute value.
    return text.toHtmlEscaped();
}

struct LevelLook {
    QString numFmt;
    QString text;
    QString font; // the bullet's face; empty for numbers
};

// How a level of a list shows its number or bullet, as the view shows it.
LevelLook lookOf(const QTextListFormat& format, int level)
{
    // "%" followed by level + 1 is Word's placeholder for that level's number. Example: level 0,
    // decimal, no prefix and no suffix property gives "%1.". Bullet styles ignore prefix and
    // suffix and use a fixed glyph and face.
    const QString number = QStringLiteral("%%1").arg(level + 1);
    const QString prefix = format.numberPrefix();
    const QString suffix =
        format.hasProperty(QTextFormat::ListNumberSuffix) ? format.numberSuffix() : QStringLiteral(".");
    switch (format.style()) {
    case QTextListFormat::ListDisc:
        return {QStringLiteral("bullet"), QStringLiteral("\u2022"), QStringLiteral("Arial")};
    case QTextListFormat::ListCircle:
        return {QStringLiteral("bullet"), QStringLiteral("o"), QStringLiteral("Courier New")};
    case QTextListFormat::ListSquare:
        return {QStringLiteral("bullet"), QStringLiteral("\u25AA"), QStringLiteral("Arial")};
    case QTextListFormat::ListLowerAlpha:
        return {QStringLiteral("lowerLetter"), prefix + number + suffix, {}};
    case QTextListFormat::ListUpperAlpha:
        return {QStringLiteral("upperLetter"), prefix + number + suffix, {}};
    case QTextListFormat::ListLowerRoman:
        return {QStringLiteral("lowerRoman"), prefix + number + suffix, {}};
    case QTextListFormat::ListUpperRoman:
        return {QStringLiteral("upperRoman"), prefix + number + suffix, {}};
    default:
        return {QStringLiteral("decimal"), prefix + number + suffix, {}};
    }
}

// One <w:abstractNum> for a list made in the view: every level numbered in
// the list's own style, indented a step further each, the list's own level
// starting at the list's start.
QByteArray abstractDefinition(int abstractId, const QTextList& list, int indentTwips)
{
    const QTextListFormat format = list.format();
    // Every level uses the list's own style. Only the list's own level starts at the list's start,
    // and all other levels start at 1.
    const int ownLevel = PackageAdditions::levelOf(list);
    const int start = ListStart(format);
    QString xml = QStringLiteral("<w:abstractNum xmlns:w=\"%1\" w:abstractNumId=\"%2\">"
                                 "<w:multiLevelType w:val=\"hybridMultilevel\"/>")
                      .arg(kWordNamespace)
                      .arg(abstractId);
    for (int level = 0; level <= kMaxLevel; ++level) {
        const LevelLook look = lookOf(format, level);
        // Example with indentTwips 600: level 0 has left 600 and hanging 420, and level 2 has left
        // 1800 and hanging 420. A level with left below 420 hangs by its full left indent.
        const int left = indentTwips * (level + 1);
        xml += QStringLiteral("<w:lvl w:ilvl=\"%1\"><w:start w:val=\"%2\"/><w:numFmt w:val=\"%3\"/>"
                              "<w:lvlText w:val=\"%4\"/><w:lvlJc w:val=\"left\"/>"
                              "<w:pPr><w:ind w:left=\"%5\" w:hanging=\"%6\"/></w:pPr>")
                   // One pass: the level text holds "%1" of its own.
                   .arg(QString::number(level), QString::number(level == ownLevel ? start : 1), look.numFmt,
                        escaped(look.text), QString::number(left), QString::number(std::min(left, kHangingTwips)));
        if (!look.font.isEmpty())
            xml += QStringLiteral("<w:rPr><w:rFonts w:ascii=\"%1\" w:hAnsi=\"%1\" w:hint=\"default\"/></w:rPr>")
                       .arg(look.font);
        xml += QStringLiteral("</w:lvl>");
    }
    xml += QStringLiteral("</w:abstractNum>");
    return xml.toUtf8();
}

QByteArray instanceDefinition(int numId, int abstractId)
{
    return QStringLiteral("<w:num xmlns:w=\"%1\" w:numId=\"%2\"><w:abstractNumId w:val=\"%3\"/></w:num>")
        .arg(kWordNamespace)
        .arg(numId)
        .arg(abstractId)
        .toUtf8();
}

int intAttribute(const QXmlStreamReader& reader, QLatin1String name)
{
    // Returns -1 when the attribute is missing, not an integer, negative or at least 2^24. The
    // max() calls in readNumbering therefore never pick such a value.
    for (const QXmlStreamAttribute& attribute : reader.attributes())
        if (attribute.name() == name) {
            bool ok = false;
            const int value = attribute.value().toInt(&ok);
            return ok && value >= 0 && value < (1 << 24) ? value : -1;
        }
    return -1;
}
} // namespace

PackageAdditions::PackageAdditions(const QTextDocument& document, QString mainPart,
                                   QHash<QByteArray, QString> knownPictures, QByteArray numberingXml)
    : m_document(document), m_mainPart(std::move(mainPart)), m_idByContent(std::move(knownPictures)),
      m_numberingXml(std::move(numberingXml))
{
    readNumbering();
}

void PackageAdditions::reserve(const QList<QString>& relationshipIds, const QList<QString>& partNames)
{
    for (const QString& id : relationshipIds)
        m_takenIds.insert(id);
    for (const QString& name : partNames)
        m_takenParts.insert(name.toLower());
}

QString PackageAdditions::freshRelationshipId(const QString& stem)
{
    // Tries stem1, stem2, and so on, and records the first free id so no later call returns it.
    for (int number = 1;; ++number) {
        const QString id = stem + QString::number(number);
        if (!m_takenIds.contains(id)) {
            m_takenIds.insert(id);
            return id;
        }
    }
}

PictureReference PackageAdditions::picture(const QTextImageFormat& format)
{
    PictureReference reference;
    QByteArray data = format.property(PictureDataProperty).toByteArray();
    const bool fromWord = HasWordPictureElement(format);
    // A picture with Word XML and data keeps its data, and no size is set here. Any other picture
    // takes the file and shown size from PictureFileOf. Without a file, the reference is returned
    // with an empty id.
    if (!fromWord || data.isEmpty()) {
        // A picture the body draws anew: the file and size the view shows.
        const std::optional<PictureFile> file = PictureFileOf(format, m_document);
        if (!file)
            return reference;
        data = file->data;
        // Shown pixels are converted to twips and then EMU, and kept within 1 and kMaxTwips × 635.
        reference.widthEmu = RoundedWithin(PixelsToTwips(file->shown.width()) * double(kEmuPerTwip), 1,
                                           qint64(kMaxTwips) * kEmuPerTwip, 1);
        reference.heightEmu = RoundedWithin(PixelsToTwips(file->shown.height()) * double(kEmuPerTwip), 1,
                                            qint64(kMaxTwips) * kEmuPerTwip, 1);
    }
    const QByteArray hash = hashOf(data);
    // Identical bytes share one media part and one relationship.
    QString id = m_idByContent.value(hash);
    if (id.isEmpty()) {
        id = freshRelationshipId(QStringLiteral("rIdQm"));
        const QString extension = extensionOf(data);
        QString target, part;
        // The media number rises until the resolved part name is not already taken, compared in
        // lowercase.
        do {
            target = QStringLiteral("media/quillmere%1.%2").arg(++m_mediaNumber).arg(extension);
            part = ResolveTarget(m_mainPart, target);
        } while (m_takenParts.contains(part.toLower()));
        m_takenParts.insert(part.toLower());
        m_media.push_back({part, data, {}, 0, 0, 0});
        m_relationships.push_back(
            {id, QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/image"), target,
             false});
        m_extensions.insert(extension);
        m_idByContent.insert(hash, id);
    }
    // Records every id handed out, whether it was reused or newly added.
    m_usedPictureIds.insert(id);
    reference.id = id;
    return reference;
}

QString PackageAdditions::linkId(const QString& address)
{
    // Each distinct address gets one relationship, reused by later calls.
    QString id = m_linkIds.value(address);
    if (id.isEmpty()) {
        id = freshRelationshipId(QStringLiteral("rIdQmLink"));
        m_linkIds.insert(address, id);
        m_relationships.push_back(
            {id, QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink"),
             address, true});
    }
    return id;
}

int PackageAdditions::levelOf(const QTextList& list)
{
    const QTextListFormat format = list.format();
    // A stored level wins. Otherwise the list indent minus one is used, so indent 3 gives level 2
    // and indent 0 gives 0. Both are clamped to 0–8.
    if (format.hasProperty(NumberingLevelProperty))
        return std::clamp(format.intProperty(NumberingLevelProperty), 0, kMaxLevel);
    return std::clamp(format.indent() - 1, 0, kMaxLevel);
}

int PackageAdditions::numberingId(const QTextList& list)
{
    const QTextListFormat format = list.format();
    // A stored numId is reused only if the package's own numbering part defines it. Otherwise each
    // QTextList object, keyed by pointer, gets one added definition, and m_listOrder keeps the
    // order for numberingPart.
    if (format.hasProperty(NumberingIdProperty) && m_numIds.contains(format.intProperty(NumberingIdProperty)))
        return format.intProperty(NumberingIdProperty);
    const auto known = m_addedLists.constFind(&list);
    if (known != m_addedLists.constEnd())
        return known->numId;
    AddedList added;
    added.abstractId = m_nextAbstractId++;
    added.numId = m_nextNumId++;
    const int indentTwips = std::max(1, PixelsToTwips(m_document.indentWidth()));
    added.definition = abstractDefinition(added.abstractId, list, indentTwips);
    m_addedLists.insert(&list, added);
    m_listOrder.push_back(&list);
    return added.numId;
}

// The numbering instances the package defines, the highest ids in use, and
// where added definitions go: abstract definitions before the first
// instance, instances after the last one.
void PackageAdditions::readNumbering()
{
    // Without an existing part, nothing is read, and numberingPart writes a whole new one.
    if (m_numberingXml.isEmpty())
        return;
    QString source = QString::fromUtf8(m_numberingXml);
    // The byte order mark is removed so character offsets match the text that numberingPart edits.
    if (source.startsWith(QChar(0xFEFF)))
        source.remove(0, 1);
    QXmlStreamReader reader(source);
    int depth = 0;
    int maxAbstract = 0, maxNum = 0;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            // Depth 2 is the children of the root w:numbering element.
            if (depth != 2)
                continue;
            // characterOffset lies just past the current start tag, so the last '<' before it is
            // where that tag begins.
            const qint64 start = source.left(reader.characterOffset()).lastIndexOf(QLatin1Char('<'));
            if (reader.name() == QLatin1String("abstractNum")) {
                maxAbstract = std::max(maxAbstract, intAttribute(reader, QLatin1String("abstractNumId")));
            } else if (reader.name() == QLatin1String("num")) {
                const int id = intAttribute(reader, QLatin1String("numId"));
                if (id > 0)
                    m_numIds.insert(id);
                maxNum = std::max(maxNum, id);
                if (m_firstNumAt < 0)
                    m_firstNumAt = start;
            } else if (reader.name() == QLatin1String("numIdMacAtCleanup") && m_instancesEnd < 0) {
                m_instancesEnd = start;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth == 1 && m_instancesEnd < 0)
                m_instancesEnd = source.left(reader.characterOffset()).lastIndexOf(QLatin1Char('<'));
            --depth;
        }
    }
    if (reader.hasError() || m_instancesEnd < 0) {
        // Not a numbering part that can take additions: a part of our own
        // takes its place, keeping nothing the body could name from it.
        m_numberingXml.clear();
        m_numIds.clear();
        m_firstNumAt = m_instancesEnd = -1;
        return;
    }
    m_numberingXml = source.toUtf8();
    // Offsets count characters; the part is kept as text to insert at them.
    m_nextAbstractId = maxAbstract + 1;
    m_nextNumId = maxNum + 1;
}

QByteArray PackageAdditions::numberingPart() const
{
    QByteArray abstracts, instances;
    for (const QTextList* list : m_listOrder) {
        const AddedList& added = m_addedLists[list];
        abstracts += added.definition;
        instances += instanceDefinition(added.numId, added.abstractId);
    }
    if (m_numberingXml.isEmpty())
        return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<w:numbering xmlns:w=\"" +
               kWordNamespace.toUtf8() + "\">" + abstracts + instances + "</w:numbering>";
    QString text = QString::fromUtf8(m_numberingXml);
    // Without any w:num, abstracts go to the same offset as the instances and end up before them,
    // because they are inserted second.
    const qint64 abstractsAt = m_firstNumAt >= 0 ? m_firstNumAt : m_instancesEnd;
    // The later offset is filled first, so inserting the instances does not shift the earlier
    // offset used for the abstracts.
    text.insert(m_instancesEnd, QString::fromUtf8(instances));
    text.insert(abstractsAt, QString::fromUtf8(abstracts));
    return text.toUtf8();
}

} // namespace docx
