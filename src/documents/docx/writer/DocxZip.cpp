/*
 * Writes parts into a zip archive held in memory and reads one back, both through QuaZip over a
 * QBuffer. UnzipParts gives each part both its decoded data and its raw compressed bytes, with
 * their method, level and checksum. That lets ZipParts copy an unchanged part without compressing
 * it again, while any part with empty `compressed` is compressed afresh. Every failure throws
 * DocxError with a fixed user-facing message.
 */
#include "documents/docx/writer/DocxZip.h"

#include "documents/docx/DocxReader.h"

#include <QBuffer>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>
#include <quazip/quazipnewinfo.h>

namespace docx {

QByteArray ZipParts(const QList<ZipEntry>& parts)
{
    const QString failed = QStringLiteral("无法生成Word文件");
    QByteArray archive;
    {
        QBuffer buffer(&archive);
        QuaZip zip(&buffer);
        if (!zip.open(QuaZip::mdCreate))
            throw DocxError(failed);
        for (const ZipEntry& part : parts) {
            QuaZipFile file(&zip);
            QuaZipNewInfo info(part.name);
            const bool raw = !part.compressed.isEmpty();
            bool opened = false;
            if (raw) {
                // In raw mode the size cannot be learned from the bytes written, so it is set
                // here, and the stored checksum, method and level are passed with it.
                info.uncompressedSize = quint64(part.data.size());
                opened = file.open(QIODevice::WriteOnly, info, nullptr, part.crc, part.method, part.level, true);
            } else {
                opened = file.open(QIODevice::WriteOnly, info);
            }
            const QByteArray& bytes = raw ? part.compressed : part.data;
            if (!opened || file.write(bytes) != bytes.size())
                throw DocxError(failed);
            file.close();
            // The status is checked again after close, so an error that surfaces only when the
            // entry is finished still fails the whole archive.
            if (file.getZipError() != ZIP_OK)
                throw DocxError(failed);
        }
        zip.close();
        if (zip.getZipError() != ZIP_OK)
            throw DocxError(failed);
    }
    return archive;
}

QByteArray ZipParts(const QList<std::pair<QString, QByteArray>>& parts)
{
    QList<ZipEntry> entries;
    // Each pair becomes an entry with no compressed bytes, so every part is compressed afresh.
    for (const auto& [name, data] : parts)
        entries.push_back({name, data, {}, 0, 0, 0});
    return ZipParts(entries);
}

QList<ZipEntry> UnzipParts(const QByteArray& archive)
{
    const QString damaged = QStringLiteral("模板文件已损坏");
    // A copy, because QBuffer needs an array it can point at without const.
    QByteArray contents = archive;
    QBuffer buffer(&contents);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdUnzip))
        throw DocxError(damaged);
    QList<ZipEntry> entries;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        ZipEntry entry;
        entry.name = zip.getCurrentFileName();
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info))
            throw DocxError(damaged);
        entry.crc = info.crc;
        {
            QuaZipFile file(&zip);
            // First pass, in raw mode: it yields the method, the level and the still-compressed
            // bytes.
            if (!file.open(QIODevice::ReadOnly, &entry.method, &entry.level, true))
                throw DocxError(damaged);
            entry.compressed = file.readAll();
        }
        {
            // Second pass over the same entry, decoded. A non-OK status reported at close, such as
            // a checksum mismatch, fails the read.
            QuaZipFile file(&zip);
            if (!file.open(QIODevice::ReadOnly))
                throw DocxError(damaged);
            entry.data = file.readAll();
            file.close();
            if (file.getZipError() != UNZ_OK)
                throw DocxError(damaged);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace docx
