/*
 * Sets up and runs the calculation of interest for delayed performance of a judgment's money debt.
 * The constructor lays out the screen in three parts. On the left are the entry fields, the rate
 * controls, and the tables of payments and suspensions. On the right are read-only result fields
 * and note labels. A detail table spans the bottom. compute clears the last output, builds a
 * DelayRequest from the entries, loads the rate data and calls ComputeDelayInterest, then shows
 * the result and stores its record. printLines builds the printed sheet from the same named
 * controls and from the result kept by showResult.
 */
#include "interest/DelayInterestForm.h"

#include "interest/InterestRecord.h"
#include "interest/InterestScreenParts.h"
#include "interest/RateDataDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {
// Rows are 400 apart from 960, so Row(0) = 960 and Row(3) = 960 + 3 × 400 = 2160; both columns use
// the same rows so labels line up across them.
constexpr int kFirstRow = 960;
constexpr int kPitch = 400;
constexpr int Row(int index)
{
    return kFirstRow + index * kPitch;
}
// Row(24) = 960 + 24 × 400 = 10560; the detail table starts here and the suspension table's height
// is worked out so it ends 400 above it.
constexpr int kDetailTop = Row(24);
constexpr int kDetailHeight = 3000;

const QString kDebt = QStringLiteral("金钱债务");
const QString kDue = QStringLiteral("履行期间届满日");
const QString kEnd = QStringLiteral("计算截止日");
const QString kOrdinaryBase = QStringLiteral("一般债务利息基数");
const QString kDataNote = QStringLiteral("数据提示");
const QString kWorkingNotes = QStringLiteral("计算说明");
// The names printed as the inputs of the sheet, in this order, each followed by the text of the
// control of that name.
const QStringList kInputs{kDebt,
                          kDue,
                          kEnd,
                          kOrdinaryBase,
                          QStringLiteral("利率方式"),
                          QStringLiteral("年利率"),
                          QStringLiteral("倍数"),
                          QStringLiteral("借款期限"),
                          QStringLiteral("日利率"),
                          QStringLiteral("LPR取值"),
                          QStringLiteral("计息天数口径")};
// The output fields, made read-only and printed in this order; the last name is the field's name,
// while its on-screen label is the shorter "债务利息合计".
const QStringList kResults{QStringLiteral("迟延履行天数"), QStringLiteral("加倍部分债务利息"),
                           QStringLiteral("一般债务利息"), QStringLiteral("迟延履行期间的债务利息合计")};
} // namespace

DelayInterestForm::DelayInterestForm(QWidget* parent) : ToolForm(QStringLiteral("DelayInterestForm"), parent)
{
    addControls({
        {Ctl::Label, "", "金钱债务(元)", 240, Row(0), 1500, 300},
        {Ctl::Field, "金钱债务", "", 1800, Row(0), 2520, 300},
        {Ctl::Label, "", "履行期间届满日", 240, Row(1), 1500, 300},
        {Ctl::Field, "履行期间届满日", "", 1800, Row(1), 2520, 300},
        {Ctl::Label, "", "计算截止日", 240, Row(2), 1500, 300},
        {Ctl::Field, "计算截止日", "", 1800, Row(2), 2520, 300},
        {Ctl::Label, "", "一般债务利息（生效法律文书确定的，可不填）", 240, Row(3), 4080, 300},
        {Ctl::Label, "", "计息基数(元)", 240, Row(4), 1500, 300},
        {Ctl::Field, "一般债务利息基数", "", 1800, Row(4), 2520, 300},
    });
    // The rate controls start at Row(5) and return the position below them, so everything after
    // them on the left is placed relative to that value.
    const int afterRates = AddRateControls(panel(), Row(5), kPitch);
    addControls({
        {Ctl::Label, "", "还款记录", 240, afterRates, 1500, 300},
        {Ctl::Button, "利率数据按钮", "利率数据", 3000, afterRates - 30, 1320, 360},
    });
    m_payments = AddEntryTable(panel(), "还款记录", {QStringLiteral("还款日期"), QStringLiteral("还款金额")}, 240,
                               afterRates + kPitch, 4080, 1900);
    // The payment table starts at afterRates + 400 and is 1900 high, so starting the next label
    // 2000 below afterRates + 400 leaves a 100 gap.
    const int suspensionsTop = afterRates + kPitch + 2000;
    addControls({{Ctl::Label, "", "暂停计息期间（第三条第三款）", 240, suspensionsTop, 4080, 300}});
    // Height = kDetailTop − 400 − top of this table, so the table ends just above the "计算明细" label
    // at kDetailTop − 360.
    m_suspensions = AddEntryTable(panel(), "暂停计息期间", {QStringLiteral("起始日"), QStringLiteral("截止日")}, 240,
                                  suspensionsTop + kPitch, 4080, kDetailTop - 400 - (suspensionsTop + kPitch));
    for (const QString& name : {kDue, kEnd})
        field(name)->setPlaceholderText(QStringLiteral("如2024-01-01"));

    addControls({
        {Ctl::Label, "", "迟延履行天数", 4680, Row(0), 2100, 300},
        {Ctl::Field, "迟延履行天数", "", 6840, Row(0), 1740, 300},
        {Ctl::Label, "", "加倍部分债务利息", 4680, Row(1), 2100, 300},
        {Ctl::Field, "加倍部分债务利息", "", 6840, Row(1), 1740, 300},
        {Ctl::Label, "", "一般债务利息", 4680, Row(2), 2100, 300},
        {Ctl::Field, "一般债务利息", "", 6840, Row(2), 1740, 300},
        {Ctl::Label, "", "债务利息合计", 4680, Row(3), 2100, 300},
        {Ctl::Field, "迟延履行期间的债务利息合计", "", 6840, Row(3), 1740, 300},
        {Ctl::Label, "数据提示", "", 4680, Row(4), 3900, 600},
        {Ctl::Label, "计算说明", "", 4680, Row(6), 3900, 6000},
        {Ctl::Label, "", "计算明细", 240, kDetailTop - 360, 1500, 300},
    });
    // Results are written only by showResult, so the user cannot type into them.
    for (const QString& name : kResults)
        field(name)->setReadOnly(true);
    ShapeNoteLabels(*this);
    m_detail = AddDetailTable(panel(), 240, kDetailTop, 8340, kDetailHeight);

    connect(control<QPushButton>(QStringLiteral("利率数据按钮")), &QPushButton::clicked, this,
            [this] { guarded([this] { showRateData(); }); });
}

