/*
 * Packs named parts into an in-memory zip archive in the order given. Any failure to open, write,
 * close or finish throws DocxError with one fixed message.
 */
#include "DocxZip.h"

#include "../DocxReader.h"

#include <QBuffer>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace docx {

QByteArray ZipParts(const QList<std::pair<QString, QByteArray>>& parts)
{
    const QString failed = QStringLiteral("无法生成Word文件");
    QByteArray archive;
    {
        QBuffer buffer(&archive);
        QuaZip zip(&buffer);
        if (!zip.open(QuaZip::mdCreate))
            throw DocxError(failed);
        for (const auto& [name, data] : parts) {
            QuaZipFile file(&zip);
            // A short write counts as a failure.
            if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(name)) || file.write(data) != data.size())
                throw DocxError(failed);
            file.close();
            // Closing reports its errors only through getZipError, so the error is checked after
            // the call.
            if (file.getZipError() != ZIP_OK)
                throw DocxError(failed);
        }
        // Closing the archive writes its central directory. Without this, the bytes would not open
        // as a zip.
        zip.close();
        if (zip.getZipError() != ZIP_OK)
            throw DocxError(failed);
    }
    return archive;
}

} // namespace docx
