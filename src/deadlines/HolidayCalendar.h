#pragma once
#include <QDate>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <span>

// The statutory holiday arrangement: which days are rest days and which
// weekend days are worked in exchange. The State Council's General Office
// publishes each year's arrangement in the autumn before; the program carries
// the years it was built with and a firm adds later years (or corrects a day)
// in "标准数据/法定节假日.csv".
//
// A listed 休息 day is a rest day, a listed 上班 day a working day; any other
// Saturday or Sunday is a rest day and any other weekday a working day.

enum class DayArrangement { Rest, Work }; // 休息, 上班

// Where a listed day comes from, lowest precedence first (as the yearly
// standards: the user's own file wins).
enum class HolidaySource { BuiltIn, SharedFolder, BesideProgram, UserFile };

struct HolidayDay {
    QDate date;
    DayArrangement arrangement = DayArrangement::Rest;
    QString festival; // "春节"; may be empty in a firm's own rows
    HolidaySource source = HolidaySource::BuiltIn;
    QString file; // the file it was read from; empty when built in
};

// Built-in rows as generated from the published arrangements.
struct BuiltInHolidayRow {
    const char* date; // "2026-02-15"
    bool rest;        // 休息 (true) or 上班
    const char* festival;
};
// The notice each built-in year follows, so a screen can say where a day comes from.
struct HolidayNotice {
    int year;
    const char* notice;  // "国办发明电〔2025〕7号"
    const char* address; // the notice on the central government's site
};
std::span<const BuiltInHolidayRow> BuiltInHolidayRows();
std::span<const HolidayNotice> BuiltInHolidayNotices();

class HolidayCalendar {
public:
    // Adds a listed day; a day already listed is replaced (a later source wins).
    void add(const HolidayDay& day);

    // The listed day, or nullptr when the date is not listed.
    const HolidayDay* listed(const QDate& date) const;
    bool isRestDay(const QDate& date) const;
    bool isWorkingDay(const QDate& date) const { return !isRestDay(date); }
    // True when some day of the year is listed: its arrangement is entered.
    bool hasYear(int year) const { return m_years.contains(year); }
    QList<int> years() const;
    // The listed days of a year, in date order.
    QList<HolidayDay> daysOf(int year) const;

private:
    QMap<QDate, HolidayDay> m_days;
    QSet<int> m_years;
};

// The calendar of the built-in rows alone.
HolidayCalendar BuiltInHolidayCalendar();

// "2027年节假日安排尚未录入，仅按周末计算" for each year of `years` the
// calendar has no rows for, joined with "；"; empty when all are entered.
QString MissingYearsNote(const HolidayCalendar& calendar, const QList<int>& years);

// "周六" for a date.
QString WeekdayName(const QDate& date);
// How a date reads in a working: "2026-09-26（周六，中秋节休息）", "2026-09-27（周日）",
// "2026-02-28（周六，春节调休上班）".
QString DescribedDay(const HolidayCalendar& calendar, const QDate& date);
