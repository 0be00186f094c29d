#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

namespace docx {

// A part of a zip archive being written: its data, or, for a part carried
// over unchanged, its compressed bytes as the source archive holds them,
// which are copied without compressing them again.
struct ZipEntry {
    QString name;
    QByteArray data;
    QByteArray compressed; // empty: `data` is compressed afresh
    int method = 0;
    int level = 0;
    quint32 crc = 0;
};

// A zip archive of the parts, in the order given. Throws DocxError when the
// archive cannot be built.
QByteArray ZipParts(const QList<ZipEntry>& parts);
QByteArray ZipParts(const QList<std::pair<QString, QByteArray>>& parts);

// Every part of an archive, in its order, each with its compressed bytes too.
// Throws DocxError when the archive cannot be read.
QList<ZipEntry> UnzipParts(const QByteArray& archive);

} // namespace docx
