/*
 * Declares the layout of the two rate CSV files: a date key, the rate columns held to one number
 * rule, and the check note last. It also converts the generic rows DataFileReader yields into
 * RateFileRows with Rate values. Built-in bytes and the firm's files pass through the same RowsOf,
 * so both give rows of one shape with their source and file kept. Saving hands the row to
 * SaveUserDataRow with the date written as DateText.
 */
#include "interest/RateFiles.h"

#include "datafiles/DataFileReader.h"
#include "datafiles/DataFileWriter.h"
#include "interest/RateData.h"

namespace {
// A lending rate: a percentage above 0 and below 100 with up to four
// decimals (the published ones have two).
const NumberRule& PercentRule()
{
    static const NumberRule rule{4, 1, 999'999, QStringLiteral("利率")};
    return rule;
}

DataColumn CheckNoteColumn()
{
    // One note column definition shared by both files; it is marked mayBeAbsent.
    DataColumn column = DataColumn::textColumn(kCheckColumn, true);
    column.mayBeAbsent = true;
    return column;
}

// Percent 3.85 read as units 385 with 2 decimals becomes 385 × 10^6 = 385'000'000.
Rate RateOf(const Decimal& percent)
{
    // A percentage × 10^8 is the rate on the 10^10 scale.
    qint64 e10 = percent.units;
    for (int i = percent.decimals; i < 8; ++i)
        e10 *= 10;
    return Rate{e10};
}

RateFileRows RowsOf(const DataFileRead& read, const DataFileDefinition& definition)
{
    RateFileRows rows;
    rows.problems = read.problems;
    // Two rate columns for the LPR file and five for the benchmark file; the note is read by index
    // after them, and `value` gives an empty note if the row lacks it.
    const int rateColumns = definition.columns.size() - 1; // the note comes last
    for (const DataRow& row : read.rows) {
        RateFileRow rateRow{row.dateKey(), {}, row.values.value(rateColumns).text, row.source, row.file};
        for (int column = 0; column < rateColumns; ++column) {
            const DataValue& value = row.values.at(column);
            // Rates are appended in column order, so the LPR's rates[0] and rates[1] are one year
            // and over five years, and benchmark rates follow LoanBand order.
            rateRow.rates << (value.blank ? std::nullopt : std::optional<Rate>(RateOf(value.number)));
        }
        rows.rows << rateRow;
    }
    return rows;
}
} // namespace

const DataFileDefinition& LprFileDefinition()
{
    // The column order must match the cells SaveUserLprFixing passes: one year, over five years,
    // then the check note.
    static const DataFileDefinition definition{kStandardsFolder,
                                               kLprFileName,
                                               kLprDateColumn,
                                               KeyKind::Date,
                                               {DataColumn::numberColumn(kLprOneYearColumn, PercentRule()),
                                                DataColumn::numberColumn(kLprOverFiveColumn, PercentRule()),
                                                CheckNoteColumn()}};
    return definition;
}

const DataFileDefinition& BenchmarkFileDefinition()
{
    // Built once from LoanBandNames, so the band columns and the enum stay in step.
    static const DataFileDefinition definition = [] {
        DataFileDefinition d{kStandardsFolder, kBenchmarkFileName, kBenchmarkDateColumn, KeyKind::Date, {}};
        for (const QString& band : LoanBandNames())
            d.columns << DataColumn::optionalNumberColumn(band, PercentRule());
        d.columns << CheckNoteColumn();
        return d;
    }();
    return definition;
}

RateFileRows ReadBuiltInRateRows(const QByteArray& bytes, const DataFileDefinition& definition)
{
    const QString name = QStringLiteral("程序内置数据/") + definition.fileName;
    return RowsOf(ReadDataBytes(bytes, name, definition, DataSource::BuiltIn), definition);
}

QList<RateFileRows> ReadFirmRateFiles(const DataFileDefinition& definition)
{
    QList<RateFileRows> files;
    // One RateFileRows per file found, in the order DataFileEntries lists them; LoadRateData
    // merges them in that order, so a later file wins for a date.
    for (const DataFileEntry& entry : DataFileEntries(definition.folder, definition.fileName))
        files << RowsOf(ReadDataFile(entry.path, definition, entry.source), definition);
    return files;
}

QString SaveUserRateRow(const DataFileDefinition& definition, const QDate& date, const QStringList& cells)
{
    return SaveUserDataRow(definition, DateText(date), cells);
}
