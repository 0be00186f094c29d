#pragma once
#include "documents/docx/writer/DocxZip.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <utility>

class QTextDocument;
class QTextImageFormat;
class QTextList;

namespace docx {

// A relationship the body adds to the main document's: a picture file of
// the package, or the address a link goes to.
struct AddedRelationship {
    QString id;
    QString type; // full relationship type
    QString target;
    bool external = false;
};

// A picture file of the package being written, as the body names it.
struct PictureReference {
    QString id;          // relationship id; empty leaves the picture out
    qint64 widthEmu = 0; // the size shown, for a picture the body draws anew
    qint64 heightEmu = 0;
};

// What the body of a document adds to the package it is written into:
// picture files the package does not hold (a picture pasted into the view,
// one from a clause document) with their relationships and content types,
// numbering definitions for lists the package's numbering does not define
// (a list made in the view), in the numbering part or a new one, and the
// addresses of links pasted into the view.
class PackageAdditions {
public:
    // `knownPictures`: the package's picture files by the SHA-1 of their
    // bytes, with the relationship ids that name them; `numberingXml`: the
    // package's numbering part, empty when it has none.
    PackageAdditions(const QTextDocument& document, QString mainPart, QHash<QByteArray, QString> knownPictures,
                     QByteArray numberingXml);

    // Relationship ids and part names the package already has, which
    // nothing added may take (a document saved by this program and made a
    // firm's template has names of the kind added here).
    void reserve(const QList<QString>& relationshipIds, const QList<QString>& partNames);
    // A relationship id not yet taken, "<stem>1", "<stem>2", ..., now taken.
    QString freshRelationshipId(const QString& stem);

    // The body's picture: its file's relationship id, the file added to the
    // package when the package does not hold it yet.
    PictureReference picture(const QTextImageFormat& format);
    // The relationship id of a link's address, added on first use.
    QString linkId(const QString& address);
    // The numbering instance a list's paragraphs name: the package's own
    // where the list came from it, else one defined for this list.
    int numberingId(const QTextList& list);
    // The level (w:ilvl) of a list's paragraphs: its indent in the view.
    static int levelOf(const QTextList& list);
    // A list made in the view: numbered by a definition added here.
    bool isAdded(const QTextList& list) const { return m_addedLists.contains(&list); }

    const QSet<QString>& usedPictureIds() const { return m_usedPictureIds; }
    // Each picture file and link address added, in order.
    const QList<AddedRelationship>& addedRelationships() const { return m_relationships; }
    const QList<ZipEntry>& addedMedia() const { return m_media; }
    const QSet<QString>& addedExtensions() const { return m_extensions; }

    bool addsNumbering() const { return !m_addedLists.isEmpty(); }
    bool hadNumbering() const { return !m_numberingXml.isEmpty(); }
    // The numbering part with the added definitions: the package's own with
    // them inserted where Word's schema wants them, or a new part.
    QByteArray numberingPart() const;

private:
    struct AddedList {
        int abstractId = 0;
        int numId = 0;
        QByteArray definition; // <w:abstractNum>
    };
    void readNumbering();

    const QTextDocument& m_document;
    QString m_mainPart;
    QHash<QByteArray, QString> m_idByContent;
    QSet<QString> m_usedPictureIds;
    QList<AddedRelationship> m_relationships;
    QHash<QString, QString> m_linkIds; // by address
    QSet<QString> m_takenIds;
    QSet<QString> m_takenParts; // in lower case
    int m_mediaNumber = 0;
    QList<ZipEntry> m_media;
    QSet<QString> m_extensions;
    int m_drawingIds = 0;

    QByteArray m_numberingXml;
    QSet<int> m_numIds; // instances the package's numbering defines
    int m_nextAbstractId = 1;
    int m_nextNumId = 1;
    qint64 m_firstNumAt = -1;   // where the package's first <w:num> starts
    qint64 m_instancesEnd = -1; // where new <w:num> elements go
    QHash<const QTextList*, AddedList> m_addedLists;
    QList<const QTextList*> m_listOrder;
};

// Word's content type of a numbering part, and its relationship type.
extern const QString kNumberingContentType;
extern const QString kNumberingRelationshipType;
// A picture whose own element (from a template or clause document) goes
// back as it stands; one in Word's strict vocabulary is drawn anew, as a
// pasted picture is, since the body is written in the usual one.
bool HasWordPictureElement(const QTextImageFormat& format);
// The content type of a picture file by its extension ("png", "jpeg", ...).
QString PictureContentType(const QString& extension);

} // namespace docx
