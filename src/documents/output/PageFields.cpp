/*
 * Gives each printed page its header and footer. KindForPage chooses which of a section's variants
 * a page number uses. WithPageNumbers clones that part and writes the page's figures over its
 * page-number fields. Because the clone leaves the template's part untouched, the same part can
 * serve every page.
 */
#include "documents/output/PageFields.h"

#include "documents/docx/DocxFormat.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace output {
using namespace docx;

HeaderFooterKind KindForPage(const PageSetup& page, int number)
{
    // The title-page rule comes first. Page 1 with titlePage gives First even when even pages are
    // set apart; page 2 with evenAndOddHeaders gives Even; page 3 gives Default.
    if (number == 1 && page.titlePage)
        return HeaderFooterKind::First;
    if (number % 2 == 0 && page.evenAndOddHeaders)
        return HeaderFooterKind::Even;
    return HeaderFooterKind::Default;
}

namespace {
// The field's name: the first word of its instruction, in capitals.
QString fieldName(const QTextCharFormat& format)
{
    // Example: " page  \* MERGEFORMAT" gives "PAGE". Skipping empty sections copes with repeated
    // spaces, and an empty instruction gives an empty name that matches nothing.
    const QString instruction = format.stringProperty(FieldInstructionProperty).trimmed();
    return instruction.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty).toUpper();
}
} // namespace

std::unique_ptr<QTextDocument> WithPageNumbers(const QTextDocument* part, int number, int count)
{
    if (!part)
        return nullptr;
    // The part's own document is never changed; each page gets a fresh copy.
    std::unique_ptr<QTextDocument> copy(part->clone());
    // Fragments are collected first: replacing text while walking them
    // would invalidate the walk.
    struct Field {
        int position;
        int length;
        QTextCharFormat format;
        QString value;
    };
    QList<Field> fields;
    for (QTextBlock block = copy->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // Only fragments that carry a field instruction are fields, and each such fragment is
            // replaced as a whole.
            if (!fragment.isValid() || !format.hasProperty(FieldInstructionProperty))
                continue;
            const QString name = fieldName(format);
            if (name == QLatin1String("PAGE"))
                fields << Field{fragment.position(), fragment.length(), format, QString::number(number)};
            else if (name == QLatin1String("NUMPAGES") || name == QLatin1String("SECTIONPAGES"))
                fields << Field{fragment.position(), fragment.length(), format, QString::number(count)};
        }
    // From the end, so the positions still to be replaced stay right.
    for (auto it = fields.crbegin(); it != fields.crend(); ++it) {
        QTextCursor cursor(copy.get());
        cursor.setPosition(it->position);
        cursor.setPosition(it->position + it->length, QTextCursor::KeepAnchor);
        // The fragment's format, instruction included, goes onto the new figures, so they keep the
        // field's look and stay marked as a field.
        cursor.insertText(it->value, it->format);
    }
    return copy;
}

} // namespace output
