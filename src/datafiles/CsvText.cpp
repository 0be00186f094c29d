/*
 * Turns a data file's bytes into text and splits that text into records. DecodeDataText recognises
 * UTF-16 and UTF-8 by their byte order marks and rejects NUL bytes. Without a mark, it tells UTF-8
 * from GB18030 by counting valid sequences. On any failure it returns empty text with a message
 * and, where known, a line. SeparatorOf picks the separator from the first line, ParseCsvRecords
 * cuts the text into records that remember their starting line, and CsvCellText quotes a cell for
 * writing back.
 */
#include "datafiles/CsvText.h"

#include <QStringDecoder>

namespace {
int LineOfOffset(const QByteArray& bytes, qsizetype offset)
{
    return int(QByteArrayView(bytes).first(offset).count('\n')) + 1;
}

// How UTF-8-like some bytes are: the multi-byte sequences that are valid
// UTF-8, the bytes that are not, and where the first bad one is.
struct Utf8Scan {
    qsizetype validSequences = 0;
    qsizetype badBytes = 0;
    qsizetype firstBad = -1;
};

Utf8Scan ScanUtf8(const QByteArray& bytes)
{
    Utf8Scan scan;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size;) {
        const unsigned char lead = data[i];
        int length = 0;
        // As the UTF-8 standard requires, E0 and F0 narrow the second byte to exclude overlong
        // forms, ED excludes surrogates, and F4 excludes code points above U+10FFFF.
        unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
        if (lead < 0x80)
            length = 1;
        else if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        }
        // Lead bytes 80–C1 and F5–FF have length 0, and a sequence cut off by the end of the data
        // is invalid.
        bool valid = length > 0 && i + length <= size;
        for (int k = 1; valid && k < length; ++k) {
            const unsigned char c = data[i + k];
            valid = k == 1 ? (c >= low && c <= high) : (c >= 0x80 && c <= 0xBF);
        }
        // A bad byte counts once and the scan resumes at the next byte, so "E4 B8 41" gives two
        // bad bytes and then the ASCII "A".
        if (!valid) {
            if (scan.firstBad < 0)
                scan.firstBad = i;
            ++scan.badBytes;
            ++i;
            continue;
        }
        if (length > 1)
            ++scan.validSequences;
        i += length;
    }
    return scan;
}

// Qt's UTF-16 decoder passes an odd byte at the end and unpaired
// surrogates; neither is text.
bool IsWholeUtf16(const QString& text, qsizetype byteCount)
{
    if (byteCount % 2 != 0)
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (text.at(i).isSurrogate())
            return false;
    }
    return true;
}

const QString kSaveAsUtf8 = QStringLiteral("（请在Excel或WPS中另存为“CSV UTF-8（逗号分隔）”）");
const QString kNulBytes =
    QStringLiteral("文件中有空字符，不是文本文件，也可能是没有编码标记的UTF-16文件") + kSaveAsUtf8;
} // namespace

DecodedText DecodeDataText(const QByteArray& bytes)
{
    DecodedText decoded;
    // Decodes from `skip` with a stateless decoder. The encoding is set only when no error was
    // met; the text is kept either way until the end clears it.
    const auto decodeStrictly = [&](QStringDecoder decoder, TextEncoding encoding, qsizetype skip) {
        decoded.text = decoder.decode(QByteArrayView(bytes).sliced(skip));
        if (!decoder.hasError())
            decoded.encoding = encoding;
        return !decoder.hasError();
    };
    constexpr auto strict = QStringConverter::Flag::Stateless;
    // UTF-16 is checked before the NUL test because its ASCII characters carry NUL bytes.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const bool little = bytes.startsWith("\xFF\xFE");
        if (!decodeStrictly(QStringDecoder(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE, strict),
                            TextEncoding::Utf16WithBom, 2) ||
            !IsWholeUtf16(decoded.text, bytes.size() - 2)) {
            decoded.encoding.reset();
            decoded.problem = QStringLiteral("文件以UTF-16编码的标记开头，但其中有无法识别的字节");
        }
    } else if (const qsizetype nul = bytes.indexOf('\0'); nul >= 0) {
        // No text in UTF-8 or GB18030 has a NUL byte.
        decoded.problemLine = LineOfOffset(bytes, nul);
        decoded.problem = kNulBytes;
    } else if (bytes.startsWith("\xEF\xBB\xBF")) {
        if (!decodeStrictly(QStringDecoder(QStringConverter::Utf8, strict), TextEncoding::Utf8WithBom, 3)) {
            const Utf8Scan scan = ScanUtf8(bytes.sliced(3));
            // The scan ran on the bytes after the mark, so 3 is added back to get the offset in
            // the file.
            decoded.problemLine = LineOfOffset(bytes, scan.firstBad + 3);
            decoded.problem = QStringLiteral("文件是UTF-8编码，但这一行有损坏的字节（不是有效的UTF-8）");
        }
    } else {
        const Utf8Scan scan = ScanUtf8(bytes);
        if (scan.badBytes == 0) {
            decodeStrictly(QStringDecoder(QStringConverter::Utf8, strict), TextEncoding::Utf8, 0);
        } else if (scan.validSequences > 4 * scan.badBytes) {
            // Chinese text in GB18030 seldom forms valid UTF-8 sequences, so
            // many good ones around a few bad bytes is damaged UTF-8.
            decoded.problemLine = LineOfOffset(bytes, scan.firstBad);
            // e.g. 10 valid sequences and 2 bad bytes: 10 > 8, so the file is reported as damaged
            // UTF-8. With 3 bad bytes, 10 > 12 fails and GB18030 is tried.
            decoded.problem = QStringLiteral("文件是UTF-8编码，但这一行有损坏的字节（不是有效的UTF-8）");
        } else if (!decodeStrictly(QStringDecoder("GB18030", strict), TextEncoding::Gb18030, 0)) {
            decoded.problem = QStringLiteral("文件的编码无法识别：既不是UTF-8，也不是GB18030（或GBK）") + kSaveAsUtf8;
        }
    }
    if (!decoded.encoding) {
        decoded.text.clear();
        return decoded;
    }
    if (decoded.text.startsWith(QChar(0xFEFF)))
        decoded.text.remove(0, 1);
    // A NUL character can still come out of decoding, e.g. from UTF-16; its line is counted in the
    // decoded text, not in the bytes.
    if (const qsizetype nul = decoded.text.indexOf(QChar(0)); nul >= 0) {
        decoded.problemLine = int(QStringView(decoded.text).first(nul).count(QLatin1Char('\n'))) + 1;
        decoded.text.clear();
        decoded.encoding.reset();
        decoded.problem = kNulBytes;
    }
    return decoded;
}

