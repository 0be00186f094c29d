/*
 * Takes two typed dates and shows the days between them and the working and rest days over that
 * span. compute reads both through readDate, which throws CalculationStopped on a blank or
 * unreadable entry, refuses spans longer than kLongestSpan days, loads the holiday calendar, fills
 * the read-only result fields from ComputeDateSpan and stores a calculation record. printLines
 * turns the same fields into printable lines.
 */
#include "deadlines/DateSpanForm.h"

#include "common/CalculationStopped.h"
#include "common/Clock.h"
#include "deadlines/DateText.h"
#include "deadlines/DeadlineCalc.h"
#include "deadlines/DeadlineRecord.h"
#include "deadlines/HolidayDialog.h"
#include "deadlines/HolidayReport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdlib>

namespace {
// Each name is both a control's name in addControls and the label used in messages and printed
// lines.
const QString kStart = QStringLiteral("开始日期");
const QString kEnd = QStringLiteral("结束日期");
const QString kApart = QStringLiteral("相隔天数");
const QString kWorking = QStringLiteral("工作日天数");
const QString kRest = QStringLiteral("休息日天数");
const QString kNote = QStringLiteral("节假日提示");
// A span longer than this is a slip of the keyboard, not a lawyer's question.
constexpr qint64 kLongestSpan = 100 * 366;
} // namespace

DateSpanForm::DateSpanForm(QWidget* parent) : ToolForm(QStringLiteral("DateSpanForm"), parent)
{
    addControls({
        {Ctl::Label, "", "开始日期", 240, 1020, 1200, 300},
        {Ctl::Field, "开始日期", "", 1500, 1020, 2400, 300},
        {Ctl::Label, "", "结束日期", 240, 1500, 1200, 300},
        {Ctl::Field, "结束日期", "", 1500, 1500, 2400, 300},
        {Ctl::Button, "节假日数据按钮", "节假日数据", 240, 1980, 1500, 330},
        {Ctl::Label, "", "相隔天数", 4680, 1020, 1320, 300},
        {Ctl::Field, "相隔天数", "", 6060, 1020, 2472, 300},
        {Ctl::Label, "", "工作日天数", 4680, 1500, 1320, 300},
        {Ctl::Field, "工作日天数", "", 6060, 1500, 2472, 300},
        {Ctl::Label, "", "休息日天数", 4680, 1980, 1320, 300},
        {Ctl::Field, "休息日天数", "", 6060, 1980, 2472, 300},
        {Ctl::Label, "", "工作日和休息日天数含开始、结束两日", 4680, 2400, 3852, 300},
        {Ctl::Label, "节假日提示", "", 240, 2820, 8292, 300},
    });
    // The three result fields are written only by compute, so the user cannot type into them.
    for (const QString& name : {kApart, kWorking, kRest})
        field(name)->setReadOnly(true);
    for (const QString& name : {kStart, kEnd})
        field(name)->setPlaceholderText(QStringLiteral("如2026-09-01"));
    auto* note = control<QLabel>(kNote);
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: #c00000"));
    // The dialog opens at the start date's year, or the current year when the start field holds no
    // readable date; a bad start date does not stop it.
    connect(control<QPushButton>(QStringLiteral("节假日数据按钮")), &QPushButton::clicked, this, [this] {
        guarded([this] {
            const std::optional<QDate> day = ReadDate(text(kStart));
            LoadAndReportHolidays();
            HolidayDialog dialog(day ? day->year() : Clock::currentYear(), this);
            runModal(dialog);
        });
    });
}

QDate DateSpanForm::readDate(const QString& name) const
{
    const QString typed = text(name).trimmed();
    const std::optional<QDate> date = ReadDate(typed);
    // A blank field and unreadable text get different messages; the throw ends compute before any
    // result field changes.
    if (!date)
        throw CalculationStopped(typed.isEmpty()
                                     ? QStringLiteral("请填写“%1”，如2026-09-01").arg(name)
                                     : QStringLiteral("“%1”“%2”不是日期，请按2026-09-01的格式填写").arg(name, typed));
    return *date;
}

void DateSpanForm::compute()
{
    const QDate start = readDate(kStart);
    const QDate end = readDate(kEnd);
    // daysTo is negative when the end comes first, hence the absolute value; kLongestSpan is 36600
    // days.
    if (std::llabs(start.daysTo(end)) > kLongestSpan)
        throw CalculationStopped(QStringLiteral("两个日期相隔超过一百年，请检查"));
    const HolidayCalendar calendar = LoadAndReportHolidays();
    const DateSpanResult result = ComputeDateSpan(start, end, calendar);
    // daysApart keeps its sign: from 2026-09-03 back to 2026-09-01 shows -2, while working and
    // rest days still count all three days.
    setText(kApart, QString::number(result.daysApart));
    setText(kWorking, QString::number(result.workingDays));
    setText(kRest, QString::number(result.restDays));
    setText(kNote, result.missingYearsNote);
    const QList<calc::Item> inputs{{kStart, text(kStart).trimmed(), QString()},
                                   {kEnd, text(kEnd).trimmed(), QString()}};
    setCalculationRecord(DateSpanRecord(inputs, start, end, result, calendar));
}

QStringList DateSpanForm::printLines() const
{
    QStringList lines;
    for (const QString& name : {kStart, kEnd, kApart, kWorking, kRest})
        lines << name + QStringLiteral(":") + text(name);
    // The holiday note line is printed only when compute left a note.
    if (!text(kNote).isEmpty())
        lines << QStringLiteral("节假日安排:") + text(kNote);
    return lines;
}
