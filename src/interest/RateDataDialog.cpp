/*
 * A modal dialog that lists the merged LPR and benchmark rows, newest first, with their check note
 * and source. It lets the firm save a new LPR fixing, or a missing band figure for a known
 * benchmark adjustment date. Each save checks the fields in order and stops at the first bad one
 * through fail, which shows a red message and selects that field. A good save writes one row of
 * the user's own file, clears the message colour and calls showRates again, so the tables are
 * re-read from the files. ReportRateProblems wraps the rate problems in a StandardsTable so that
 * the standards' reporting can show them.
 */
#include "interest/RateDataDialog.h"

#include "interest/RateFiles.h"
#include "standards/StandardsReport.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Built-in rows and the user's file get a label; the firm's other files are shown by their path
// alone.
QString SourceText(RowSource source, const QString& file)
{
    switch (source) {
    case RowSource::BuiltIn:
        return QStringLiteral("程序内置");
    case RowSource::UserFile:
        return QStringLiteral("您的文件 ") + QDir::toNativeSeparators(file);
    case RowSource::BesideProgram:
    case RowSource::SharedFolder:
        break;
    }
    return QDir::toNativeSeparators(file);
}

// Read-only tables with no row numbers; the object name lets other code find the table by name.
QTableWidget* MakeTable(QWidget* parent, const QString& name, const QStringList& headers)
{
    auto* table = new QTableWidget(0, headers.size(), parent);
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    return table;
}

void FillRow(QTableWidget* table, int row, const QStringList& cells)
{
    for (int column = 0; column < cells.size(); ++column)
        table->setItem(row, column, new QTableWidgetItem(cells.at(column)));
}

QLineEdit* MakeField(QWidget* parent, const QString& name, const QString& placeholder)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setPlaceholderText(placeholder);
    return field;
}
} // namespace

void ReportRateProblems(const RateData& data)
{
    StandardsTable problems;
    problems.problems = data.problems;
    ReportStandardsProblems(problems);
}

RateDataDialog::RateDataDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RateDataDialog"));
    setWindowTitle(QStringLiteral("利率数据"));
    setModal(true);
    resize(900, 620);
    auto* layout = new QVBoxLayout(this);
    auto* tabs = new QTabWidget(this);
    m_lpr = MakeTable(tabs, QStringLiteral("贷款市场报价利率表"),
                      {kLprDateColumn, QStringLiteral("一年期(%)"), QStringLiteral("五年期以上(%)"), kCheckColumn,
                       QStringLiteral("来源")});
    // The band columns follow LoanBandNames, the same order as BenchmarkRow::bands, which
    // showRates writes in turn.
    QStringList benchmarkHeaders{kBenchmarkDateColumn};
    for (const QString& band : LoanBandNames())
        benchmarkHeaders << band + QStringLiteral("(%)");
    benchmarkHeaders << kCheckColumn << QStringLiteral("来源");
    m_benchmark = MakeTable(tabs, QStringLiteral("贷款基准利率表"), benchmarkHeaders);
    tabs->addTab(m_lpr, QStringLiteral("贷款市场报价利率（LPR）"));
    tabs->addTab(m_benchmark, QStringLiteral("贷款基准利率"));
    layout->addWidget(tabs);

    auto* note = new QLabel(QStringLiteral("贷款市场报价利率由全国银行间同业拆借中心每月20日（遇节假日顺延）公布；"
                                           "贷款基准利率为中国人民银行公布的各档利率。录入的数据保存到您自己的"
                                           "标准数据文件，优先于程序内置数据。"),
                            this);
    note->setWordWrap(true);
    layout->addWidget(note);

    auto* grid = new QGridLayout;
    // The fields carry the file's column names as object names; each placeholder shows the form
    // expected.
    m_fixingDate = MakeField(this, kLprDateColumn, QStringLiteral("2026-09-21"));
    m_oneYear = MakeField(this, kLprOneYearColumn, QStringLiteral("一年期(%)"));
    m_overFive = MakeField(this, kLprOverFiveColumn, QStringLiteral("五年期以上(%)"));
    auto* saveFixing = new QPushButton(QStringLiteral("保存报价"), this);
    saveFixing->setObjectName(QStringLiteral("保存报价按钮"));
    grid->addWidget(new QLabel(QStringLiteral("新的报价："), this), 0, 0);
    grid->addWidget(m_fixingDate, 0, 1);
    grid->addWidget(m_oneYear, 0, 2);
    grid->addWidget(m_overFive, 0, 3);
    grid->addWidget(saveFixing, 0, 4);
    m_adjustDate = MakeField(this, kBenchmarkDateColumn, QStringLiteral("2006-04-28"));
    m_band = new QComboBox(this);
    m_band->setObjectName(QStringLiteral("档次"));
    // The items are in LoanBandNames order, so currentIndex is the band index saveBenchmark writes
    // into.
    m_band->addItems(LoanBandNames());
    m_bandRate = MakeField(this, QStringLiteral("基准利率"), QStringLiteral("利率(%)"));
    auto* saveBenchmark = new QPushButton(QStringLiteral("补录基准利率"), this);
    saveBenchmark->setObjectName(QStringLiteral("补录基准利率按钮"));
    grid->addWidget(new QLabel(QStringLiteral("补录基准利率："), this), 1, 0);
    grid->addWidget(m_adjustDate, 1, 1);
    grid->addWidget(m_band, 1, 2);
    grid->addWidget(m_bandRate, 1, 3);
    grid->addWidget(saveBenchmark, 1, 4);
    layout->addLayout(grid);

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("错误提示"));
    m_message->setWordWrap(true);
    layout->addWidget(m_message);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* close = new QPushButton(QStringLiteral("关闭"), this);
    close->setObjectName(QStringLiteral("关闭按钮"));
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(saveFixing, &QPushButton::clicked, this, &RateDataDialog::saveFixing);
    connect(saveBenchmark, &QPushButton::clicked, this, &RateDataDialog::saveBenchmark);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Filled once here, so the tables hold data when the dialog first shows.
    showRates();
}

