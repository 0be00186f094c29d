#pragma once
#include "documents/docx/TemplateParts.h"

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

// A copy of `part` whose PAGE fields show `number` and whose NUMPAGES (and
// SECTIONPAGES) fields show `count`; other fields keep the result Word last
// showed. Null for a null part.
std::unique_ptr<QTextDocument> WithPageNumbers(const QTextDocument* part, int number, int count);

} // namespace output
