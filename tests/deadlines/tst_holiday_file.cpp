// The firm's holiday file: read, merged day by day over the built-in rows,
// bad rows reported by file, line and column, a year saved into the user's file.
#include "deadlines/HolidayFile.h"
#include "support/StandardsFolders.h"

#include <QTest>

using standards::Folder;
using standards::TestFolders;

// Each slot that touches holiday files makes its own TestFolders, so the rows one test writes do
// not reach another test's LoadHolidayTable.
class TestHolidayFile : public QObject {
    Q_OBJECT
private slots:
    void badRowsAreReported_data();
    void badRowsAreReported();
    void missingColumnLeavesTheFileUnused();
    void userRowsWin();
    void newYearIsEntered();
    void savingAYearKeepsTheOtherRows();
    void aDayTakenOutChangesNothing();
};

namespace {
// Parses a YYYY-MM-DD literal; a string that is not a valid ISO date gives an invalid QDate.
QDate D(const char* iso)
{
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}
} // namespace

// Each row is one bad line, placed third in the file that badRowsAreReported builds, along with
// the column and the part of the message it must produce.
void TestHolidayFile::badRowsAreReported_data()
{
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("what");
    QTest::newRow("no such day") << QByteArray("2027-02-30,休息,春节") << "日期"
                                 << "“2027-02-30”不是有效的日期";
    QTest::newRow("empty date") << QByteArray(",休息,春节") << "日期"
                                << "缺少日期";
    QTest::newRow("unknown arrangement") << QByteArray("2027-02-06,放假,春节") << "安排"
                                         << "“放假”不是可填的内容（应为休息、上班之一）";
}

void TestHolidayFile::badRowsAreReported()
{
    QFETCH(QByteArray, row);
    QFETCH(QString, column);
    QFETCH(QString, what);
    const QByteArray bytes =
        "日期,安排,节日,备注\r\n2027-02-05,休息,春节,x\r\n" + row + "\r\n2027-02-07,上班,春节,\r\n";
    const HolidayFileRead read = ReadHolidayFile(bytes, QStringLiteral("/f/法定节假日.csv"), HolidaySource::UserFile);
    // Two days means a bad row is skipped on its own and the rows after it are still read.
    QCOMPARE(read.days.size(), 2);
    QCOMPARE(read.problems.size(), 1);
    const HolidayProblem& problem = read.problems.first();
    QCOMPARE(problem.line, 3);
    QCOMPARE(problem.column, column);
    // contains rather than equality lets the reader word the rest of the message freely; on
    // failure the actual text is printed.
    QVERIFY2(problem.what.contains(what), qPrintable(problem.what));
    // message() must begin with the path, the line and the column, in that order and in that form.
    QVERIFY(problem.message().startsWith(QStringLiteral("/f/法定节假日.csv 第3行，“%1”列：").arg(column)));
}

void TestHolidayFile::missingColumnLeavesTheFileUnused()
{
    // Without the 安排 column no row can be used, so the file gives no days and a single problem
    // naming that column, rather than one problem per row.
    const HolidayFileRead read =
        ReadHolidayFile("日期,节日\n2027-02-05,春节\n", QStringLiteral("x.csv"), HolidaySource::UserFile);
    QVERIFY(read.days.isEmpty());
    QCOMPARE(read.problems.size(), 1);
    QCOMPARE(read.problems.first().column, QStringLiteral("安排"));
}

// On 2026-09-21 the user's work row beats the share folder's rest row, 09-22 keeps the share
// folder's rest, 09-26 is taken from the user file over a built-in row, and 10-01 shows the
// built-in rows are still merged in.
void TestHolidayFile::userRowsWin()
{
    TestFolders folders;
    // The share folder says 2026-09-21 is a rest day, the user's file says it is worked.
    folders.write(Folder::Share, kHolidayFileName, "日期,安排\n2026-09-21,休息\n2026-09-22,休息\n");
    folders.write(Folder::User, kHolidayFileName, "日期,安排,节日\n2026-09-21,上班,\n2026-09-26,上班,中秋节\n");
    const HolidayTable table = LoadHolidayTable();
    QVERIFY(table.problems.isEmpty());
    QVERIFY(table.calendar.isWorkingDay(D("2026-09-21")));
    QVERIFY(table.calendar.isRestDay(D("2026-09-22")));
    QVERIFY(table.calendar.isWorkingDay(D("2026-09-26"))); // the user's row over a built-in one
    QCOMPARE(table.calendar.listed(D("2026-09-26"))->source, HolidaySource::UserFile);
    QVERIFY(table.calendar.isRestDay(D("2026-10-01"))); // built-in rows still there
}

