#include "interest/RateData.h"

#include "interest/BuiltInRateFiles.h"
#include "interest/RateFiles.h"

#include <QMap>
#include <QRegularExpression>

#include <algorithm>

namespace {
// No published lending rate comes near this; a figure above it is a slip.
const Rate kHighestRate{100 * 100'000'000LL};

template <class Row> const Row* InForce(const QList<Row>& rows, const QDate& day)
{
    const auto after =
        std::upper_bound(rows.cbegin(), rows.cend(), day, [](const QDate& d, const Row& row) { return d < row.date; });
    return after == rows.cbegin() ? nullptr : &*(after - 1);
}

// A rate cell: a positive percentage below 100 with at most eight decimals.
// Returns the problem, or an empty text and the rate.
QString ReadRate(const QString& cell, std::optional<Rate>& rate)
{
    rate = ParsePercent(cell);
    if (!rate || rate->e10 <= 0 || *rate >= kHighestRate) {
        rate.reset();
        return QStringLiteral("“%1”不是利率（百分数，如3.85），此行未使用").arg(cell);
    }
    return QString();
}

bool HasColumns(const RateFileText& file, const QStringList& needed, RateData& data)
{
    bool complete = true;
    for (const QString& name : needed) {
        if (!file.header.contains(name)) {
            data.problems << RateFileProblem(file, file.headerLine, name,
                                             QStringLiteral("标题行缺少此列，整个文件未使用"));
            complete = false;
        }
    }
    return complete;
}

// The date cell of a record, or a problem reported and none.
std::optional<QDate> ReadDateCell(const RateFileText& file, const RateFileRecord& record, const QString& column,
                                  RateData& data)
{
    const QString cell = record.cells.value(column);
    const std::optional<QDate> date = DateOfText(cell);
    if (!date)
        data.problems << RateFileProblem(file, record.line, column,
                                         cell.isEmpty()
                                             ? QStringLiteral("缺少日期，此行未使用")
                                             : QStringLiteral("“%1”不是日期（如2019-08-20），此行未使用").arg(cell));
    return date;
}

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
    const QString name = QStringLiteral("程序内置数据");
    MergeLprFile(ParseRateFileBytes(BuiltInLprCsv(), name + QLatin1Char('/') + kLprFileName, RowSource::BuiltIn), data);
    MergeBenchmarkFile(
        ParseRateFileBytes(BuiltInBenchmarkCsv(), name + QLatin1Char('/') + kBenchmarkFileName, RowSource::BuiltIn),
        data);
    Q_ASSERT_X(data.problems.isEmpty(), "BuiltInRateData", "a built-in rate row does not read");
    return data;
}
} // namespace

QStringList LoanBandNames()
{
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
    static const QRegularExpression pattern(
        QStringLiteral("^([0-9]{4})\\s*[-/.年]\\s*([0-9]{1,2})\\s*[-/.月]\\s*([0-9]{1,2})\\s*日?$"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString DateText(const QDate& date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

const LprFixing* RateData::lprOn(const QDate& day) const
{
    return InForce(lpr, day);
}

const LprFixing* RateData::lprRateSetBy(const LprFixing* fixing, LprTerm term) const
{
    if (!fixing)
        return nullptr;
    qsizetype at = fixing - lpr.constData();
    while (at > 0 && lpr.at(at - 1).rate(term) == fixing->rate(term))
        --at;
    return &lpr.at(at);
}

const BenchmarkRow* RateData::benchmarkOn(const QDate& day) const
{
    return InForce(benchmark, day);
}

void MergeLprFile(const RateFileText& file, RateData& data)
{
    if (!file.unreadable.isEmpty()) {
        data.problems << RateFileProblem(file, 0, QString(), file.unreadable);
        return;
    }
    if (file.header.isEmpty() || !HasColumns(file, {kLprDateColumn, kLprOneYearColumn, kLprOverFiveColumn}, data))
        return;
    for (const RateFileRecord& record : file.records) {
        const std::optional<QDate> date = ReadDateCell(file, record, kLprDateColumn, data);
        if (!date)
            continue;
        LprFixing fixing{*date, {}, {}, record.cells.value(kCheckColumn), file.source, file.path};
        bool usable = true;
        for (const QString& column : {kLprOneYearColumn, kLprOverFiveColumn}) {
            const QString cell = record.cells.value(column);
            std::optional<Rate> rate;
            const QString problem = cell.isEmpty() ? QStringLiteral("缺少利率，此行未使用") : ReadRate(cell, rate);
            if (!problem.isEmpty()) {
                data.problems << RateFileProblem(file, record.line, column, problem);
                usable = false;
                break;
            }
            (column == kLprOneYearColumn ? fixing.oneYear : fixing.overFiveYears) = *rate;
        }
        if (usable)
            Put(data.lpr, fixing);
    }
}

void MergeBenchmarkFile(const RateFileText& file, RateData& data)
{
    if (!file.unreadable.isEmpty()) {
        data.problems << RateFileProblem(file, 0, QString(), file.unreadable);
        return;
    }
    if (file.header.isEmpty() || !HasColumns(file, QStringList{kBenchmarkDateColumn} + LoanBandNames(), data))
        return;
    for (const RateFileRecord& record : file.records) {
        const std::optional<QDate> date = ReadDateCell(file, record, kBenchmarkDateColumn, data);
        if (!date)
            continue;
        BenchmarkRow row{*date, {}, record.cells.value(kCheckColumn), file.source, file.path};
        bool usable = true;
        for (int band = 0; band < kLoanBandCount && usable; ++band) {
            // A blank figure is one the data does not have; it stays blank
            // unless a file of lower precedence has it.
            const QString cell = record.cells.value(LoanBandNames().at(band));
            if (cell.isEmpty())
                continue;
            const QString problem = ReadRate(cell, row.bands[band]);
            if (!problem.isEmpty()) {
                data.problems << RateFileProblem(file, record.line, LoanBandNames().at(band), problem);
                usable = false;
            }
        }
        if (!usable)
            continue;
        if (const BenchmarkRow* lower = InForce(data.benchmark, *date); lower && lower->date == *date)
            for (int band = 0; band < kLoanBandCount; ++band)
                if (!row.bands[band])
                    row.bands[band] = lower->bands[band];
        Put(data.benchmark, row);
    }
}

const RateData& BuiltInRateData()
{
    static const RateData data = ReadBuiltIn();
    return data;
}

RateData LoadRateData()
{
    RateData data = BuiltInRateData();
    for (const RateFileText& file : ReadRateFiles(kLprFileName))
        MergeLprFile(file, data);
    for (const RateFileText& file : ReadRateFiles(kBenchmarkFileName))
        MergeBenchmarkFile(file, data);
    return data;
}

bool SaveUserLprFixing(const QDate& date, Rate oneYear, Rate overFiveYears, const QString& check, QString* error)
{
    const QMap<QString, QString> row{{kLprDateColumn, DateText(date)},
                                     {kLprOneYearColumn, PercentText(oneYear)},
                                     {kLprOverFiveColumn, PercentText(overFiveYears)},
                                     {kCheckColumn, check}};
    return SaveUserRateRow(kLprFileName, kLprDateColumn,
                           {kLprDateColumn, kLprOneYearColumn, kLprOverFiveColumn, kCheckColumn}, row, error);
}
