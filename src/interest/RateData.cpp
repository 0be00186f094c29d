/*
 * Keeps the LPR fixings and the benchmark rows in lists sorted by date, and finds the row in force
 * on a day by binary search. The lists are built by merging rows: first the built-in CSV text,
 * then each firm file in the order ReadFirmRateFiles returns them. A later merge replaces a row of
 * the same date and adds any problems it meets. The rest formats band and term names, parses typed
 * dates, and writes the "source" text a calculation sheet shows for a rate.
 */
#include "interest/RateData.h"

#include "interest/BuiltInRateFiles.h"
#include "interest/RateFiles.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace {
// upper_bound finds the first row dated after `day`, and the one before it is the latest on or
// before `day`. With rows 2019-08-20 and 2019-09-20, the day 2019-09-01 gives the August row and
// 2019-08-19 gives nullptr. The rows must be sorted by date, which Put keeps.
template <class Row> const Row* InForce(const QList<Row>& rows, const QDate& day)
{
    const auto after =
        std::upper_bound(rows.cbegin(), rows.cend(), day, [](const QDate& d, const Row& row) { return d < row.date; });
    return after == rows.cbegin() ? nullptr : &*(after - 1);
}

// Keeps `rows` sorted and free of duplicate dates: a row of a date already present replaces it.
// This is why a later merge wins.
template <class Row> void Put(QList<Row>& rows, const Row& row)
{
    const auto at =
        std::lower_bound(rows.begin(), rows.end(), row.date, [](const Row& r, const QDate& d) { return r.date < d; });
    if (at != rows.end() && at->date == row.date)
        *at = row;
    else
        rows.insert(at, row);
}

RateData ReadBuiltIn()
{
    RateData data;
    MergeLprRows(ReadBuiltInRateRows(BuiltInLprCsv(), LprFileDefinition()), data);
    MergeBenchmarkRows(ReadBuiltInRateRows(BuiltInBenchmarkCsv(), BenchmarkFileDefinition()), data);
    // Only checked in debug builds; a release build keeps whatever rows did read.
    Q_ASSERT_X(data.problems.isEmpty(), "BuiltInRateData", "a built-in rate row does not read");
    return data;
}
} // namespace

QStringList LoanBandNames()
{
    // The order matches LoanBand's values, so LoanBandName, BenchmarkRow::bands and the file's
    // band columns can all index by the enum.
    return {QStringLiteral("六个月以内"), QStringLiteral("六个月至一年"), QStringLiteral("一至三年"),
            QStringLiteral("三至五年"), QStringLiteral("五年以上")};
}

QString LoanBandName(LoanBand band)
{
    return LoanBandNames().at(static_cast<int>(band));
}

QString LprTermName(LprTerm term)
{
    return term == LprTerm::OneYear ? QStringLiteral("一年期") : QStringLiteral("五年期以上");
}

std::optional<QDate> DateOfText(const QString& text)
{
    // Four-digit year, then one or two digits each for month and day. Separators are -, /, . or 年
    // and 月, with blanks allowed around them and an optional trailing 日.
    static const QRegularExpression pattern(
        QStringLiteral("^([0-9]{4})\\s*[-/.年]\\s*([0-9]{1,2})\\s*[-/.月]\\s*([0-9]{1,2})\\s*日?$"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    // The pattern lets "2019-02-30" through; QDate rejects it here.
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString RateRowOrigin(RowSource source, const QString& file, const QString& fileName, const QString& check)
{
    QString origin;
    switch (source) {
    case RowSource::BuiltIn:
        origin = QStringLiteral("程序内置数据 ") + fileName;
        break;
    case RowSource::UserFile:
        origin = QStringLiteral("用户录入，标准数据文件 ") + QDir::toNativeSeparators(file);
        break;
    case RowSource::BesideProgram:
    case RowSource::SharedFolder:
        origin = QStringLiteral("事务所标准数据文件 ") + QDir::toNativeSeparators(file);
        break;
    }
    if (!check.isEmpty())
        origin += QStringLiteral("，核对：") + check;
    return origin;
}

QString LprSourceText(const LprFixing& fixing, LprTerm term)
{
    return QStringLiteral("%1贷款市场报价利率%2%（%3公布；%4）")
        .arg(LprTermName(term), PercentText(fixing.rate(term)), DateText(fixing.date),
             RateRowOrigin(fixing.source, fixing.file, kLprFileName, fixing.check));
}

QString BenchmarkSourceText(const BenchmarkRow& row, LoanBand band)
{
    const std::optional<Rate> rate = row.rate(band);
    return QStringLiteral("贷款基准利率（%1）%2%（%3调整；%4）")
        .arg(LoanBandName(band), rate ? PercentText(*rate) : QStringLiteral("—"), DateText(row.date),
             RateRowOrigin(row.source, row.file, kBenchmarkFileName, row.check));
}

const LprFixing* RateData::lprOn(const QDate& day) const
{
    return InForce(lpr, day);
}

const LprFixing* RateData::lprRateSetBy(const LprFixing* fixing, LprTerm term) const
{
    if (!fixing)
        return nullptr;
    // Pointer arithmetic: `fixing` must point into this object's `lpr`, for example one returned
    // by lprOn. If one-year fixings A, B and C all carry 3.85 % and the fixing before A differs,
    // passing C returns A.
    qsizetype at = fixing - lpr.constData();
    while (at > 0 && lpr.at(at - 1).rate(term) == fixing->rate(term))
        --at;
    return &lpr.at(at);
}

const BenchmarkRow* RateData::benchmarkOn(const QDate& day) const
{
    return InForce(benchmark, day);
}

void MergeLprRows(const RateFileRows& file, RateData& data)
{
    data.problems << file.problems;
    for (const RateFileRow& row : file.rows)
        Put(data.lpr, LprFixing{row.date, *row.rates.at(0), *row.rates.at(1), row.check, row.source, row.file});
}

void MergeBenchmarkRows(const RateFileRows& file, RateData& data)
{
    data.problems << file.problems;
    for (const RateFileRow& fileRow : file.rows) {
        BenchmarkRow row{fileRow.date, {}, fileRow.check, fileRow.source, fileRow.file};
        // A blank figure is one the data does not have; it stays blank unless
        // a file of lower precedence has it.
        const BenchmarkRow* lower = InForce(data.benchmark, fileRow.date);
        for (int band = 0; band < kLoanBandCount; ++band) {
            // `value` gives an empty optional when the file row carries fewer figures than bands.
            row.bands[band] = fileRow.rates.value(band);
            if (!row.bands[band] && lower && lower->date == fileRow.date)
                row.bands[band] = lower->bands[band];
        }
        Put(data.benchmark, row);
    }
}

const RateData& BuiltInRateData()
{
    // Read once, on first use; C++ initialises a function-local static only once, even under
    // concurrent calls.
    static const RateData data = ReadBuiltIn();
    return data;
}

RateData LoadRateData()
{
    // A copy of the built-in rows, so merging the firm's files never changes BuiltInRateData.
    RateData data = BuiltInRateData();
    for (const RateFileRows& file : ReadFirmRateFiles(LprFileDefinition()))
        MergeLprRows(file, data);
    for (const RateFileRows& file : ReadFirmRateFiles(BenchmarkFileDefinition()))
        MergeBenchmarkRows(file, data);
    return data;
}

QString SaveUserLprFixing(const QDate& date, Rate oneYear, Rate overFiveYears, const QString& check)
{
    // PercentText writes at least two decimals, as the published figures are written.
    return SaveUserRateRow(LprFileDefinition(), date, {PercentText(oneYear), PercentText(overFiveYears), check});
}
