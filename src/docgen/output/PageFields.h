#pragma once
#include "docx/TemplateParts.h"

#include <memory>

class QTextDocument;

namespace docx {
struct PageSetup;
}

// The header and footer of a printed page, with Word's page-number fields
// showing that page's figures.
namespace output {

// The kind of header and footer Word shows on page `number` (counted from
// 1): the first page's own where the section has a title page, the even
// pages' own where the section sets them apart, else the default.
docx::HeaderFooterKind KindForPage(const docx::PageSetup& page, int number);

// A copy of a header or footer of `parts` with the placeholders the body was
// filled with filled the same way, in the same order (those still standing:
// a header the filling reached already stays as it is). Null for a null part.
std::unique_ptr<QTextDocument> FilledPart(const QTextDocument* part, const docx::TemplateParts& parts);

// A copy of `part` whose PAGE fields show `number` and whose NUMPAGES (and
// SECTIONPAGES) fields show `count`; other fields keep the result Word last
// showed. Null for a null part.
std::unique_ptr<QTextDocument> WithPageNumbers(const QTextDocument* part, int number, int count);

} // namespace output
