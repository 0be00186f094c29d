// The period printed on an engagement contract within which it must be
// signed: from today to ten calendar days later, across month and year ends.
#include "docgen/SigningPeriod.h"

#include <QTest>

class SigningPeriodTest : public QObject {
    Q_OBJECT
private slots:
    void tenDaysFromToday_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("text");
        // 25 March plus ten days is day 35; taking away March's 31 days gives 4 April, so today
        // counts as day zero and the period holds eleven dates.
        QTest::newRow("within March into April")
            << QDate(2012, 3, 25)
            << QStringLiteral("本协议在2012年03月25日至2012年04月04日之间签订有效（时间手写无效）");
        QTest::newRow("across the year end")
            << QDate(2012, 12, 25)
            << QStringLiteral("本协议在2012年12月25日至2013年01月04日之间签订有效（时间手写无效）");
        QTest::newRow("February of a leap year")
            << QDate(2012, 2, 25)
            << QStringLiteral("本协议在2012年02月25日至2012年03月06日之间签订有效（时间手写无效）");
        // 2011 has a 28-day February, so 25 + 10 − 28 ends on 7 March; the leap year above ends a
        // day earlier, on 6 March.
        QTest::newRow("February of a common year")
            << QDate(2011, 2, 25)
            << QStringLiteral("本协议在2011年02月25日至2011年03月07日之间签订有效（时间手写无效）");
        // Month and day are always printed as two digits, so 1 January shows as 01月01日 and the end
        // as 01月11日.
        QTest::newRow("single-digit month and day keep their zeros")
            << QDate(2012, 1, 1)
            << QStringLiteral("本协议在2012年01月01日至2012年01月11日之间签订有效（时间手写无效）");
    }
    void tenDaysFromToday()
    {
        QFETCH(QDate, today);
        QFETCH(QString, text);
        QCOMPARE(SigningPeriodText(today), text);
    }
};

QTEST_GUILESS_MAIN(SigningPeriodTest)
#include "tst_signing_period.moc"
