// The calendar file: RFC 5545 folding and escaping, and read back by an
// independent reader (Debian's python3-icalendar).
#include "deadlines/IcsWriter.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestIcsWriter : public QObject {
    Q_OBJECT
private slots:
    void escapesText_data();
    void escapesText();
    void foldsAtOctetsNotCharacters_data();
    void foldsAtOctetsNotCharacters();
    void linesEndWithCrLf();
    void readBackByPythonIcalendar();
};

namespace {
// The content lines of a file unfolded as RFC 5545 3.1 says.
QByteArray Unfold(const QByteArray& ics)
{
    // The argument is const, so a copy is taken; removing every CRLF followed by a space joins
    // each continuation line onto the line before it.
    QByteArray text = ics;
    return text.replace("\r\n ", "");
}

// The description holds a newline, a semicolon, a comma and a backslash so that every escape is
// exercised; two alarms give two VALARM blocks.
CalendarEvent SampleEvent()
{
    CalendarEvent event;
    event.uid = QStringLiteral("20260928-abc@quillmere");
    event.stamp = QDateTime(QDate(2026, 9, 12), QTime(8, 30, 5), Qt::UTC);
    event.date = QDate(2026, 9, 28);
    event.summary = QStringLiteral("期间届满：民事判决上诉期（15日，民事诉讼法第一百七十一条）");
    event.description = QStringLiteral("起算事件日：2026-09-11\n期间届满日：2026-09-28; 顺延, 见说明\\完");
    event.alarmDaysBefore = {3, 7};
    return event;
}
} // namespace

// In "backslash first", the C++ literal is a, backslash, n; the output doubles the backslash and
// leaves n alone, so it is not read back as a line break. CRLF, LF and CR each become one \n.
void TestIcsWriter::escapesText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("plain") << "上诉期"
                           << "上诉期";
    QTest::newRow("comma, semicolon") << "a,b;c"
                                      << "a\\,b\\;c";
    QTest::newRow("backslash first") << "a\\n"
                                     << "a\\\\n";
    QTest::newRow("line breaks") << "a\r\nb\nc\rd"
                                 << "a\\nb\\nc\\nd";
    QTest::newRow("colon stays") << "依据：第85条"
                                 << "依据：第85条";
}

void TestIcsWriter::escapesText()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    QCOMPARE(EscapeIcsText(text), escaped);
}

// U+671F takes 3 UTF-8 octets. "SUMMARY:" (8 octets) plus 80 of them is 248 octets: the first line
// holds 8+22×3=74, each continuation 1+24×3=73, so the last 58 characters go 24, 24, 10. "ab"
// shifts the boundaries, and U+20BB7 takes 4 octets.
void TestIcsWriter::foldsAtOctetsNotCharacters_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("80 Chinese characters") << QString(80, QChar(0x671F));
    QTest::newRow("ASCII then Chinese") << QStringLiteral("ab") + QString(60, QChar(0x5C4A));
    QTest::newRow("four-byte characters") << QString::fromUcs4(U"\U00020BB7").repeated(40);
    QTest::newRow("short") << QStringLiteral("上诉");
}

void TestIcsWriter::foldsAtOctetsNotCharacters()
{
    QFETCH(QString, value);
    const QByteArray line = "SUMMARY:" + value.toUtf8();
    const QByteArray folded = FoldIcsLine(line);
    QVERIFY(folded.endsWith("\r\n"));
    // After the final CRLF is chopped, splitting on LF and dropping each trailing CR gives the
    // physical lines.
    const QList<QByteArray> lines = folded.chopped(2).split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray physical = lines.at(i);
        if (physical.endsWith('\r'))
            physical.chop(1);
        // 75 octets, not counting the line break, is the RFC 5545 limit.
        QVERIFY2(physical.size() <= 75, physical.constData());
        if (i > 0)
            QVERIFY(physical.startsWith(' '));
        // Each physical line is valid UTF-8 on its own: no character was split.
        const QString decoded = QString::fromUtf8(i > 0 ? physical.mid(1) : physical);
        QVERIFY(!decoded.contains(QChar::ReplacementCharacter));
        // Lines are filled: only a character that would not fit moves down.
        if (i + 1 < lines.size())
            QVERIFY(physical.size() > 75 - 4);
    }
    // Unfolding gives back the exact input plus CRLF, so folding neither lost nor added bytes.
    QCOMPARE(Unfold(folded), line + "\r\n");
}

void TestIcsWriter::linesEndWithCrLf()
{
    const QByteArray ics = WriteIcs(SampleEvent());
    QVERIFY(ics.startsWith("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"));
    QVERIFY(ics.endsWith("END:VCALENDAR\r\n"));
    // Equal counts mean that no line ends in a bare LF.
    QCOMPARE(ics.count("\r\n"), ics.count('\n'));
    const QByteArray unfolded = Unfold(ics);
    QVERIFY(unfolded.contains("\r\nDTSTART;VALUE=DATE:20260928\r\n"));
    // The all-day event ends on the day after DTSTART, 20260928 to 20260929.
    QVERIFY(unfolded.contains("\r\nDTEND;VALUE=DATE:20260929\r\n"));
    QVERIFY(unfolded.contains("\r\nDTSTAMP:20260912T083005Z\r\n"));
    QVERIFY(unfolded.contains("\r\nUID:20260928-abc@quillmere\r\n"));
    QCOMPARE(unfolded.count("BEGIN:VALARM"), 2);
    QVERIFY(unfolded.contains("TRIGGER:-P3D"));
    QVERIFY(unfolded.contains("TRIGGER:-P7D"));
}

// An independent parser reads the written file. Newlines in the description are printed as <NL> so
// that each value stays on one output line.
void TestIcsWriter::readBackByPythonIcalendar()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("期间.ics"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    CalendarEvent event = SampleEvent();
    event.summary = QString(80, QChar(0x671F)); // folds at least twice
    out.write(WriteIcs(event));
    out.close();

    static const char* script = R"(
import sys, icalendar
cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
for ev in cal.walk('VEVENT'):
    print(ev.decoded('DTSTART').isoformat())
    print(str(ev.get('SUMMARY')))
    print(str(ev.get('DESCRIPTION')).replace('\n', '<NL>'))
    print(str(ev.get('UID')))
    for alarm in ev.walk('VALARM'):
        print(alarm.get('ACTION'), alarm.decoded('TRIGGER').days)
)";
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script), path});
    QVERIFY(python.waitForFinished(60000));
    // Only a missing icalendar module skips the test; any other failure reaches the exit-code
    // check.
    if (python.exitCode() != 0 && python.readAllStandardError().contains("No module named 'icalendar'"))
        QSKIP("python3-icalendar is not installed");
    QCOMPARE(python.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'));
    // lines.value gives an empty string for a missing line, so short output fails a comparison
    // instead of indexing out of range.
    QCOMPARE(lines.value(0), QStringLiteral("2026-09-28"));
    QCOMPARE(lines.value(1), event.summary);
    QCOMPARE(lines.value(2), QString(event.description).replace(QLatin1Char('\n'), QStringLiteral("<NL>")));
    QCOMPARE(lines.value(3), event.uid);
    QCOMPARE(lines.value(4), QStringLiteral("DISPLAY -3"));
    QCOMPARE(lines.value(5), QStringLiteral("DISPLAY -7"));
}

QTEST_GUILESS_MAIN(TestIcsWriter)
#include "tst_ics_writer.moc"