QChar SeparatorOf(const QString& text)
{
    // Counts commas, semicolons and tabs on the first line only, skipping quoted text, which may
    // itself span lines.
    int commas = 0, semicolons = 0, tabs = 0;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            break;
        else if (c == QLatin1Char(','))
            ++commas;
        else if (c == QLatin1Char(';'))
            ++semicolons;
        else if (c == QLatin1Char('\t'))
            ++tabs;
    }
    // Ties go to the comma: "a;b,c" has one of each and gives ',', while "a;b;c\t" gives ';'. Tabs
    // must outnumber both others, and empty text gives ','.
    if (semicolons > commas && semicolons >= tabs)
        return QLatin1Char(';');
    if (tabs > commas && tabs > semicolons)
        return QLatin1Char('\t');
    return QLatin1Char(',');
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

CsvRecords ParseCsvRecords(const QString& text, QChar separator, qsizetype maxRecords)
{
    CsvRecords parsed;
    CsvRecord record{1, {}};
    QString cell;
    bool quoted = false;
    int line = 1;
    int quoteLine = 0;
    // Closes the current cell and record. A record whose cells are all blank is dropped, but the
    // line count still moves on. A negative maxRecords means no limit; with maxRecords 2, the
    // third kept record is removed again and tooManyRecords stops the loop.
    const auto endRecord = [&](int nextLine) {
        record.cells << cell;
        cell.clear();
        if (!IsBlank(record.cells))
            parsed.records << record;
        record = CsvRecord{nextLine, {}};
        if (maxRecords >= 0 && parsed.records.size() > maxRecords) {
            parsed.records.removeLast();
            parsed.tooManyRecords = true;
        }
    };
    for (qsizetype i = 0; i < text.size() && !parsed.tooManyRecords; ++i) {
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
            quoteLine = line;
        } else if (c == separator) {
            record.cells << cell;
            cell.clear();
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // "\r\n" (Windows) ends a line once.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            ++line;
            // line has already moved on, so the next record starts on the line after the break; a
            // lone "\r" also ends a record.
            endRecord(line);
        } else {
            cell += c;
        }
    }
    if (parsed.tooManyRecords)
        return parsed;
    if (quoted) {
        // The record with the open quote is not one: what follows the quote
        // was never meant to be a single cell.
        parsed.openQuoteLine = quoteLine;
        // The 0-based index of the cell the quote opened in; records completed before it are still
        // returned.
        parsed.openQuoteCell = int(record.cells.size());
        return parsed;
    }
    // A final record without a closing line break is kept; text ending in a break adds no empty
    // record.
    if (!cell.isEmpty() || !record.cells.isEmpty())
        endRecord(line);
    return parsed;
}

QString CsvCellText(const QString& cell, QChar separator)
{
    // Quotes a cell that holds the separator, a quote, a line break, or any comma, semicolon or
    // tab whatever the separator, doubling inner quotes: a"b becomes "a""b". Other cells, empty
    // ones included, are written as they are.
    for (const QChar c : cell)
        if (c == separator || c == QLatin1Char('"') || c == QLatin1Char('\r') || c == QLatin1Char('\n') ||
            c == QLatin1Char(',') || c == QLatin1Char(';') || c == QLatin1Char('\t'))
            return QLatin1Char('"') + QString(cell).replace(QLatin1String("\""), QLatin1String("\"\"")) +
                   QLatin1Char('"');
    return cell;
}
