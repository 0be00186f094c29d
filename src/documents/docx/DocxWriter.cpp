#include "documents/docx/DocxWriter.h"

#include "documents/docx/TemplateParts.h"
#include "documents/docx/writer/DocxCarryOver.h"
#include "documents/docx/writer/DocxNewPackage.h"

QByteArray WriteDocx(const QTextDocument& document)
{
    using namespace docx;
    // A document read from a Word file goes back into that file's package,
    // so nothing of the template the view does not show is lost.
    if (const TemplateParts* parts = TemplateParts::Of(document); parts && !parts->package.isEmpty())
        return CarryOverPackage(document, *parts);
    return NewPackage(document);
}