void TestHolidayFile::newYearIsEntered()
{
    TestFolders folders;
    // 2027 must be absent from the built-in rows, or this test could not show that the file added
    // it.
    QVERIFY(!LoadHolidayTable().calendar.hasYear(2027));
    // As Excel saves it on a Chinese system: GB18030, dates with slashes.
    folders.write(Folder::Beside, kHolidayFileName,
                  QStringLiteral("日期,安排,节日\r\n2027/1/1,休息,元旦\r\n2027/2/20,上班,春节\r\n").toLocal8Bit());
    const HolidayTable table = LoadHolidayTable();
    QVERIFY(table.problems.isEmpty());
    QVERIFY(table.calendar.hasYear(2027));
    QVERIFY(table.calendar.isRestDay(D("2027-01-01")));
    QVERIFY(table.calendar.isWorkingDay(D("2027-02-20")));
    // With both years present, the note about missing years is an empty string.
    QCOMPARE(MissingYearsNote(table.calendar, {2026, 2027}), QString());
}

// Saving 2027 rewrites only that year's rows: the 2026 row keeps its 备注 text, the old 2027-01-01
// row loses 旧 because the new entry has an empty note, and 02-06, given first, is written after
// 01-01 in date order.
void TestHolidayFile::savingAYearKeepsTheOtherRows()
{
    TestFolders folders;
    folders.write(Folder::User, kHolidayFileName,
                  "日期,安排,节日,备注\r\n2026-09-21,上班,,我所自记\r\n2027-01-01,休息,元旦,旧\r\n");
    QString error;
    QVERIFY2(SaveUserHolidayYear(2027,
                                 {{D("2027-02-06"), DayArrangement::Rest, QStringLiteral("春节"), {}, {}},
                                  {D("2027-01-01"), DayArrangement::Rest, QStringLiteral("元旦"), {}, {}}},
                                 &error),
             qPrintable(error));
    const QString text = QString::fromUtf8(TestFolders::read(Folder::User, kHolidayFileName));
    QCOMPARE(text, QStringLiteral("日期,安排,节日,备注\r\n2026-09-21,上班,,我所自记\r\n2027-01-01,休息,元旦,\r\n"
                                  "2027-02-06,休息,春节,\r\n"));
    const HolidayTable table = LoadHolidayTable();
    QVERIFY(table.problems.isEmpty());
    QVERIFY(table.calendar.isRestDay(D("2027-02-06")));
    QVERIFY(table.calendar.isWorkingDay(D("2026-09-21")));
}

// Taking a day out of a saved year must remove the user's row, so the day falls back to the
// weekday rule instead of keeping the old entry.
void TestHolidayFile::aDayTakenOutChangesNothing()
{
    TestFolders folders;
    // A slip: Friday 2027-01-08 entered as a rest day, then taken out of the list.
    QVERIFY(SaveUserHolidayYear(2027, {{D("2027-01-01"), DayArrangement::Rest, QStringLiteral("元旦"), {}, {}},
                                       {D("2027-01-08"), DayArrangement::Rest, QString(), {}, {}},
                                       {D("2027-01-09"), DayArrangement::Work, QString(), {}, {}}}));
    // The first save is in force before the second one replaces the year.
    QVERIFY(LoadHolidayTable().calendar.isRestDay(D("2027-01-08")));
    QString error;
    QVERIFY2(
        SaveUserHolidayYear(2027, {{D("2027-01-01"), DayArrangement::Rest, QStringLiteral("元旦"), {}, {}}}, &error),
        qPrintable(error));
    const HolidayCalendar calendar = LoadHolidayTable().calendar;
    // The Work row for 2027-01-09 went out with the second save too, so that day is a weekend rest
    // day again.
    QVERIFY(calendar.isWorkingDay(D("2027-01-08"))); // a Friday again
    QVERIFY(calendar.isRestDay(D("2027-01-09")));    // a Saturday again
    QVERIFY(calendar.isRestDay(D("2027-01-01")));
}

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestHolidayFile)
#include "tst_holiday_file.moc"
