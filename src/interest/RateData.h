#pragma once
#include "common/Dates.h" // DateText

#include "interest/Money.h"
#include "standards/StandardsTable.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The dated rates the interest calculations look up: the loan prime rate
// (贷款市场报价利率, LPR), fixed monthly since 2019-08-20, and the People's
// Bank's benchmark lending rates by term band in force before it. Both ship
// as built-in rows (each with the note on how it was checked) and are read
// from the firm's files "标准数据/贷款市场报价利率.csv" and
// "标准数据/贷款基准利率.csv" in the order the yearly standards are: a row of
// the user's own file wins over one beside the program, over one in the
// installed share folder, over a built-in row of the same date.

inline const QDate kFirstLprDate(2019, 8, 20);

inline const QString kLprFileName = QStringLiteral("贷款市场报价利率.csv");
inline const QString kLprDateColumn = QStringLiteral("公布日期");
inline const QString kLprOneYearColumn = QStringLiteral("一年期");
inline const QString kLprOverFiveColumn = QStringLiteral("五年期以上");
inline const QString kBenchmarkFileName = QStringLiteral("贷款基准利率.csv");
inline const QString kBenchmarkDateColumn = QStringLiteral("调整日期");
inline const QString kCheckColumn = QStringLiteral("核对");

// The benchmark rates' term bands (from 2014-11-22 three bands, written into
// the five so that every row has the same shape).
enum class LoanBand { UpToSixMonths, SixMonthsToOneYear, OneToThreeYears, ThreeToFiveYears, OverFiveYears };
inline constexpr int kLoanBandCount = 5;
// "六个月以内", "六个月至一年", "一至三年", "三至五年", "五年以上": the
// column names of the file and the items of the screens' list.
QStringList LoanBandNames();
QString LoanBandName(LoanBand band);

enum class LprTerm { OneYear, OverFiveYears };
QString LprTermName(LprTerm term); // "一年期", "五年期以上"

struct LprFixing {
    QDate date;
    Rate oneYear;
    Rate overFiveYears;
    QString check; // how the row was checked, as the file says
    RowSource source = RowSource::BuiltIn;
    QString file;

    Rate rate(LprTerm term) const { return term == LprTerm::OneYear ? oneYear : overFiveYears; }
};

struct BenchmarkRow {
    QDate date;
    std::array<std::optional<Rate>, kLoanBandCount> bands; // none: not published in the data
    QString check;
    RowSource source = RowSource::BuiltIn;
    QString file;

    std::optional<Rate> rate(LoanBand band) const { return bands[static_cast<int>(band)]; }
};

struct RateData {
    QList<LprFixing> lpr;             // by date, oldest first
    QList<BenchmarkRow> benchmark;    // by date, oldest first
    QList<StandardsProblem> problems; // rows of the files that could not be used

    // The fixing in force on `day` (the latest published on or before it);
    // nullptr before the first.
    const LprFixing* lprOn(const QDate& day) const;
    // The fixing that set the rate `fixing` carries: the first of the run of
    // fixings before it with the same rate for the term.
    const LprFixing* lprRateSetBy(const LprFixing* fixing, LprTerm term) const;
    const LprFixing* lastLpr() const { return lpr.isEmpty() ? nullptr : &lpr.last(); }
    // The benchmark row in force on `day`; nullptr before the first.
    const BenchmarkRow* benchmarkOn(const QDate& day) const;
};

// The built-in rows alone.
const RateData& BuiltInRateData();
// The built-in rows overlaid with the firm's files as they are now.
RateData LoadRateData();

// Puts the rows of one LPR or benchmark file into `data` (a later call wins
// over an earlier one for the same date); its problems are added to `data`.
struct RateFileRows;
void MergeLprRows(const RateFileRows& file, RateData& data);
void MergeBenchmarkRows(const RateFileRows& file, RateData& data);

// Where a rate row comes from, as a calculation sheet names it: "程序内置数据
// 贷款市场报价利率.csv，核对：调整日，多方来源一致", "事务所标准数据文件
// D:\\所\\标准数据\\贷款市场报价利率.csv", "用户录入，标准数据文件 …".
QString RateRowOrigin(RowSource source, const QString& file, const QString& fileName, const QString& check);
// "一年期贷款市场报价利率3.00%（2025-05-20公布；程序内置数据 …）": a fixing as a
// source of the rate it set.
QString LprSourceText(const LprFixing& fixing, LprTerm term);
// "贷款基准利率（六个月至一年）4.35%（2015-10-24调整；程序内置数据 …）".
QString BenchmarkSourceText(const BenchmarkRow& row, LoanBand band);

// A date as the files and the screens write it: "2019-08-20" (also
// "2019/8/20", "2019.8.20" and "2019年8月20日").
std::optional<QDate> DateOfText(const QString& text);

// Writes a fixing the firm enters into the user's own LPR file; the message
// to show when it cannot, empty when saved.
QString SaveUserLprFixing(const QDate& date, Rate oneYear, Rate overFiveYears, const QString& check);
