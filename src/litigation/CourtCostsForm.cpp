/*
 * Court-costs screen with two modes picked from a list. One computes the costs of a case from its
 * kind, amount, procedure, closing, counterclaim box and local standard. The other works back from
 * an acceptance fee to the claim amount. showMode greys the inputs of the mode not in use. compute
 * clears the results and calls computeCosts or computeClaim, which read the fields, call the
 * court-costs calculations, fill the read-only results and working pane, and set the calculation
 * record. Bad input or a refusal is thrown as CalculationStopped. printLines prints the current
 * mode's inputs given and results, then the working.
 */
#include "litigation/CourtCostsForm.h"

#include "common/CalculationStopped.h"
#include "common/MoneyText.h"
#include "frame/RefillList.h"
#include "frame/Twips.h"
#include "litigation/CourtCosts.h"
#include "litigation/CourtFeeRecords.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
const QString kMode = QStringLiteral("计算方式");
const QString kCosts = QStringLiteral("计算诉讼费");
const QString kReverse = QStringLiteral("反算标的额");
const QString kKind = QStringLiteral("案件类型");
const QString kAmount = QStringLiteral("标的额");
const QString kProcedure = QStringLiteral("审理程序");
const QString kClosing = QStringLiteral("结案方式");
const QString kCounterclaim = QStringLiteral("反诉或第三人请求");
const QString kLocal = QStringLiteral("地方标准");
const QString kFee = QStringLiteral("受理费");
const QString kFeeLow = QStringLiteral("受理费下限");
const QString kFeeHigh = QStringLiteral("受理费上限");
const QString kDueLow = QStringLiteral("应交纳下限");
const QString kDueHigh = QStringLiteral("应交纳上限");
const QString kClaim = QStringLiteral("反算标的额");
const QString kWorking = QStringLiteral("计算过程");

const QStringList& resultNames()
{
    // Cleared at the start of every compute, so results from either mode never linger.
    static const QStringList names = {kFeeLow, kFeeHigh, kDueLow, kDueHigh, kClaim};
    return names;
}

// The inputs of each mode; the other mode's are greyed.
const QStringList& costInputs()
{
    // The check box is in this list too; the fee field, the reverse mode's only input, is handled
    // apart.
    static const QStringList names = {kKind, kAmount, kProcedure, kClosing, kCounterclaim, kLocal};
    return names;
}
} // namespace

