#pragma once
#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The text layer of a data file: its bytes decoded as Excel and WPS write
// CSV, the separator its header line uses, and its records.

enum class TextEncoding {
    Utf8,        // without a byte-order mark
    Utf8WithBom, // Excel's "CSV UTF-8"
    Gb18030,     // Excel and WPS on Chinese systems ("CSV (逗号分隔)")
    Utf16WithBom // Excel's "Unicode 文本" (little- or big-endian)
};

struct DecodedText {
    QString text;                         // without the byte-order mark
    std::optional<TextEncoding> encoding; // none: the bytes could not be decoded
    QString problem;                      // why not, a clause of a message
    int problemLine = 0;                  // the line of the first bad byte, when known
};

// Decodes strictly: a byte-order mark decides (UTF-8 or UTF-16); without one
// the bytes are UTF-8 when they are valid UTF-8 and GB18030 when they are
// valid GB18030. UTF-8 with a few bad bytes among many good characters is
// damaged UTF-8, not GB18030 (which would decode it to other characters
// without complaint). NUL characters mean the file is no text (or UTF-16
// without a mark) and are refused too.
DecodedText DecodeDataText(const QByteArray& bytes);

// The separator of a CSV text, decided from its header line: the one of
// comma, semicolon and tab that occurs most often there outside quotes; a
// comma when none does.
QChar SeparatorOf(const QString& text);

// One record of a CSV text with the line it starts on (1 for the first).
struct CsvRecord {
    int line = 0;
    QStringList cells;
};

struct CsvRecords {
    QList<CsvRecord> records;
    // A quote still open at the end of the text: the line where it opened and
    // the index of its cell in its record; 0 and -1 when every quote closed.
    // The records before that one are complete; the rest is in that cell.
    int openQuoteLine = 0;
    int openQuoteCell = -1;
    // More than `maxRecords` records: parsing stopped there.
    bool tooManyRecords = false;
};

// The records of a CSV text: cells separated by `separator`, a cell in double
// quotes may hold separators, line breaks and doubled quotes. Blank lines give
// no record. Stops after `maxRecords` records (a negative number: no limit).
CsvRecords ParseCsvRecords(const QString& text, QChar separator, qsizetype maxRecords = -1);

// One cell written for a CSV file with that separator, quoted when it must be.
QString CsvCellText(const QString& cell, QChar separator);
