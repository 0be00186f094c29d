// Dates built from year, month and day numbers roll over the way the
// calculators and the contracts' signing period rely on.
#include "common/Clock.h"
#include "common/Dates.h"

#include <QTest>

// MakeDate takes month and day numbers outside their usual range and carries the excess into the
// neighbouring month or year instead of refusing them.
class DatesTest : public QObject {
    Q_OBJECT
private slots:
    void makeDate_data();
    void makeDate();
    void daysBetween();
    void chineseDate();
    void clockCanBeFixed();
};

void DatesTest::makeDate_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QDate>("date");
    QTest::newRow("ordinary") << 2012 << 3 << 25 << QDate(2012, 3, 25);
    QTest::newRow("month 13 is next January") << 2012 << 13 << 1 << QDate(2013, 1, 1);
    QTest::newRow("month 0 is last December") << 2012 << 0 << 15 << QDate(2011, 12, 15);
    // Month 25 of 2010 is 2 × 12 + 1 months on, which is January 2012.
    QTest::newRow("month 25 two years on") << 2010 << 25 << 1 << QDate(2012, 1, 1);
    QTest::newRow("day 31 of a 30-day month") << 2012 << 4 << 31 << QDate(2012, 5, 1);
    QTest::newRow("29 February in a leap year") << 2012 << 2 << 29 << QDate(2012, 2, 29);
    QTest::newRow("29 February otherwise") << 2011 << 2 << 29 << QDate(2011, 3, 1);
    // Day 0 steps back one day into the previous month. That gives 29 February here because 2012
    // is a leap year.
    QTest::newRow("day 0 is the last of the month before") << 2012 << 3 << 0 << QDate(2012, 2, 29);
    // Day 35 of December is 35 − 31 = 4 days into the next January.
    QTest::newRow("ten days past Christmas") << 2012 << 12 << 25 + 10 << QDate(2013, 1, 4);
}

void DatesTest::makeDate()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QDate, date);
    QCOMPARE(MakeDate(year, month, day), date);
}

void DatesTest::daysBetween()
{
    // DaysBetween is signed, second date minus first. 2012 is a leap year, which gives 366.
    QCOMPARE(DaysBetween(QDate(2012, 1, 1), QDate(2013, 1, 1)), 366);
    QCOMPARE(DaysBetween(QDate(2013, 1, 1), QDate(2012, 1, 1)), -366);
    QCOMPARE(DaysBetween(QDate(2012, 3, 25), QDate(2012, 3, 25)), 0);
}

void DatesTest::chineseDate()
{
    // Month and day are zero-padded to two digits.
    QCOMPARE(ChineseDate(QDate(2012, 4, 1)), QStringLiteral("2012年04月01日"));
    QCOMPARE(ChineseDate(QDate(2013, 12, 31)), QStringLiteral("2013年12月31日"));
}

void DatesTest::clockCanBeFixed()
{
    // Clock::setToday fixes what today() and currentYear() return. reset() must follow, or the
    // fixed date would carry into any later use of Clock in this run.
    Clock::setToday(QDate(2012, 12, 25));
    QCOMPARE(Clock::today(), QDate(2012, 12, 25));
    QCOMPARE(Clock::currentYear(), 2012);
    Clock::reset();
    QCOMPARE(Clock::today(), QDate::currentDate());
}

QTEST_APPLESS_MAIN(DatesTest)
#include "tst_dates.moc"
