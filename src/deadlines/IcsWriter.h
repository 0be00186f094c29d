#pragma once
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

// An iCalendar file (RFC 5545) with one all-day event, as Outlook,
// Thunderbird and the phone calendars import it: UTF-8, CRLF line ends, lines
// folded at 75 octets (never inside a UTF-8 character), TEXT values escaped.
struct CalendarEvent {
    QString uid;     // unique and stable for the event
    QDateTime stamp; // DTSTAMP: when the file was made (written in UTC)
    QDate date;      // the all-day event's day
    QString summary;
    QString description;        // may hold line breaks
    QList<int> alarmDaysBefore; // one display reminder per entry, that many days before
};

QByteArray WriteIcs(const CalendarEvent& event);

// The pieces, for tests and for other writers.
// Escapes a TEXT value: backslash, semicolon, comma and line breaks (RFC 5545 3.3.11).
QString EscapeIcsText(const QString& text);
// Folds one content line (without its CRLF) into lines of at most 75 octets,
// each continuation starting with a blank; each line ends with CRLF.
QByteArray FoldIcsLine(const QByteArray& line);
