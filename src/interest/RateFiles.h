#pragma once
#include "standards/StandardsTable.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The one place where the rate files meet the program's reader and writer of
// the firm's data files ("标准数据/<name>.csv"): which files there are, in
// which order they win, how their bytes become records, and how a row the
// user enters is written back. The rate tables above it see named cells only.

// One record of a rate file: the line it starts on and its cells by column
// name (names trimmed; a cell the record lacks is empty).
struct RateFileRecord {
    int line = 0;
    QMap<QString, QString> cells;
};

struct RateFileText {
    QString path; // full path; for built-in rows the name the program shows
    RowSource source = RowSource::BuiltIn;
    QByteArray digest; // of the bytes, so that a changed file is reported anew
    int headerLine = 0;
    QStringList header;
    QList<RateFileRecord> records;
    QString unreadable; // why the file could not be read at all; empty if read
};

// The records of a file's bytes (UTF-8 or GB18030, as Excel and WPS save).
RateFileText ParseRateFileBytes(const QByteArray& bytes, const QString& path, RowSource source);

// The firm's files of that name that exist, lowest precedence first (the
// installed share folder, beside the program, the user's own folder).
QList<RateFileText> ReadRateFiles(const QString& fileName);

// The user's own file of that name (which may not exist yet).
QString UserRateFile(const QString& fileName);

// Writes one row into the user's file, atomically: a row whose `keyColumn`
// holds the same text is replaced, the other rows and columns are kept, the
// rows are ordered by the key; UTF-8 with a header row. `columns` gives the
// header of a new file. False, with the reason, when it cannot be written.
bool SaveUserRateRow(const QString& fileName, const QString& keyColumn, const QStringList& columns,
                     const QMap<QString, QString>& row, QString* error);

// A problem of a rate file as the program reports those of the yearly
// standards: file, line, column and what is wrong.
StandardsProblem RateFileProblem(const RateFileText& file, int line, const QString& column, const QString& what);
