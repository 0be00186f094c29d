#include "standards/StandardsCsv.h"

#include <QStringDecoder>

QString DecodeCsvText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        QStringDecoder gb18030("GB18030");
        if (gb18030.isValid())
            text = gb18030.decode(bytes);
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

namespace {
bool IsBlank(const QStringList& cells)
{
    for (const QString& cell : cells)
        if (!cell.trimmed().isEmpty())
            return false;
    return true;
}
} // namespace

QList<CsvRecord> ParseCsv(const QString& text)
{
    QList<CsvRecord> records;
    CsvRecord record{1, {}};
    QString cell;
    bool quoted = false;
    int line = 1;
    const auto endRecord = [&](int nextLine) {
        record.cells << cell;
        cell.clear();
        if (!IsBlank(record.cells))
            records << record;
        record = CsvRecord{nextLine, {}};
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    cell += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == QLatin1Char('\n'))
                    ++line;
                cell += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            record.cells << cell;
            cell.clear();
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // "\r\n" (Windows) ends a line once.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            ++line;
            endRecord(line);
        } else {
            cell += c;
        }
    }
    if (!cell.isEmpty() || !record.cells.isEmpty())
        endRecord(line);
    return records;
}

QString CsvCell(const QString& cell)
{
    static const QString kSpecial = QStringLiteral(",\"\r\n");
    for (const QChar c : cell)
        if (kSpecial.contains(c))
            return QLatin1Char('"') + QString(cell).replace(QLatin1String("\""), QLatin1String("\"\"")) +
                   QLatin1Char('"');
    return cell;
}