void DelayInterestForm::onActivate()
{
    FillRateLists(*this);
}

void DelayInterestForm::showRateData()
{
    ReportRateProblems(LoadRateData());
    RateDataDialog dialog(this);
    runModal(dialog);
}

// Output is cleared before anything is read, so if reading or the calculation throws, the screen
// and the sheet show no working left from an earlier run.
void DelayInterestForm::compute()
{
    m_result.reset();
    FillDetailTable(m_detail, {});
    setText(kDataNote, QString());
    setText(kWorkingNotes, QString());

    DelayRequest request;
    request.debt = *ReadYuan(*this, kDebt);
    request.due = ReadDate(*this, kDue);
    request.end = ReadDate(*this, kEnd);
    request.payments = ReadRepayments(m_payments);
    request.excluded = ReadPeriods(m_suspensions);
    // Ordinary interest is requested only for a base entered and above zero; blank or zero leaves
    // request.ordinary empty, so the rate controls are then ignored, here and in recordInputs.
    if (const std::optional<Fen> base = ReadYuan(*this, kOrdinaryBase, true); base && *base > 0)
        request.ordinary = OrdinaryInterest{*base, ReadRateTerms(*this)};

    // Rate data is loaded on every calculation rather than kept, so changes made through the rate
    // data dialog count on the next run.
    const RateData rates = LoadRateData();
    ReportRateProblems(rates);
    const DelayResult result = ComputeDelayInterest(request, rates);
    showResult(result);
    // Reached only when nothing above threw, so a record always matches the result just shown.
    setCalculationRecord(DelayInterestRecord(recordInputs(request), request, result));
}

QList<calc::Item> DelayInterestForm::recordInputs(const DelayRequest& request) const
{
    QList<calc::Item> inputs{EnteredItem(*this, kDebt, QStringLiteral("元")), EnteredItem(*this, kDue),
                             EnteredItem(*this, kEnd)};
    // The rate controls count only with a base of ordinary interest.
    if (request.ordinary)
        inputs << EnteredItem(*this, kOrdinaryBase, QStringLiteral("元"))
               << RateInputItems(*this, request.ordinary->rate.mode);
    inputs << RepaymentItems(m_payments) << PeriodItems(m_suspensions);
    return inputs;
}

void DelayInterestForm::showResult(const DelayResult& result)
{
    // Kept for printLines; compute resets it first, so printing after a stopped calculation gives
    // no working or notes.
    m_result = result;
    setText(QStringLiteral("迟延履行天数"), QString::number(result.days));
    setText(QStringLiteral("加倍部分债务利息"), FenText(result.doubled));
    setText(QStringLiteral("一般债务利息"), FenText(result.ordinary));
    setText(QStringLiteral("迟延履行期间的债务利息合计"), FenText(result.total));
    setText(kDataNote, result.dataNote);
    setText(kWorkingNotes, result.notes.join(QLatin1Char('\n')));
    // One table holds both kinds of segment: all doubled-part segments first, then the
    // ordinary-interest segments.
    FillDetailTable(m_detail, result.doubledSegments + result.ordinarySegments);
}

QStringList DelayInterestForm::printLines() const
{
    QStringList lines;
    // Inputs are printed whether or not a calculation has succeeded; only the working and notes
    // depend on m_result.
    for (const QString& name : kInputs)
        lines << name + u':' + text(name);
    lines << EntryPrintLines(m_payments, QStringLiteral("还款记录"));
    lines << EntryPrintLines(m_suspensions, QStringLiteral("暂停计息期间"));
    if (m_result)
        lines << DetailPrintLines(m_result->doubledSegments + m_result->ordinarySegments);
    for (const QString& name : kResults)
        lines << name + u':' + text(name);
    if (m_result) {
        for (const QString& note : m_result->notes)
            lines << QStringLiteral("说明:") + note;
        if (!m_result->dataNote.isEmpty())
            lines << kDataNote + u':' + m_result->dataNote;
    }
    // The articles are looked up by the object name "DelayInterestForm" passed to ToolForm.
    lines << QStringLiteral("适用法条:") + ArticlesLine(objectName());
    return lines;
}
