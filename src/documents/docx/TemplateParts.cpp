/*
 * Keeps a TemplateParts object on a QTextDocument as its direct QObject child. Of finds it again,
 * and Ensure creates it when missing. It holds three header and three footer documents, indexed by
 * HeaderFooterKind, and each one is parented to the parts object, so all of them die with it.
 */
#include "documents/docx/TemplateParts.h"

#include <QTextDocument>

namespace docx {

TemplateParts::TemplateParts(QTextDocument& owner) : QObject(&owner) {}

TemplateParts* TemplateParts::Of(const QTextDocument& document)
{
    return document.findChild<TemplateParts*>(QString(), Qt::FindDirectChildrenOnly);
}

TemplateParts& TemplateParts::Ensure(QTextDocument& document)
{
    if (TemplateParts* parts = Of(document))
        return *parts;
    return *new TemplateParts(document);
}

QTextDocument* TemplateParts::header(HeaderFooterKind kind) const
{
    return m_headers[static_cast<int>(kind)];
}
QTextDocument* TemplateParts::footer(HeaderFooterKind kind) const
{
    return m_footers[static_cast<int>(kind)];
}

namespace {
void replace(QTextDocument*& slot, std::unique_ptr<QTextDocument> document, QObject* owner)
{
    // The previous document is deleted before the new one takes the slot. A null pointer leaves
    // the slot empty, which header() and footer() then report as null.
    delete slot;
    slot = document.release();
    if (slot)
        slot->setParent(owner);
}
} // namespace

void TemplateParts::setHeader(HeaderFooterKind kind, std::unique_ptr<QTextDocument> document)
{
    replace(m_headers[static_cast<int>(kind)], std::move(document), this);
}
void TemplateParts::setFooter(HeaderFooterKind kind, std::unique_ptr<QTextDocument> document)
{
    replace(m_footers[static_cast<int>(kind)], std::move(document), this);
}

} // namespace docx
