/*
 * Builds the deadline screen and runs it. Choosing a rule in the 事由 list sets up the length, unit,
 * event hint and custody box. compute reads the entries, counts the period with ComputeDeadline
 * against the loaded holiday calendar, fills the read-only result fields and hands a calculation
 * record to the frame. The current result is kept in m_computed: compute clears it first and sets
 * it only at its end, so the other handlers can tell whether the screen shows a result that
 * matches the inputs. Toggling a check box and exporting a calendar both press 计算按钮 before they
 * use m_computed, and the export then writes the end day as an iCalendar event with the chosen
 * reminders.
 */
#include "deadlines/DeadlineForm.h"

#include "common/CalculationStopped.h"
#include "common/Clock.h"
#include "common/ShowMessage.h"
#include "deadlines/DateText.h"
#include "deadlines/DeadlineRecord.h"
#include "deadlines/HolidayDialog.h"
#include "deadlines/HolidayReport.h"
#include "deadlines/IcsWriter.h"
#include "documents/FileDialog.h"
#include "frame/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QUuid>

#include <cmath>

namespace {
// Object names of the controls, also used as the captions in records and print lines; the names in
// the addControls table below must match these strings exactly.
const QString kRule = QStringLiteral("事由");
const QString kLength = QStringLiteral("期间长度");
const QString kUnit = QStringLiteral("期间单位");
const QString kEvent = QStringLiteral("起算事件日");
const QString kMove = QStringLiteral("法定休假日顺延");
const QString kCustody = QStringLiteral("在押");
const QString kStart = QStringLiteral("起算日");
const QString kNaturalEnd = QStringLiteral("自然届满日");
const QString kEnd = QStringLiteral("期间届满日");
const QString kExplanation = QStringLiteral("顺延说明");
const QString kDaysLeft = QStringLiteral("距今天数");
const QString kBasis = QStringLiteral("法律依据");
const QString kNote = QStringLiteral("节假日提示");
const QString kReminders = QStringLiteral("提前提醒");
const QString kExported = QStringLiteral("导出提示");

// Longest custom periods: beyond them a figure is a slip of the keyboard.
int LongestPeriod(PeriodUnit unit)
{
    // Caps by unit, each about a hundred years: 36500 days, 1200 months, 100 years. compute
    // rejects a custom length above the cap for the unit chosen.
    switch (unit) {
    case PeriodUnit::Day:
        return 36500;
    case PeriodUnit::Month:
        return 1200;
    case PeriodUnit::Year:
        break;
    }
    return 100;
}

// Turns a check box state into the 是/否 text used in records and print lines.
QString YesNo(bool value)
{
    return value ? QStringLiteral("是") : QStringLiteral("否");
}
} // namespace