void RateDataDialog::showRates()
{
    // The data as it is now: a file may have changed since the screen read it.
    const RateData data = LoadRateData();
    // Rows must exist before FillRow sets items in them.
    m_lpr->setRowCount(data.lpr.size());
    // Newest first: the rows a firm checks and adds to.
    for (int i = 0; i < data.lpr.size(); ++i) {
        // Reads from the end: table row 0 holds the newest fixing.
        const LprFixing& fixing = data.lpr.at(data.lpr.size() - 1 - i);
        FillRow(m_lpr, i,
                {DateText(fixing.date), PercentText(fixing.oneYear), PercentText(fixing.overFiveYears), fixing.check,
                 SourceText(fixing.source, fixing.file)});
    }
    m_benchmark->setRowCount(data.benchmark.size());
    for (int i = 0; i < data.benchmark.size(); ++i) {
        const BenchmarkRow& row = data.benchmark.at(data.benchmark.size() - 1 - i);
        QStringList cells{DateText(row.date)};
        for (const std::optional<Rate>& rate : row.bands)
            cells << (rate ? PercentText(*rate) : QStringLiteral("（缺）"));
        cells << row.check << SourceText(row.source, row.file);
        FillRow(m_benchmark, i, cells);
    }
    m_lpr->resizeColumnsToContents();
    m_benchmark->resizeColumnsToContents();
}

void RateDataDialog::fail(QLineEdit* field, const QString& message)
{
    // Red only for failures; the save paths reset the style sheet before showing their
    // confirmation.
    m_message->setStyleSheet(QStringLiteral("color: #c00000"));
    m_message->setText(message);
    field->setFocus();
    field->selectAll();
}

void RateDataDialog::saveFixing()
{
    const std::optional<QDate> date = DateOfText(m_fixingDate->text());
    // A fixing must fall on or after the first LPR date. A zero rate is refused as well, since
    // ParsePercent accepts "0".
    if (!date || *date < kFirstLprDate)
        return fail(m_fixingDate, QStringLiteral("“公布日期”应填2019年8月20日以后的日期，如2026-09-21"));
    const std::optional<Rate> oneYear = ParsePercent(m_oneYear->text());
    if (!oneYear || oneYear->e10 <= 0)
        return fail(m_oneYear, QStringLiteral("“一年期”应填百分数，如3.00"));
    const std::optional<Rate> overFive = ParsePercent(m_overFive->text());
    if (!overFive || overFive->e10 <= 0)
        return fail(m_overFive, QStringLiteral("“五年期以上”应填百分数，如3.50"));
    // The saved row gets a fixed check note; an empty return means the row was written.
    if (const QString failure = SaveUserLprFixing(*date, *oneYear, *overFive, QStringLiteral("本所录入"));
        !failure.isEmpty())
        return fail(m_fixingDate, QStringLiteral("未能保存：") + failure);
    m_message->setStyleSheet(QString());
    m_message->setText(QStringLiteral("已保存%1的报价。").arg(DateText(*date)));
    showRates();
}

void RateDataDialog::saveBenchmark()
{
    const std::optional<QDate> date = DateOfText(m_adjustDate->text());
    // The reverse of saveFixing: benchmark adjustments belong before the first LPR date.
    if (!date || *date >= kFirstLprDate)
        return fail(m_adjustDate, QStringLiteral("“调整日期”应填2019年8月20日以前的调整日，如2006-04-28"));
    const std::optional<Rate> rate = ParsePercent(m_bandRate->text());
    if (!rate || rate->e10 <= 0)
        return fail(m_bandRate, QStringLiteral("“基准利率”应填百分数，如6.39"));
    // Only a figure missing from a known adjustment is entered here; the row
    // is written whole, the figures in force for that date kept.
    const RateData data = LoadRateData();
    const BenchmarkRow* known = data.benchmarkOn(*date);
    // The date must be an adjustment already in the data. If 2015-10-24 is a row and 2015-11-01 is
    // typed, benchmarkOn returns the October row, the dates differ, and the save is refused.
    if (!known || known->date != *date)
        return fail(m_adjustDate, QStringLiteral("%1没有调整贷款基准利率，请填表中的调整日期").arg(DateText(*date)));
    QStringList cells;
    // The written row carries five band figures, empty where the data has none, then the check
    // note. This is the column order of BenchmarkFileDefinition.
    for (int band = 0; band < kLoanBandCount; ++band)
        cells << (known->bands[band] ? PercentText(*known->bands[band]) : QString());
    // Only the chosen band changes. A figure already present for that band is overwritten as well.
    cells[m_band->currentIndex()] = PercentText(*rate);
    cells << QStringLiteral("本所录入");
    if (const QString failure = SaveUserRateRow(BenchmarkFileDefinition(), *date, cells); !failure.isEmpty())
        return fail(m_adjustDate, QStringLiteral("未能保存：") + failure);
    m_message->setStyleSheet(QString());
    m_message->setText(QStringLiteral("已保存%1调整的“%2”利率。").arg(DateText(*date), m_band->currentText()));
    showRates();
}
