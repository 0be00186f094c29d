/*
 * Sets up and runs the general interest calculation. The constructor lays out the screen in three
 * parts. On the left are the entries, the rate controls, two checkboxes, the contract date and a
 * repayment table. On the right are read-only results and note labels. A detail table spans the
 * bottom. compute clears the last output, builds an InterestRequest, loads the rate data, runs
 * ComputeInterest, shows the result and stores its record. printLines builds the sheet from the
 * named controls and from the result kept by showResult. The rate data button reports problems
 * with the loaded data and then opens the rate data dialog.
 */
#include "interest/InterestForm.h"

#include "interest/InterestRecord.h"
#include "interest/InterestScreenParts.h"
#include "interest/RateDataDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {
// Rows are 400 apart from 960: Row(3) = 2160, and the right column uses the same rows.
constexpr int kFirstRow = 960;
constexpr int kPitch = 400;
constexpr int Row(int index)
{
    return kFirstRow + index * kPitch;
}
// The working spans the panel under both halves.
constexpr int kDetailTop = Row(20);
// kDetailTop is Row(20) = 960 + 20 × 400 = 8960.
constexpr int kDetailHeight = 3000;

const QString kPrincipal = QStringLiteral("本金");
const QString kStart = QStringLiteral("起息日");
const QString kEnd = QStringLiteral("截止日");
const QString kContractDate = QStringLiteral("合同成立日");
const QString kBothEnds = QStringLiteral("算头算尾");
const QString kPrivateLending = QStringLiteral("民间借贷");
const QString kDataNote = QStringLiteral("数据提示");
const QString kWorkingNotes = QStringLiteral("计算说明");
// The inputs printed first, in order; the checkboxes and the contract date are printed after them.
const QStringList kInputs{kPrincipal,
                          kStart,
                          kEnd,
                          QStringLiteral("利率方式"),
                          QStringLiteral("年利率"),
                          QStringLiteral("倍数"),
                          QStringLiteral("借款期限"),
                          QStringLiteral("日利率"),
                          QStringLiteral("LPR取值"),
                          QStringLiteral("计息天数口径")};
// Output-only fields, made read-only and printed in this order.
const QStringList kResults{QStringLiteral("计息天数"), QStringLiteral("利息合计"), QStringLiteral("已还款合计"),
                           QStringLiteral("剩余本金"), QStringLiteral("本息合计")};
} // namespace

InterestForm::InterestForm(QWidget* parent) : ToolForm(QStringLiteral("InterestForm"), parent)
{
    addControls({
        {Ctl::Label, "", "本金(元)", 240, Row(0), 1500, 300},
        {Ctl::Field, "本金", "", 1800, Row(0), 2520, 300},
        {Ctl::Label, "", "起息日", 240, Row(1), 1500, 300},
        {Ctl::Field, "起息日", "", 1800, Row(1), 2520, 300},
        {Ctl::Label, "", "截止日", 240, Row(2), 1500, 300},
        {Ctl::Field, "截止日", "", 1800, Row(2), 2520, 300},
    });
    // Returns the position below the rate controls, from which the checkboxes, contract date and
    // table are placed.
    const int afterRates = AddRateControls(panel(), Row(3), kPitch);
    AddCheckBox(panel(), "算头算尾", "算头算尾（首尾两日均计息）", 240, afterRates, 4080);
    AddCheckBox(panel(), "民间借贷", "民间借贷（以一年期LPR四倍为限）", 240, afterRates + kPitch, 4080);
    addControls({
        {Ctl::Label, "", "合同成立日", 240, afterRates + 2 * kPitch, 1500, 300},
        {Ctl::Field, "合同成立日", "", 1800, afterRates + 2 * kPitch, 2520, 300},
        {Ctl::Label, "", "还款记录", 240, afterRates + 3 * kPitch, 1500, 300},
        {Ctl::Button, "利率数据按钮", "利率数据", 3000, afterRates + 3 * kPitch - 30, 1320, 360},
    });
    // The height runs down to 400 above kDetailTop, just above the "计算明细" label.
    m_repayments = AddEntryTable(panel(), "还款记录", {QStringLiteral("还款日期"), QStringLiteral("还款金额")}, 240,
                                 afterRates + 4 * kPitch, 4080, kDetailTop - 400 - (afterRates + 4 * kPitch));
    // Matches the engine, which uses the start when the contract date is invalid.
    field(kContractDate)->setPlaceholderText(QStringLiteral("空：同起息日"));
    for (const QString& name : {kStart, kEnd})
        field(name)->setPlaceholderText(QStringLiteral("如2024-01-01"));

    addControls({
        {Ctl::Label, "", "计息天数", 4680, Row(0), 1500, 300},
        {Ctl::Field, "计息天数", "", 6240, Row(0), 2340, 300},
        {Ctl::Label, "", "利息合计", 4680, Row(1), 1500, 300},
        {Ctl::Field, "利息合计", "", 6240, Row(1), 2340, 300},
        {Ctl::Label, "", "已还款合计", 4680, Row(2), 1500, 300},
        {Ctl::Field, "已还款合计", "", 6240, Row(2), 2340, 300},
        {Ctl::Label, "", "剩余本金", 4680, Row(3), 1500, 300},
        {Ctl::Field, "剩余本金", "", 6240, Row(3), 2340, 300},
        {Ctl::Label, "", "本息合计", 4680, Row(4), 1500, 300},
        {Ctl::Field, "本息合计", "", 6240, Row(4), 2340, 300},
        {Ctl::Label, "数据提示", "", 4680, Row(5), 3900, 600},
        {Ctl::Label, "计算说明", "", 4680, Row(7), 3900, 3600},
        {Ctl::Label, "", "计算明细", 240, kDetailTop - 360, 1500, 300},
    });
    for (const QString& name : kResults)
        field(name)->setReadOnly(true);
    ShapeNoteLabels(*this);
    m_detail = AddDetailTable(panel(), 240, kDetailTop, 8340, kDetailHeight);

    connect(control<QPushButton>(QStringLiteral("利率数据按钮")), &QPushButton::clicked, this,
            [this] { guarded([this] { showRateData(); }); });
}

