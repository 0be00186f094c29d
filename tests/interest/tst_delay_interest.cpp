// Delayed-performance interest (法释〔2014〕8号): 1.75‱ a day on the unpaid
// money debt, payments reducing the debt, suspensions left out, nothing
// before 2014-08-01, and the ordinary interest the judgment orders.
#include "common/CalculationStopped.h"
#include "interest/DelayInterest.h"

#include <QTest>

// Lets a DelayRequest travel through a QTest data column, so each row of doubledPart_data can
// carry a whole request.
Q_DECLARE_METATYPE(DelayRequest)

namespace {
// Reads an ISO date such as "2026-01-01". Text that is not ISO gives an invalid QDate, not an
// error.
QDate Day(const char* text)
{
    return QDate::fromString(QString::fromLatin1(text), Qt::ISODate);
}

// Builds a request with only the unpaid debt, the due day and the end day set. The debt is in fen,
// so 100000000 prints as "1000000.00". Payments, suspensions and ordinary interest keep their
// defaults, which doubledPart_data and ordinaryInterestOfTheJudgment add to.
DelayRequest Judgment(Fen debt, const char* due, const char* end)
{
    DelayRequest request;
    request.debt = debt;
    request.due = Day(due);
    request.end = Day(end);
    return request;
}

// Flattens each segment to "first|last|days|principal|rate|interest", so one string comparison
// checks every column and a failure shows the whole row.
QStringList Rows(const QList<InterestSegment>& segments)
{
    QStringList rows;
    for (const InterestSegment& s : segments)
        rows << QStringList{DateText(s.first),    DateText(s.last),   QString::number(s.days),
                            FenText(s.principal), SegmentRateText(s), FenText(s.interest)}
                    .join(QLatin1Char('|'));
    return rows;
}
} // namespace

class DelayInterestTest : public QObject {
    Q_OBJECT
private slots:
    void doubledPart_data()
    {
        QTest::addColumn<DelayRequest>("request");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<qint64>("days");
        QTest::addColumn<QString>("doubled");

        // The count starts the day after the due day (2026-01-02) and includes the end day, which
        // gives 100 days. 1000000.00 × 0.0175% × 100 = 17500.00.
        QTest::newRow("100 days on a million")
            << Judgment(100000000, "2026-01-01", "2026-04-11")
            << QStringList{"2026-01-02|2026-04-11|100|1000000.00|日0.0175|17500.00"} << qint64(100) << "17500.00";
        // The 400,000 paid bears interest to its payment day (art. 3), the
        // debt is 600,000 from the day after.
        QTest::newRow("a payment reduces the base")
            <<
            [] {
                DelayRequest r = Judgment(100000000, "2026-01-01", "2026-04-11");
                r.payments << Repayment{Day("2026-02-10"), 40000000};
                return r;
            }()
            << QStringList{"2026-01-02|2026-02-10|40|1000000.00|日0.0175|7000.00",
                           "2026-02-11|2026-04-11|60|600000.00|日0.0175|6300.00"}
            << qint64(100) << "13300.00";
        // The due day is 2014-05-01, but the first row starts on 2014-08-01. Counting 2014-08-01
        // to 2014-09-01 inclusive gives 32 days, and 1000000.00 × 0.000175 × 32 = 5600.00.
        QTest::newRow("nothing before 2014-08-01")
            << Judgment(100000000, "2014-05-01", "2014-09-01")
            << QStringList{"2014-08-01|2014-09-01|32|1000000.00|日0.0175|5600.00"} << qint64(32) << "5600.00";
        // The suspension from 2026-02-01 to 2026-02-10 splits the count in two: 30 days at 5250.00
        // and 60 days at 10500.00. Days total 90, not 100.
        QTest::newRow("a suspension is left out")
            <<
            [] {
                DelayRequest r = Judgment(100000000, "2026-01-01", "2026-04-11");
                r.excluded << DatePeriod{Day("2026-02-01"), Day("2026-02-10")};
                return r;
            }()
            << QStringList{"2026-01-02|2026-01-31|30|1000000.00|日0.0175|5250.00",
                           "2026-02-11|2026-04-11|60|1000000.00|日0.0175|10500.00"}
            << qint64(90) << "15750.00";
        // Paying the whole debt on 2026-01-11 ends the count that day. This leaves one 10-day
        // segment of 1750.00 and no later segment with a zero principal.
        QTest::newRow("paid in full stops the count") <<
            [] {
                DelayRequest r = Judgment(100000000, "2026-01-01", "2026-04-11");
                r.payments << Repayment{Day("2026-01-11"), 100000000};
                return r;
            }() << QStringList{"2026-01-02|2026-01-11|10|1000000.00|日0.0175|1750.00"}
                                                      << qint64(10) << "1750.00";
    }
    void doubledPart()
    {
        QFETCH(DelayRequest, request);
        QFETCH(QStringList, rows);
        QFETCH(qint64, days);
        QFETCH(QString, doubled);
        // The doubled rows are checked alone. The last check holds for every row: with no ordinary
        // interest requested, total equals doubled plus a zero ordinary part.
        const DelayResult result = ComputeDelayInterest(request, BuiltInRateData());
        QCOMPARE(Rows(result.doubledSegments), rows);
        QCOMPARE(result.days, days);
        QCOMPARE(FenText(result.doubled), doubled);
        QCOMPARE(result.total, result.doubled + result.ordinary);
    }