CourtCostsForm::CourtCostsForm(QWidget* parent) : ToolForm(QStringLiteral("CourtCostsForm"), parent)
{
    addControls({
        {Ctl::Label, "", "计算方式", 240, 1020, 900, 300},
        {Ctl::List, "计算方式", "", 1140, 1020, 3300, 300},
        {Ctl::Label, "", "案件类型", 240, 1440, 900, 300},
        {Ctl::List, "案件类型", "", 1140, 1440, 3300, 300},
        {Ctl::Label, "", "标的额", 240, 1860, 900, 300},
        {Ctl::Field, "标的额", "", 1140, 1860, 3300, 300},
        {Ctl::Label, "", "审理程序", 240, 2280, 900, 300},
        {Ctl::List, "审理程序", "", 1140, 2280, 3300, 300},
        {Ctl::Label, "", "结案方式", 240, 2700, 900, 300},
        {Ctl::List, "结案方式", "", 1140, 2700, 3300, 300},
    });
    // Art. 18: a counterclaim, or an independent third party's claim, heard
    // together with the case.
    m_counterclaim = new QCheckBox(kCounterclaim + QStringLiteral("（合并审理）"), panel());
    // The object name matches kCounterclaim, the name showMode passes to control() when greying
    // the cost inputs.
    m_counterclaim->setObjectName(kCounterclaim);
    m_counterclaim->setGeometry(TwipsRect(1140, 3120, 3300, 300));
    addControls({
        {Ctl::Label, "", "地方标准", 240, 3540, 900, 300},
        {Ctl::Field, "地方标准", "", 1140, 3540, 3300, 300},
        {Ctl::Label, "", "受理费", 240, 3960, 900, 300},
        {Ctl::Field, "受理费", "", 1140, 3960, 3300, 300},
        {Ctl::Label, "", "受理费下限", 4680, 1020, 1200, 300},
        {Ctl::Field, "受理费下限", "", 5940, 1020, 2580, 300},
        {Ctl::Label, "", "受理费上限", 4680, 1440, 1200, 300},
        {Ctl::Field, "受理费上限", "", 5940, 1440, 2580, 300},
        {Ctl::Label, "", "应交纳下限", 4680, 1860, 1200, 300},
        {Ctl::Field, "应交纳下限", "", 5940, 1860, 2580, 300},
        {Ctl::Label, "", "应交纳上限", 4680, 2280, 1200, 300},
        {Ctl::Field, "应交纳上限", "", 5940, 2280, 2580, 300},
        {Ctl::Label, "", "反算标的额", 4680, 2700, 1200, 300},
        {Ctl::Field, "反算标的额", "", 5940, 2700, 2580, 300},
        {Ctl::Label, "", "计算过程", 240, 4440, 1200, 300},
    });
    m_working = new QPlainTextEdit(panel());
    m_working->setObjectName(kWorking);
    m_working->setReadOnly(true);
    m_working->setGeometry(TwipsRect(240, 4740, 8280, 2400));
    // Results are shown only; the lawyer types into the input fields alone.
    for (const QString& name : resultNames())
        field(name)->setReadOnly(true);
    field(kAmount)->setPlaceholderText(QStringLiteral("按件交纳的案件可不填"));
    field(kAmount)->setToolTip(
        QStringLiteral("诉讼请求的金额；离婚案件为分割的财产总额，人格权案件为请求的赔偿金额，破产案件为破产财产总额"));
    field(kLocal)->setPlaceholderText(QStringLiteral("省级规定的每件数额（可不填）"));
    field(kFee)->setPlaceholderText(QStringLiteral("财产案件减半前的受理费"));
    // The long kinds must show whole when the list drops down.
    list(kKind)->view()->setMinimumWidth(Twips(4200));
    // Changing the mode regreys the inputs at once; onActivate also calls showMode after filling
    // the lists.
    connect(list(kMode), &QComboBox::currentIndexChanged, this, &CourtCostsForm::showMode);
}

void CourtCostsForm::onActivate()
{
    // The lists keep what the lawyer picked when the screen is active again
    // (after printing); a new screen starts from the first items.
    if (list(kMode)->count() == 0) {
        RefillList(list(kMode), {kCosts, kReverse});
        RefillList(list(kKind), CaseKindNames());
        RefillList(list(kProcedure), ProcedureNames());
        RefillList(list(kClosing), ClosingNames());
    }
    showMode();
}

bool CourtCostsForm::reverse() const
{
    // The mode is read from the list's current text, so an empty list counts as computing costs.
    return text(kMode) == kReverse;
}

void CourtCostsForm::showMode()
{
    const bool reversing = reverse();
    for (const QString& name : costInputs())
        if (QWidget* input = control(name))
            input->setEnabled(!reversing);
    // The fee field is enabled only in reverse mode, the opposite of the cost inputs.
    field(kFee)->setEnabled(reversing);
}

void CourtCostsForm::compute()
{
    // Results of an earlier calculation never stand beside a refusal.
    for (const QString& name : resultNames())
        setText(name, QString());
    // Clears the working pane too, so a refusal leaves nothing from an earlier run.
    showWorking({});
    if (reverse())
        computeClaim();
    else
        computeCosts();
}

namespace {
// An optional amount field: empty is none; anything but an amount stops.
std::optional<std::int64_t> optionalFen(const QString& name, const QString& text)
{
    // Blank or whitespace-only text counts as not given.
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const YuanReading reading = ReadYuan(text);
    // Text that does not read as an amount stops the calculation, quoting the field and the
    // reader's reason.
    if (!reading.fen)
        throw CalculationStopped(QStringLiteral("“%1”%2").arg(name, reading.problem));
    return reading.fen;
}
} // namespace

