/*
 * Turns a counted deadline or a date span into a calc::Record: a title, the inputs as typed, steps
 * that show the working line by line, tables of the days involved, the results with their units,
 * and the holiday-arrangement sources of each year covered. A step is either a plain text line or
 * a table carried in a step with empty text. Each day in a table is described by the calendar:
 * whether it has an arrangement row, what that row makes it, and, through HolidayOrigin, the
 * built-in notice or data file the row comes from.
 */
#include "deadlines/DeadlineRecord.h"

#include "deadlines/DateText.h"

#include <QDir>

#include <algorithm>

namespace {
// Unit shown after the day-count results.
const QString kDays = QStringLiteral("天");

calc::Step Line(const QString& text)
{
    return calc::Step{text, std::nullopt};
}

QString NoticeOf(int year)
{
    // Takes the first built-in notice for the year; with none, the result is empty and
    // HolidayOrigin names only 程序内置数据.
    for (const HolidayNotice& notice : BuiltInHolidayNotices())
        if (notice.year == year)
            return QStringLiteral("国务院办公厅") + QString::fromUtf8(notice.notice);
    return QString();
}

// "2026年法定节假日安排（程序内置数据（国务院办公厅国办发明电〔2025〕7号）；
// 用户录入，标准数据文件 …）" for each year from `first` to `last` that has
// rows; a year without rows is named by the missing-years note instead.
QStringList ArrangementSources(const HolidayCalendar& calendar, const QDate& first, const QDate& last)
{
    QStringList sources;
    // Origins are kept once each in the order first met; a year with no rows adds no source line.
    for (int year = first.year(); year <= last.year(); ++year) {
        QStringList origins;
        for (const HolidayDay& day : calendar.daysOf(year))
            if (const QString origin = HolidayOrigin(day); !origins.contains(origin))
                origins << origin;
        if (!origins.isEmpty())
            sources << QStringLiteral("%1年法定节假日安排（%2）").arg(year).arg(origins.join(QStringLiteral("；")));
    }
    return sources;
}

// "中秋节休息", "国庆节调休上班", "周末休息".
QString ArrangementText(const HolidayCalendar& calendar, const QDate& date)
{
    // A day with no row is a weekend rest day or a working day as isRestDay says; a row without a
    // festival name is called 节假日.
    const HolidayDay* day = calendar.listed(date);
    if (!day)
        return calendar.isRestDay(date) ? QStringLiteral("周末休息") : QStringLiteral("工作日");
    const QString festival = day->festival.isEmpty() ? QStringLiteral("节假日") : day->festival;
    return festival + (day->arrangement == DayArrangement::Rest ? QStringLiteral("休息") : QStringLiteral("调休上班"));
}

QString DayOrigin(const HolidayCalendar& calendar, const QDate& date)
{
    const HolidayDay* day = calendar.listed(date);
    return day ? HolidayOrigin(*day) : QStringLiteral("节假日安排未列入，按周六、周日休息");
}

// A table of days: 日期, 星期, 安排, 来源.
calc::Step DaysTable(const QString& caption, const QList<QDate>& days, const HolidayCalendar& calendar)
{
    // The step's text is empty; it carries only the table.
    calc::Table table{
        caption, {QStringLiteral("日期"), QStringLiteral("星期"), QStringLiteral("安排"), QStringLiteral("来源")}, {}};
    for (const QDate& day : days)
        table.rows << QStringList{DateText(day), WeekdayName(day), ArrangementText(calendar, day),
                                  DayOrigin(calendar, day)};
    return calc::Step{QString(), table};
}

QString NaturalEndLine(const DeadlineInput& input, const DeadlineResult& result, const HolidayCalendar& calendar)
{
    const QString line = QStringLiteral("自然届满日 = 起算事件日%1 + %2%3 = %4")
                             .arg(DateText(input.event))
                             .arg(input.length)
                             .arg(UnitSuffix(input.unit), DescribedDay(calendar, result.naturalEnd));
    if (input.unit == PeriodUnit::Day)
        return line;
    return line + QStringLiteral("（到期月的对应日；没有对应日的，为该月的最后一日）");
}
} // namespace

QString HolidayOrigin(const HolidayDay& day)
{
    // SharedFolder and BesideProgram both fall through to the firm's data file text.
    switch (day.source) {
    case HolidaySource::BuiltIn: {
        const QString notice = NoticeOf(day.date.year());
        return notice.isEmpty() ? QStringLiteral("程序内置数据") : QStringLiteral("程序内置数据（%1）").arg(notice);
    }
    case HolidaySource::UserFile:
        return QStringLiteral("用户录入，标准数据文件 ") + QDir::toNativeSeparators(day.file);
    case HolidaySource::SharedFolder:
    case HolidaySource::BesideProgram:
        break;
    }
    return QStringLiteral("事务所标准数据文件 ") + QDir::toNativeSeparators(day.file);
}

QStringList DeadlineBasis(const DeadlineRule& rule, PeriodUnit unit)
{
    QStringList basis;
    // Articles that set the period come first, then those that count it; record.articles below
    // keeps the same order.
    for (const ArticleRef& ref : rule.setBy + rule.countingArticles(unit))
        basis << QuotedArticleText(ref);
    return basis;
}