DeadlineForm::DeadlineForm(QWidget* parent) : ToolForm(QStringLiteral("DeadlineForm"), parent)
{
    // Each row gives the kind, the object name used for later lookups (empty for plain captions),
    // the caption, then the position and size in the same units TwipsRect takes below.
    addControls({
        {Ctl::Label, "", "事由", 240, 1020, 1200, 300},
        {Ctl::List, "事由", "", 1500, 1020, 7032, 300},
        {Ctl::Label, "", "期间长度", 240, 1500, 1200, 300},
        {Ctl::Field, "期间长度", "", 1500, 1500, 1200, 300},
        {Ctl::List, "期间单位", "", 2820, 1500, 1080, 300},
        {Ctl::Label, "", "起算事件日", 240, 1980, 1200, 300},
        {Ctl::Field, "起算事件日", "", 1500, 1980, 2400, 300},
        {Ctl::Label, "", "起算日", 4680, 1500, 1320, 300},
        {Ctl::Field, "起算日", "", 6060, 1500, 2472, 300},
        {Ctl::Label, "", "自然届满日", 4680, 1980, 1320, 300},
        {Ctl::Field, "自然届满日", "", 6060, 1980, 2472, 300},
        {Ctl::Label, "", "期间届满日", 4680, 2460, 1320, 300},
        {Ctl::Field, "期间届满日", "", 6060, 2460, 2472, 300},
        {Ctl::Label, "", "距今天数", 4680, 2940, 1320, 300},
        {Ctl::Field, "距今天数", "", 6060, 2940, 2472, 300},
        {Ctl::Button, "节假日数据按钮", "节假日数据", 240, 3420, 1500, 330},
        {Ctl::Label, "", "顺延说明", 240, 3900, 1200, 300},
        {Ctl::Field, "顺延说明", "", 1500, 3900, 7032, 300},
        {Ctl::Label, "", "法律依据", 240, 4380, 1200, 300},
        {Ctl::Field, "法律依据", "", 1500, 4380, 7032, 300},
        {Ctl::Label, "节假日提示", "", 1500, 4800, 7032, 300},
        {Ctl::Label, "", "提前提醒", 4680, 5280, 1320, 300},
        {Ctl::List, "提前提醒", "", 6060, 5280, 2472, 300},
        {Ctl::Button, "导出日历按钮", "导出日历", 6060, 5745, 2472, 345},
        {Ctl::Label, "导出提示", "", 240, 5700, 5700, 600},
    });
    // Check boxes: the control table has none, so they are made here.
    const auto addCheck = [this](const QString& name, const QString& caption, int top) {
        // Made on panel() like the table's controls and found later by object name through
        // checkBox().
        auto* box = new QCheckBox(caption, panel());
        box->setObjectName(name);
        box->setGeometry(TwipsRect(240, top, 4200, 300));
    };
    addCheck(kMove, QStringLiteral("法定休假日顺延"), 2460);
    addCheck(kCustody, QStringLiteral("在押（刑事期间不因节假日延长）"), 2940);
    // Set before the toggled handlers are connected, so turning it on at start-up does not ask for
    // a recalculation.
    checkBox(kMove)->setChecked(true);

    // The list shows each rule's caption, and every later step finds the rule again with
    // FindDeadlineRule on that text, so the caption serves as the key.
    for (const DeadlineRule& rule : DeadlineRules())
        list(kRule)->addItem(rule.caption());
    list(kUnit)->addItems(PeriodUnitNames());
    for (const ReminderChoice& choice : ReminderChoices())
        list(kReminders)->addItem(QString::fromUtf8(choice.caption));
    // The text must equal a caption in ReminderChoices; a text not in the list leaves the
    // selection unchanged.
    list(kReminders)->setCurrentText(QStringLiteral("提前3天和7天"));
    for (const QString& name : {kStart, kNaturalEnd, kEnd, kExplanation, kDaysLeft, kBasis})
        field(name)->setReadOnly(true);
    for (const QString& name : {kNote, kExported}) {
        auto* label = control<QLabel>(name);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    control<QLabel>(kNote)->setStyleSheet(QStringLiteral("color: #c00000"));

    // Connected only after the list is filled, so adding the items does not call ruleChosen; the
    // constructor calls it itself at the end.
    connect(list(kRule), &QComboBox::currentIndexChanged, this, &DeadlineForm::ruleChosen);
    connect(control<QPushButton>(QStringLiteral("节假日数据按钮")), &QPushButton::clicked, this,
            [this] { guarded([this] { showHolidays(); }); });
    connect(control<QPushButton>(QStringLiteral("导出日历按钮")), &QPushButton::clicked, this,
            [this] { guarded([this] { exportCalendar(); }); });
    // The box changes the result at once: a result that no longer matches
    // them must not stay on the screen.
    for (const QString& name : {kMove, kCustody})
        connect(checkBox(name), &QCheckBox::toggled, this, [this] {
            // Recomputes only while a result is shown; with nothing computed, or after ruleChosen
            // cleared m_computed, the toggle only changes the box.
            if (m_computed)
                control<QPushButton>(QStringLiteral("计算按钮"))->click();
        });
    // Sets up the length, unit, hint and custody box for the rule the list selected when it was
    // filled.
    ruleChosen();
}

QCheckBox* DeadlineForm::checkBox(const QString& name) const
{
    return control<QCheckBox>(name);
}

void DeadlineForm::showHolidays()
{
    // The year of the last day shown, else of the event, else this year.
    std::optional<QDate> day = ReadDate(text(kEnd));
    // Falls back to the event day, and to Clock::currentYear when neither field holds a readable
    // date, e.g. both empty.
    if (!day)
        day = ReadDate(text(kEvent));
    LoadAndReportHolidays();
    HolidayDialog dialog(day ? day->year() : Clock::currentYear(), this);
    runModal(dialog);
}

void DeadlineForm::ruleChosen()
{
    // Another period: the result shown (now marked as stale) is not one the
    // check boxes below should bring up to date.
    m_computed.reset();
    // No rule is found when the text matches no caption; the fields are then left as they were.
    const DeadlineRule* rule = FindDeadlineRule(text(kRule));
    if (!rule)
        return;
    // A rule's own length is shown but fixed; the custom period takes the user's.
    field(kLength)->setReadOnly(!rule->custom);
    list(kUnit)->setEnabled(rule->custom);
    if (!rule->custom) {
        field(kLength)->setText(QString::number(rule->length));
        list(kUnit)->setCurrentIndex(static_cast<int>(rule->unit));
    } else {
        // Cleared so the previous rule's figure is not taken as the user's own length.
        field(kLength)->clear();
    }
    // What the period runs from: the day of service, of receipt, of knowledge…
    const QString eventName = QString::fromUtf8(rule->eventName);
    field(kEvent)->setPlaceholderText(eventName + QStringLiteral("，如2026-09-11"));
    field(kEvent)->setToolTip(eventName);
    // 在押 applies to criminal periods only.
    checkBox(kCustody)->setEnabled(rule->criminal());
    // m_computed was reset above, so the toggle this may cause does not start a recalculation.
    if (!rule->criminal())
        checkBox(kCustody)->setChecked(false);
}

void DeadlineForm::compute()
{
    // Reset before any check that may stop the calculation, so a stopped run leaves no stale
    // result for the check boxes or the export to use.
    m_computed.reset();
    control<QLabel>(kExported)->clear();
    const DeadlineRule* rule = FindDeadlineRule(text(kRule));
    if (!rule)
        throw CalculationStopped(QStringLiteral("请选择“事由”"));
    const std::optional<QDate> event = ReadDate(text(kEvent));
    // An empty field and an unreadable date get different messages; the unreadable text is quoted
    // back trimmed.
    if (!event)
        throw CalculationStopped(
            text(kEvent).trimmed().isEmpty()
                ? QStringLiteral("请填写“起算事件日”，如2026-09-11")
                : QStringLiteral("“起算事件日”“%1”不是日期，请按2026-09-11的格式填写").arg(text(kEvent).trimmed()));

    // Starts from the rule's own length and unit; custody counts only for a criminal rule, even if
    // the box is still checked.
    DeadlineInput input{*event, rule->length, rule->unit, checkBox(kMove)->isChecked(),
                        checkBox(kCustody)->isChecked() && rule->criminal()};
    if (rule->custom) {
        const std::optional<PeriodUnit> unit = PeriodUnitOfName(text(kUnit));
        if (!unit)
            throw CalculationStopped(QStringLiteral("请选择“期间单位”"));
        const double length = number(kLength);
        // Rejects zero, fractions and figures above the cap, e.g. 2.5 fails the floor test, and
        // 1201 fails for 月 but passes for 日.
        if (length < 1 || length != std::floor(length) || length > LongestPeriod(*unit))
            throw CalculationStopped(QStringLiteral("“期间长度”应为1至%1之间的整数").arg(LongestPeriod(*unit)));
        input.length = static_cast<int>(length);
        input.unit = *unit;
    }
    // NaturalEnd is used here only to bound the years before holidays are loaded, e.g. an event of
    // 2199-06-01 plus 2 years ends in 2201 and is stopped.
    if (event->year() < 1900 || NaturalEnd(*event, input.length, input.unit).year() > 2200)
        throw CalculationStopped(QStringLiteral("“起算事件日”%1超出可计算的年份").arg(DateText(*event)));

    const HolidayCalendar calendar = LoadAndReportHolidays();
    const DeadlineResult result = ComputeDeadline(input, *rule, calendar);

    const QStringList basis = DeadlineBasis(*rule, input.unit);
    const QDate today = Clock::today();
    setText(kStart, DateText(result.start));
    setText(kNaturalEnd, DateText(result.naturalEnd));
    setText(kEnd, DateText(result.end));
    setText(kExplanation, result.explanation);
    field(kExplanation)->setToolTip(result.explanation);
    field(kExplanation)->setCursorPosition(0);
    // Negative once the end day has passed, 0 on the end day itself.
    setText(kDaysLeft, QString::number(today.daysTo(result.end)));
    setText(kBasis, basis.join(QStringLiteral("；")));
    field(kBasis)->setToolTip(basis.join(QLatin1Char('\n')));
    field(kBasis)->setCursorPosition(0);
    setText(kNote, result.missingYearsNote);
    // Stored last, after every field shows this result, so m_computed and the screen agree.
    m_computed = Computed{rule, input, result};

    // The entries as typed and trimmed, not the parsed values; for a fixed rule the length field
    // holds the rule's length.
    QList<calc::Item> inputs{{kRule, text(kRule), QString()},
                             {kLength, text(kLength).trimmed(), UnitSuffix(input.unit)},
                             {kEvent, text(kEvent).trimmed(), QString()},
                             {kMove, YesNo(checkBox(kMove)->isChecked()), QString()}};
    if (rule->criminal())
        inputs << calc::Item{kCustody, YesNo(checkBox(kCustody)->isChecked()), QString()};
    setCalculationRecord(DeadlineRecord(inputs, *rule, input, result, calendar, today));
}

// A fixed rule's caption already names its length; a custom one adds it, e.g. 30 days gives
// “自定义期间（30日）”.
QString DeadlineForm::periodCaption(const Computed& computed) const
{
    if (!computed.rule->custom)
        return computed.rule->caption();
    return QStringLiteral("%1（%2%3）")
        .arg(computed.rule->caption())
        .arg(computed.input.length)
        .arg(UnitSuffix(computed.input.unit));
}

// Built from the screen's current text, not from m_computed, so it prints what is shown.
QStringList DeadlineForm::printLines() const
{
    QStringList lines{kRule + QStringLiteral(":") + text(kRule)};
    const DeadlineRule* rule = FindDeadlineRule(text(kRule));
    // Only a custom period gets a length line, since a fixed rule's caption already carries its
    // length.
    if (rule && rule->custom)
        lines << kLength + QStringLiteral(":") + text(kLength) + text(kUnit);
    lines << kEvent + QStringLiteral(":") + text(kEvent) +
                 (rule ? QStringLiteral("（%1）").arg(QString::fromUtf8(rule->eventName)) : QString());
    lines << kMove + QStringLiteral(":") + YesNo(checkBox(kMove)->isChecked());
    if (rule && rule->criminal())
        lines << kCustody + QStringLiteral(":") + YesNo(checkBox(kCustody)->isChecked());
    for (const QString& name : {kStart, kNaturalEnd, kEnd, kExplanation, kDaysLeft, kBasis})
        lines << name + QStringLiteral(":") + text(name);
    if (!text(kNote).isEmpty())
        lines << QStringLiteral("节假日安排:") + text(kNote);
    return lines;
}

void DeadlineForm::exportCalendar()
{
    // The file holds what the inputs give now, never an older result.
    control<QPushButton>(QStringLiteral("计算按钮"))->click();
    // m_computed stays empty when the click just made stopped on bad input, so nothing is
    // exported.
    if (!m_computed)
        return;
    // Copied so the event is built from this one result throughout.
    const Computed computed = *m_computed;
    const QString initialName =
        QStringLiteral("%1届满日%2.ics").arg(QString::fromUtf8(computed.rule->name), DateText(computed.result.end));
    const QString path = ShowSaveFileDialog(QStringLiteral("导出日历"), initialName,
                                            QStringLiteral("iCalendar文件(*.ics)"), QStringLiteral("ics"));
    if (path.isEmpty())
        return;

    CalendarEvent event;
    // A new random UUID for each export.
    event.uid = QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral("@quillmere");
    event.stamp = QDateTime::currentDateTimeUtc();
    event.date = computed.result.end;
    event.summary = QStringLiteral("期间届满：") + periodCaption(computed);
    QStringList working = printLines();
    // The days-left figure depends on the day it is read, so it is dropped from the calendar text.
    working.removeIf([](const QString& line) { return line.startsWith(QStringLiteral("距今天数:")); });
    event.description = working.join(QLatin1Char('\n'));
    // A caption that matches no reminder choice gives an empty list, i.e. no alarms.
    event.alarmDaysBefore = ReminderDays(text(kReminders));

    QSaveFile out(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit; a failed open,
    // write or commit leaves any existing file untouched and shows the error.
    if (!out.open(QIODevice::WriteOnly) || out.write(WriteIcs(event)) < 0 || !out.commit()) {
        ShowMessage(QStringLiteral("未能保存日历文件 %1：%2").arg(QDir::toNativeSeparators(path), out.errorString()),
                    QMessageBox::Warning);
        return;
    }
    control<QLabel>(kExported)->setText(QStringLiteral("已导出日历文件：") + QDir::toNativeSeparators(path));
}