void InterestForm::onActivate()
{
    FillRateLists(*this);
}

void InterestForm::showRateData()
{
    ReportRateProblems(LoadRateData());
    RateDataDialog dialog(this);
    runModal(dialog);
}

void InterestForm::compute()
{
    // A calculation that stops leaves no working of other inputs behind.
    m_result.reset();
    FillDetailTable(m_detail, {});
    setText(kDataNote, QString());
    setText(kWorkingNotes, QString());

    InterestRequest request;
    // The principal is read without the optional flag, unlike the contract date below.
    request.principal = *ReadYuan(*this, kPrincipal);
    request.start = ReadDate(*this, kStart);
    request.end = ReadDate(*this, kEnd);
    request.rate = ReadRateTerms(*this);
    // Both checkbox states are passed as they are; the engine reads the contract date only with
    // private lending.
    request.countBothEnds = control<QCheckBox>(kBothEnds)->isChecked();
    request.privateLending = control<QCheckBox>(kPrivateLending)->isChecked();
    // Optional: a blank entry gives an invalid date, which the engine replaces by the start.
    request.contractDate = ReadDate(*this, kContractDate, true);
    request.repayments = ReadRepayments(m_repayments);

    // Loaded anew on every run, so edits made through the rate data dialog apply next time.
    const RateData rates = LoadRateData();
    ReportRateProblems(rates);
    const InterestResult result = ComputeInterest(request, rates);
    showResult(result);
    // Reached only when nothing above threw, so the record matches the result on screen.
    setCalculationRecord(InterestRecord(recordInputs(request), request, result));
}

QList<calc::Item> InterestForm::recordInputs(const InterestRequest& request) const
{
    QList<calc::Item> inputs{EnteredItem(*this, kPrincipal, QStringLiteral("元")), EnteredItem(*this, kStart),
                             EnteredItem(*this, kEnd)};
    inputs << RateInputItems(*this, request.rate.mode);
    // Both checkboxes are always recorded, whether ticked or not.
    inputs << calc::Item{kBothEnds, YesNo(control<QCheckBox>(kBothEnds)), QString()};
    inputs << calc::Item{kPrivateLending, YesNo(control<QCheckBox>(kPrivateLending)), QString()};
    // Blank, the contract date is the start, which the working names.
    if (request.privateLending && !text(kContractDate).trimmed().isEmpty())
        inputs << EnteredItem(*this, kContractDate);
    inputs << RepaymentItems(m_repayments);
    return inputs;
}

void InterestForm::showResult(const InterestResult& result)
{
    // Kept for printLines; compute resets it first.
    m_result = result;
    setText(QStringLiteral("计息天数"), QString::number(result.days));
    setText(QStringLiteral("利息合计"), FenText(result.interest));
    setText(QStringLiteral("已还款合计"), FenText(result.repaid));
    setText(QStringLiteral("剩余本金"), FenText(result.remainingPrincipal));
    setText(QStringLiteral("本息合计"), FenText(result.total));
    setText(kDataNote, result.dataNote);
    setText(kWorkingNotes, result.notes.join(QLatin1Char('\n')));
    FillDetailTable(m_detail, result.segments);
}

QStringList InterestForm::printLines() const
{
    QStringList lines;
    for (const QString& name : kInputs)
        lines << name + u':' + text(name);
    // The checkboxes and contract date are printed whatever their effect on the calculation.
    lines << kBothEnds + u':' + YesNo(control<QCheckBox>(kBothEnds));
    lines << kPrivateLending + u':' + YesNo(control<QCheckBox>(kPrivateLending));
    lines << kContractDate + u':' + text(kContractDate);
    lines << EntryPrintLines(m_repayments, QStringLiteral("还款记录"));
    if (m_result)
        lines << DetailPrintLines(m_result->segments);
    for (const QString& name : kResults)
        lines << name + u':' + text(name);
    if (m_result) {
        for (const QString& note : m_result->notes)
            lines << QStringLiteral("说明:") + note;
        // Only when repayments were made and some interest is still owed does the total differ
        // from principal plus interest. E.g. 10000 principal, 500 interest and 300 repaid interest
        // first leave 200 unpaid and a total of 10200, so the sheet explains it.
        if (m_result->unpaidInterest > 0 && !m_result->segments.isEmpty() && m_result->repaid > 0)
            lines << QStringLiteral("说明:本息合计为截止日尚欠本金%1元与尚欠利息%2元之和。")
                         .arg(FenText(m_result->remainingPrincipal), FenText(m_result->unpaidInterest));
        if (!m_result->dataNote.isEmpty())
            lines << kDataNote + u':' + m_result->dataNote;
    }
    // The articles are looked up by the object name "InterestForm" passed to ToolForm.
    lines << QStringLiteral("适用法条:") + ArticlesLine(objectName());
    return lines;
}
