#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

namespace docx {

// Fills placeholders in a part's XML (a header or footer) as filling does in
// the body, in the same order: each occurrence within a paragraph is found
// across the runs it is split over, the replacement takes the place of its
// first character (and that run's format), the rest of it is removed from
// the runs that held it. Everything else of the part stays as it was.
QByteArray FillPart(const QByteArray& partXml, const QList<std::pair<QString, QString>>& fills);

} // namespace docx
