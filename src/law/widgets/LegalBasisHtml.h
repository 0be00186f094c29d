#pragma once
#include "law/Article.h"

#include <QString>
#include <span>

namespace law {

struct LegalBasisPage {
    QString html;
    int shown = 0; // entries that match the search
    int total = 0; // entries referred to
};

// The legal-basis window's page: each referred entry whose citation, version,
// number or text contains `search` (every entry when it is empty), with the
// matches highlighted: statute and number, version line, "（未经核实）" where
// the files mark it unverified, and the full text; then a closing note that
// lists the unverified entries. A reference the files do not quote is shown as
// such.
LegalBasisPage ComposeLegalBasisPage(std::span<const ArticleRef> refs, const QString& search);

// The mark shown beside an unverified entry.
QString UnverifiedMark();

} // namespace law
