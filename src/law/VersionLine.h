#pragma once
#include <QString>

namespace law {

// The Chinese version line for the dates in a statute heading's parentheses, e.g.
// "2023 amendment, in force 2024-01-01" → "2023年修正，2024-01-01起施行",
// "2003; amended 2020-12-23 by 法释〔2020〕17号; amended 2022-02-15 by 法释〔2022〕14号, in force 2022-05-01"
//   → "2022-02-15修正（法释〔2022〕14号），2022-05-01起施行".
// Only the latest amendment or revision is named, with what follows it; the
// checkers' notes ("LRB shows no amendment", "per <address>") are left out.
// Empty when nothing in the text can be read.
QString VersionLine(const QString& headingDates);

} // namespace law
