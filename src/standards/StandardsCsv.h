#pragma once
#include "datafiles/CsvText.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Reading CSV text as Excel and WPS save it: the simple forms, kept for
// callers that want text and records alone. A data file a firm maintains is
// read through datafiles/DataFileReader.h, which also checks the encoding,
// the separator, the limits and every row.

// The text of a CSV file: decoded as DecodeDataText does (UTF-8, UTF-16 with
// a byte-order mark, GB18030; the mark dropped); bytes it cannot decode are
// read as GB18030 all the same, the encoding Excel and WPS use for CSV on
// Chinese systems.
QString DecodeCsvText(const QByteArray& bytes);

// The records of a CSV text: cells separated by commas, a cell in double
// quotes may hold commas, line breaks and doubled quotes. Blank lines give no
// record; a record whose quote never closes gives none either.
QList<CsvRecord> ParseCsv(const QString& text);

// One cell written for a CSV file, quoted when it must be.
QString CsvCell(const QString& cell);