void CourtCostsForm::computeCosts()
{
    CourtCostsCase courtCase;
    // A name not in its list falls back to a default: property case, ordinary procedure, judgment.
    courtCase.kind = CaseKindNamed(text(kKind)).value_or(CaseKind::Property);
    courtCase.amountFen = optionalFen(kAmount, text(kAmount));
    courtCase.procedure = ProcedureNamed(text(kProcedure)).value_or(Procedure::Ordinary);
    courtCase.closing = ClosingNamed(text(kClosing)).value_or(Closing::Judgment);
    courtCase.counterclaim = m_counterclaim->isChecked();
    courtCase.localStandardFen = optionalFen(kLocal, text(kLocal));
    const CourtCosts costs = ComputeCourtCosts(courtCase);
    // A refusal becomes CalculationStopped; the result fields stay as compute cleared them.
    if (!costs.refusal.isEmpty())
        throw CalculationStopped(costs.refusal);
    setText(kFeeLow, FenText(costs.feeLowFen));
    setText(kFeeHigh, FenText(costs.feeHighFen));
    setText(kDueLow, FenText(costs.dueLowFen));
    setText(kDueHigh, FenText(costs.dueHighFen));
    showWorking(costs.working);
    // The sheet names what was chosen and, of the optional amounts, those given.
    const QString yuan = QStringLiteral("元");
    QList<calc::Item> inputs{{kKind, text(kKind), {}}};
    // Optional amounts go on the sheet only when given, matching what printLines prints.
    if (courtCase.amountFen)
        inputs << calc::Item{kAmount, text(kAmount), yuan};
    inputs << calc::Item{kProcedure, text(kProcedure), {}} << calc::Item{kClosing, text(kClosing), {}}
           << calc::Item{kCounterclaim, courtCase.counterclaim ? QStringLiteral("是") : QStringLiteral("否"), {}};
    if (courtCase.localStandardFen)
        inputs << calc::Item{kLocal, text(kLocal), yuan};
    setCalculationRecord(CourtCostsRecord(inputs, courtCase, costs));
}

void CourtCostsForm::computeClaim()
{
    const std::optional<std::int64_t> fee = optionalFen(kFee, text(kFee));
    // Reverse mode needs a fee, so an empty field stops here instead of being passed as none.
    if (!fee)
        throw CalculationStopped(QStringLiteral("请填写“受理费”：财产案件减半前的受理费"));
    // Zero passes; ClaimBehindAcceptanceFee then reports that no amount gives a fee under 5000
    // fen.
    if (*fee < 0)
        throw CalculationStopped(QStringLiteral("“受理费”不能为负数"));
    const ClaimBehindFee claim = ClaimBehindAcceptanceFee(*fee);
    setText(kClaim, claim.amountText);
    showWorking(claim.working);
    setCalculationRecord(
        ClaimBehindFeeRecord({{kMode, text(kMode), {}}, {kFee, text(kFee), QStringLiteral("元")}}, claim));
}

void CourtCostsForm::showWorking(const QStringList& lines)
{
    m_working->setPlainText(lines.join(QLatin1Char('\n')));
}

QStringList CourtCostsForm::printLines() const
{
    const auto line = [this](const QString& name) { return name + QStringLiteral(":") + text(name); };
    QStringList lines;
    if (reverse()) {
        lines << line(kMode) << line(kFee) << line(kClaim);
    } else {
        lines << line(kKind);
        // Optional fields are printed only when not blank, as on the calculation sheet.
        if (!text(kAmount).trimmed().isEmpty())
            lines << line(kAmount);
        lines << line(kProcedure) << line(kClosing);
        if (m_counterclaim->isChecked())
            lines << kCounterclaim + QStringLiteral(":是");
        if (!text(kLocal).trimmed().isEmpty())
            lines << line(kLocal);
        lines << line(kFeeLow) << line(kFeeHigh) << line(kDueLow) << line(kDueHigh);
    }
    const QString working = m_working->toPlainText();
    // Each working line becomes a separate print line under its heading.
    if (!working.isEmpty())
        lines << kWorking + QStringLiteral(":") << working.split(QLatin1Char('\n'));
    return lines;
}

void CourtCostsForm::keyPressEvent(QKeyEvent* event)
{
    // Enter on the check box computes, as it does in the fields.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the check box clicks the calculate button when there is one; either way the key is
    // accepted and goes no further.
    if (enter && m_counterclaim->hasFocus()) {
        if (auto* button = control<QPushButton>(QStringLiteral("计算按钮")))
            button->click();
        event->accept();
        return;
    }
    ToolForm::keyPressEvent(event);
}
