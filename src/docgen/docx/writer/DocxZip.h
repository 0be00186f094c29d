#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

namespace docx {

// A zip archive of the named parts, in the order given. Throws DocxError
// when the archive cannot be built.
QByteArray ZipParts(const QList<std::pair<QString, QByteArray>>& parts);

} // namespace docx
