#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Reading the standards files a firm keeps (CSV as Excel and WPS save it).

// The text of a CSV file: UTF-8 when the bytes are valid UTF-8 (a byte-order
// mark is dropped), otherwise GB18030, the encoding Excel and WPS use for CSV
// on Chinese systems.
QString DecodeCsvText(const QByteArray& bytes);

// One record of a CSV text with the line it starts on (1 for the first).
struct CsvRecord {
    int line = 0;
    QStringList cells;
};

// The records of a CSV text: cells separated by commas, a cell in double
// quotes may hold commas, line breaks and doubled quotes. Blank lines give no
// record.
QList<CsvRecord> ParseCsv(const QString& text);

// One cell written for a CSV file, quoted when it must be.
QString CsvCell(const QString& cell);
