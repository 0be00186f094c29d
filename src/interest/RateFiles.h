#pragma once
#include "datafiles/DataFileDefinition.h"
#include "datafiles/DataProblem.h"
#include "interest/Money.h"
#include "standards/StandardsTable.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The rate files as data files a firm keeps ("标准数据/贷款市场报价利率.csv",
// "标准数据/贷款基准利率.csv"), read and written by the program's one
// reader and writer of such files (datafiles/), which finds them, decodes
// them, checks every cell and reports bad rows by file, line and column. The
// rate tables above it see dated rows of exact rates only.

// 公布日期 (key), 一年期, 五年期以上, 核对 (may be absent).
const DataFileDefinition& LprFileDefinition();
// 调整日期 (key), the five bands (blank: not in the data), 核对.
const DataFileDefinition& BenchmarkFileDefinition();

// One usable row: its date, its rates in column order (none: blank), and
// the 核对 note.
struct RateFileRow {
    QDate date;
    QList<std::optional<Rate>> rates;
    QString check;
    RowSource source = RowSource::BuiltIn;
    QString file;
};

struct RateFileRows {
    QList<RateFileRow> rows;
    QList<DataProblem> problems;
};

// The rows of the program's own copy of a file.
RateFileRows ReadBuiltInRateRows(const QByteArray& bytes, const DataFileDefinition& definition);
// The rows of every firm's file of the definition, lowest precedence first
// (the installed share folder, beside the program, the user's own).
QList<RateFileRows> ReadFirmRateFiles(const DataFileDefinition& definition);

// Saves a row (rates as text, in column order, then the note) into the
// user's own file; the message to show when it cannot, empty when saved.
QString SaveUserRateRow(const DataFileDefinition& definition, const QDate& date, const QStringList& cells);
