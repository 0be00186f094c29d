/*
 * Comma-only wrappers over the data-file CSV helpers, with a GB18030 fallback for bytes
 * DecodeDataText cannot place.
 */
#include "standards/StandardsCsv.h"

#include <QStringDecoder>

QString DecodeCsvText(const QByteArray& bytes)
{
    const DecodedText decoded = DecodeDataText(bytes);
    if (decoded.encoding)
        return decoded.text;
    // No encoding recognised: decode as GB18030, or as UTF-8 if this Qt build lacks that codec.
    QStringDecoder gb18030("GB18030");
    QString text = gb18030.isValid() ? gb18030.decode(bytes) : QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

QList<CsvRecord> ParseCsv(const QString& text)
{
    return ParseCsvRecords(text, QLatin1Char(',')).records;
}

QString CsvCell(const QString& cell)
{
    return CsvCellText(cell, QLatin1Char(','));
}
