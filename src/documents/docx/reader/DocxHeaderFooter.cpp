/*
 * Turns part XML into rich text. ReadPart checks the size bounds, decodes the bytes, runs a
 * BodyReader over them and turns a parse error into DocxError. ReadHeadersAndFooters resolves each
 * header and footer the section names through the body's relationships, reads it into its own
 * document with the body's font, and stores it in the body's TemplateParts. All parts share one
 * ReadLimits, so the bounds cover the whole file.
 */
#include "documents/docx/reader/DocxHeaderFooter.h"

#include "documents/docx/DocxReader.h"
#include "documents/docx/TemplateParts.h"
#include "documents/docx/reader/DocxPicture.h"

#include <QTextDocument>
#include <QXmlStreamReader>

namespace docx {

void ReadPart(const QByteArray& xml, PartContext& context, QTextDocument& into, bool headerOrFooter, Section* section)
{
    // A file far beyond any template is refused at a glance, before it is
    // parsed (the counting while reading catches other prefixes).
    context.limits.preview(xml);
    // The reader reads the part as text, so that a picture's element can be
    // kept exactly as it stands.
    context.source = QString::fromUtf8(xml);
    // A leading byte-order mark is dropped before parsing.
    if (context.source.startsWith(QChar(0xFEFF)))
        context.source.remove(0, 1);
    QXmlStreamReader reader(context.source);
    BodyReader body(reader, context, into);
    if (headerOrFooter)
        body.readHeaderFooter();
    else
        body.readDocument();
    // The reader's error is checked after reading; the message names the body or the header and
    // footer, and the line where parsing stopped.
    if (reader.hasError())
        throw DocxError(QStringLiteral("文件内容已损坏（%1第%2行有错误）")
                            .arg(headerOrFooter ? QStringLiteral("页眉页脚") : QStringLiteral("正文"))
                            .arg(reader.lineNumber()));
    // The text is needed only while reading.
    context.source.clear();
    if (section)
        *section = body.section;
    RegisterPictureResources(into);
}

namespace {
std::unique_ptr<QTextDocument> readHeaderFooterPart(const QString& relationshipId, PartContext& bodyContext,
                                                    const QTextDocument& body)
{
    // Each way of not finding the part gives null, which empties that kind's slot in
    // TemplateParts.
    if (relationshipId.isEmpty())
        return nullptr;
    const Relationship relationship = bodyContext.relationships.value(relationshipId);
    if (relationship.external || relationship.target.isEmpty())
        return nullptr;
    const auto xml = bodyContext.package.part(relationship.target);
    if (!xml)
        return nullptr;
    auto document = std::make_unique<QTextDocument>();
    document->setUndoRedoEnabled(false);
    document->setDocumentMargin(0);
    document->setDefaultFont(body.defaultFont());
    document->setDefaultTextOption(body.defaultTextOption());
    // Styles, theme, numbering, package and limits are shared with the body; the relationships are
    // the part's own, since its pictures resolve through them.
    PartContext context{
        bodyContext.styles,  bodyContext.theme,   bodyContext.numbering,
        bodyContext.package, relationship.target, bodyContext.package.relationshipsOf(relationship.target),
        QString(),           bodyContext.limits};
    ReadPart(*xml, context, *document, true, nullptr);
    // Reading counts as no edit.
    document->setModified(false);
    return document;
}
} // namespace

void ReadHeadersAndFooters(const Section& section, PartContext& bodyContext, QTextDocument& body)
{
    TemplateParts& parts = TemplateParts::Ensure(body);
    for (const HeaderFooterKind kind : {HeaderFooterKind::Default, HeaderFooterKind::First, HeaderFooterKind::Even}) {
        // Setting a kind replaces and deletes whatever document held that slot before.
        parts.setHeader(kind, readHeaderFooterPart(section.headers[int(kind)], bodyContext, body));
        parts.setFooter(kind, readHeaderFooterPart(section.footers[int(kind)], bodyContext, body));
    }
}

} // namespace docx