    // The case before 2014-08-01 must also say so in its notes, by naming the article and the
    // excluded earlier part, not only by cutting the rows.
    void earlierDelayIsSaidToBeLeftOut()
    {
        const DelayResult result =
            ComputeDelayInterest(Judgment(100000000, "2014-05-01", "2014-09-01"), BuiltInRateData());
        QVERIFY(result.notes.join(QString()).contains(QStringLiteral("第七条")));
        QVERIFY(result.notes.join(QString()).contains(QStringLiteral("未包括此前部分")));
    }

    // The ordinary interest runs over the same 2026-01-02 to 2026-04-11 span as the doubled part,
    // at 1 × the one-year LPR of 3.00%. That gives 1000000.00 × 3% × 100 / 365 = 8219.18, and the
    // total is 17500.00 + 8219.18 = 25719.18.
    void ordinaryInterestOfTheJudgment()
    {
        DelayRequest r = Judgment(100000000, "2026-01-01", "2026-04-11");
        OrdinaryInterest ordinary;
        ordinary.base = 100000000;
        ordinary.rate.mode = RateMode::OneYearLprMultiple;
        r.ordinary = ordinary;
        const DelayResult result = ComputeDelayInterest(r, BuiltInRateData());
        QCOMPARE(Rows(result.ordinarySegments), QStringList{"2026-01-02|2026-04-11|100|1000000.00|3.00|8219.18"});
        QCOMPARE(FenText(result.total), QStringLiteral("25719.18"));
    }

    // Without an ordinary-interest setting the ordinary part is zero, and a note says it is not
    // computed.
    void noOrdinaryInterestWithoutOne()
    {
        const DelayResult result =
            ComputeDelayInterest(Judgment(100000000, "2026-01-01", "2026-04-11"), BuiltInRateData());
        QCOMPARE(result.ordinary, Fen(0));
        QVERIFY(result.notes.join(QString()).contains(QStringLiteral("不予计算")));
    }

    // The end day equals the due day here, so even an end on the due day must stop the computation
    // with CalculationStopped.
    void refusesAnEndBeforeTheDueDay()
    {
        QVERIFY_THROWS_EXCEPTION(CalculationStopped,
                                 ComputeDelayInterest(Judgment(100, "2026-01-01", "2026-01-01"), BuiltInRateData()));
    }
};

QTEST_APPLESS_MAIN(DelayInterestTest)
#include "tst_delay_interest.moc"