calc::Record DeadlineRecord(const QList<calc::Item>& inputs, const DeadlineRule& rule, const DeadlineInput& input,
                            const DeadlineResult& result, const HolidayCalendar& calendar, const QDate& today)
{
    calc::Record record;
    record.title = QStringLiteral("期间届满日计算书");
    record.inputs = inputs;
    QList<calc::Step>& steps = record.steps;
    steps << Line(QStringLiteral("起算日 = %1%2的次日 = %3（期间开始的当日不计入期间）")
                      .arg(QString::fromUtf8(rule.eventName), DateText(input.event), DateText(result.start)));
    steps << Line(NaturalEndLine(input, result, calendar));
    steps << Line(result.explanation);
    // The table appears only when the last day was moved.
    if (!result.steppedOver.isEmpty())
        steps << DaysTable(QStringLiteral("顺延跨过的休息日"), result.steppedOver, calendar);
    steps << Line(QStringLiteral("期间届满日 = %1").arg(DescribedDay(calendar, result.end)));
    // The caller passes the same today it showed on screen, so the record and the 距今天数 field
    // agree.
    const qint64 daysLeft = today.daysTo(result.end);
    steps << Line(QStringLiteral("距今天数 = 期间届满日%1 − 今天%2 = %3天")
                      .arg(DateText(result.end), DateText(today))
                      .arg(daysLeft));

    record.results = {
        {QStringLiteral("起算日"), DateText(result.start), QString()},
        {QStringLiteral("自然届满日"), DateText(result.naturalEnd), QString()},
        {QStringLiteral("期间届满日"), DateText(result.end), QString()},
        {QStringLiteral("顺延说明"), result.explanation, QString()},
        {QStringLiteral("距今天数"), QString::number(daysLeft), kDays},
        {QStringLiteral("法律依据"), DeadlineBasis(rule, input.unit).join(QStringLiteral("；")), QString()}};
    // min and max give the right range in either order; a natural end of 2026-12-31 moved into
    // 2027 lists the arrangements of both years.
    record.sources =
        ArrangementSources(calendar, std::min(result.naturalEnd, result.end), std::max(result.naturalEnd, result.end));
    for (const ArticleRef& ref : rule.setBy + rule.countingArticles(input.unit))
        record.articles << ref;
    if (!result.missingYearsNote.isEmpty())
        record.notes << result.missingYearsNote;
    return record;
}

calc::Record DateSpanRecord(const QList<calc::Item>& inputs, const QDate& start, const QDate& end,
                            const DateSpanResult& result, const HolidayCalendar& calendar)
{
    calc::Record record;
    record.title = QStringLiteral("日期间隔计算书");
    record.inputs = inputs;
    // Counting runs from the earlier date to the later, whichever order the user gave.
    const QDate first = std::min(start, end);
    const QDate last = std::max(start, end);
    // The rest days as the arrangement makes them: the weekends, less the
    // weekend days worked in exchange, plus the weekdays given as holidays.
    qint64 weekends = 0;
    qint64 weekendsWorked = 0;
    qint64 weekdaysOff = 0;
    QList<QDate> listed;
    // One pass per day, both ends included; dayOfWeek is 6 or 7 on Saturday and Sunday.
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        const bool weekend = day.dayOfWeek() >= Qt::Saturday;
        const bool rest = calendar.isRestDay(day);
        weekends += weekend ? 1 : 0;
        weekendsWorked += weekend && !rest ? 1 : 0;
        weekdaysOff += !weekend && rest ? 1 : 0;
        if (calendar.listed(day))
            listed << day;
    }
    // Both ends included: the same start and end give 1.
    const qint64 counted = first.daysTo(last) + 1;

    QList<calc::Step>& steps = record.steps;
    steps << Line(QStringLiteral("相隔天数 = 结束日期%1 − 开始日期%2 = %3天")
                      .arg(DateText(end), DateText(start))
                      .arg(result.daysApart));
    steps << Line(QStringLiteral("工作日和休息日按%1至%2计数，含开始、结束两日，共%3天")
                      .arg(DateText(first), DateText(last))
                      .arg(counted));
    // The three counts come from the loop above; the total shown is the restDays that
    // ComputeDateSpan gave.
    steps << Line(QStringLiteral("休息日天数 = 周六、周日%1天 − 其中调休上班%2天 + 周一至周五放假%3天 = %4天")
                      .arg(weekends)
                      .arg(weekendsWorked)
                      .arg(weekdaysOff)
                      .arg(result.restDays));
    steps << Line(QStringLiteral("工作日天数 = %1天 − 休息日%2天 = %3天")
                      .arg(counted)
                      .arg(result.restDays)
                      .arg(result.workingDays));
    // Listed days include weekends worked in exchange as well as holidays.
    if (!listed.isEmpty())
        steps << DaysTable(QStringLiteral("期间内的法定节假日安排"), listed, calendar);

    record.results = {{QStringLiteral("相隔天数"), QString::number(result.daysApart), kDays},
                      {QStringLiteral("工作日天数"), QString::number(result.workingDays), kDays},
                      {QStringLiteral("休息日天数"), QString::number(result.restDays), kDays}};
    record.sources = ArrangementSources(calendar, first, last);
    if (!result.missingYearsNote.isEmpty())
        record.notes << result.missingYearsNote;
    return record;
}
