/*
 * Builds an iCalendar file as raw UTF-8 bytes: EscapeIcsText prepares each TEXT value, Line joins
 * name and value and passes the result through FoldIcsLine, and WriteIcs emits the fixed calendar
 * and event lines plus one alarm per reminder. Short fixed lines are written without folding.
 */
#include "deadlines/IcsWriter.h"

namespace {
constexpr int kMaxOctets = 75;

// UTF-8 continuation bytes have the form 10xxxxxx.
bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

QByteArray DateValue(const QDate& date)
{
    return date.toString(QStringLiteral("yyyyMMdd")).toLatin1();
}

QByteArray Line(const char* name, const QString& value)
{
    return FoldIcsLine(QByteArray(name) + ':' + value.toUtf8());
}
} // namespace

QString EscapeIcsText(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\') || c == QLatin1Char(';') || c == QLatin1Char(',')) {
            escaped += QLatin1Char('\\');
            escaped += c;
        } else if (c == QLatin1Char('\r')) {
            // CR LF and a lone CR are one line break each.
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            // Example: x,y then CR LF then z comes out as x\,y\nz, the break written as the two
            // characters backslash and n.
            escaped += QStringLiteral("\\n");
        } else if (c == QLatin1Char('\n')) {
            escaped += QStringLiteral("\\n");
        } else if (c.unicode() < 0x20 && c != QLatin1Char('\t')) {
            // Other control characters are not allowed in TEXT; drop them.
        } else {
            escaped += c;
        }
    }
    return escaped;
}

QByteArray FoldIcsLine(const QByteArray& line)
{
    QByteArray folded;
    qsizetype pos = 0;
    int room = kMaxOctets; // the first line has 75 octets, each continuation 74 after its blank
    // Example: SUMMARY: plus 30 three-byte Chinese characters is 98 bytes; byte 75 falls inside a
    // character, so the cut backs up to 74, giving a 74-byte first line, then a blank and the
    // remaining 24 bytes.
    while (line.size() - pos > room) {
        qsizetype cut = pos + room;
        // Back up to the first byte of a UTF-8 character.
        while (cut > pos && IsContinuationByte(line.at(cut)))
            --cut;
        folded += line.mid(pos, cut - pos);
        folded += "\r\n ";
        pos = cut;
        // Later lines start with the blank, which counts toward their 75 octets.
        room = kMaxOctets - 1;
    }
    folded += line.mid(pos);
    folded += "\r\n";
    return folded;
}

QByteArray WriteIcs(const CalendarEvent& event)
{
    QByteArray out;
    out += "BEGIN:VCALENDAR\r\n";
    out += "VERSION:2.0\r\n";
    out += "PRODID:-//Quillmere//Quillmere 期间届满日//ZH\r\n";
    out += "CALSCALE:GREGORIAN\r\n";
    out += "METHOD:PUBLISH\r\n";
    out += "BEGIN:VEVENT\r\n";
    out += Line("UID", EscapeIcsText(event.uid));
    // toUTC with the Z suffix gives the UTC form that DTSTAMP takes.
    out += "DTSTAMP:" + event.stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1() + "\r\n";
    out += "DTSTART;VALUE=DATE:" + DateValue(event.date) + "\r\n";
    // The day after: an all-day event of one day, as Outlook expects it.
    out += "DTEND;VALUE=DATE:" + DateValue(event.date.addDays(1)) + "\r\n";
    out += Line("SUMMARY", EscapeIcsText(event.summary));
    out += Line("DESCRIPTION", EscapeIcsText(event.description));
    out += "TRANSP:TRANSPARENT\r\n";
    for (const int days : event.alarmDaysBefore) {
        out += "BEGIN:VALARM\r\n";
        out += "ACTION:DISPLAY\r\n";
        // Relative to DTSTART: 3 gives TRIGGER:-P3D, three days before the deadline day.
        out += "TRIGGER:-P" + QByteArray::number(days) + "D\r\n";
        out += Line("DESCRIPTION", EscapeIcsText(QStringLiteral("%1（%2天后届满）").arg(event.summary).arg(days)));
        out += "END:VALARM\r\n";
    }
    out += "END:VEVENT\r\n";
    out += "END:VCALENDAR\r\n";
    return out;
}
