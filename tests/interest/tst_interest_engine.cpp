// The segment engine on the built-in rates: the cases a lawyer checks a
// calculator with, each segment's days, rate, interest and where the rate
// comes from; repayments, the private-lending cap and the data's end.
#include "common/CalculationStopped.h"
#include "interest/InterestEngine.h"

#include <QTest>

// Lets an InterestRequest be a QTest data column for segments_data and stops_data.
Q_DECLARE_METATYPE(InterestRequest)

namespace {
// Dereferences the parse result directly, so every literal passed here is expected to parse.
Rate Percent(const char* text)
{
    return *ParsePercent(QString::fromLatin1(text));
}

// ISO date text to QDate. Text that is not ISO gives an invalid date.
QDate Day(const char* text)
{
    return QDate::fromString(QString::fromLatin1(text), Qt::ISODate);
}

// The principal is in fen: 100000000 is 1000000.00 and 10000000 is 100000.00. Only the principal,
// the start, the end and the rate mode are set. Each row changes the remaining fields it needs.
InterestRequest Loan(Fen principal, const char* start, const char* end, RateMode mode)
{
    InterestRequest request;
    request.principal = principal;
    request.start = Day(start);
    request.end = Day(end);
    request.rate.mode = mode;
    return request;
}

// "first|last|days|principal|rate|interest" for each segment.
QStringList Rows(const InterestResult& result)
{
    QStringList rows;
    for (const InterestSegment& s : result.segments)
        rows << QStringList{DateText(s.first),    DateText(s.last),   QString::number(s.days),
                            FenText(s.principal), SegmentRateText(s), FenText(s.interest)}
                    .join(QLatin1Char('|'));
    return rows;
}

// Returns the reason of the CalculationStopped that ComputeInterest throws, or an empty string if
// it finishes. With an empty string, every word check in stops() fails, so a request that should
// stop but computes is caught.
QString StopReason(const InterestRequest& request)
{
    try {
        ComputeInterest(request, BuiltInRateData());
    } catch (const CalculationStopped& stop) {
        return stop.reason();
    }
    return QString();
}
} // namespace

class InterestEngineTest : public QObject {
    Q_OBJECT
private slots:
    // The LPR table has 85 fixings from 2019-08-20 to 2026-08-20, one a month. Benchmark entry 2
    // has no over-five-years figure, so rate() gives nothing for it. The last benchmark entry
    // gives 4.35% for six months to one year.
    void builtInRatesReadWithoutProblems()
    {
        const RateData& data = BuiltInRateData();
        QVERIFY(data.problems.isEmpty());
        QCOMPARE(data.lpr.size(), 85);
        QCOMPARE(data.lpr.first().date, Day("2019-08-20"));
        QCOMPARE(data.lpr.last().date, Day("2026-08-20"));
        QCOMPARE(data.lpr.first().check, QStringLiteral("调整日，多方来源一致"));
        QCOMPARE(data.benchmark.size(), 28);
        QVERIFY(!data.benchmark.at(2).rate(LoanBand::OverFiveYears)); // 2006-04-28: not found
        QCOMPARE(*data.benchmark.last().rate(LoanBand::SixMonthsToOneYear), Percent("4.35"));
    }

    void segments_data()
    {
        QTest::addColumn<InterestRequest>("request");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("total");

        // The end day is excluded, so the last row ends 2024-12-31. 2024 has 366 days, and at
        // 3.65% on a 365 basis 1000000.00 × 3.65% × 366 / 365 = 36600.00.
        QTest::newRow("fixed 3.65 % over 2024, 365 basis") <<
            [] {
                InterestRequest r = Loan(100000000, "2024-01-01", "2025-01-01", RateMode::AgreedYearly);
                r.rate.agreedYearly = Percent("3.65");
                return r;
            }() << QStringList{"2024-01-01|2024-12-31|366|1000000.00|3.65|36600.00"}
                                                           << "36600.00";
        QTest::newRow("one-year LPR, 100 days at 3.00")
            << Loan(100000000, "2026-01-01", "2026-04-11", RateMode::OneYearLprMultiple)
            << QStringList{"2026-01-01|2026-04-10|100|1000000.00|3.00|8219.18"} << "8219.18";
        // With countBothEnds the end day 2026-04-11 is included, so 101 days: 1000000.00 × 3% ×
        // 101 / 365 = 8301.37.
        QTest::newRow("one-year LPR counting both ends") <<
            [] {
                InterestRequest r = Loan(100000000, "2026-01-01", "2026-04-11", RateMode::OneYearLprMultiple);
                r.countBothEnds = true;
                return r;
            }() << QStringList{"2026-01-01|2026-04-11|101|1000000.00|3.00|8301.37"}
                                                         << "8301.37";
        // The benchmark 4.35% holds until the first LPR on 2019-08-20. After that, each new fixing
        // starts a segment. For example, the first row is 100000.00 × 4.35% × 80 / 365 = 953.42.
        QTest::newRow("same-period rate across the LPR reform")
            << Loan(10000000, "2019-06-01", "2020-06-01", RateMode::SamePeriodLoanRate)
            << QStringList{"2019-06-01|2019-08-19|80|100000.00|4.35|953.42",
                           "2019-08-20|2019-09-19|31|100000.00|4.25|360.96",
                           "2019-09-20|2019-11-19|61|100000.00|4.20|701.92",
                           "2019-11-20|2020-02-19|92|100000.00|4.15|1046.03",
                           "2020-02-20|2020-04-19|60|100000.00|4.05|665.75",
                           "2020-04-20|2020-05-31|42|100000.00|3.85|443.01"}
            << "4171.09";
        // Up to 2024-06-30, 1820.00 of interest accrues. The 50000.00 paid on 2024-07-01 clears
        // that first, and the other 48180.00 reduces the principal to 51820.00. 51820.00 × 3.65% ×
        // 184 / 365 = 953.49.
        QTest::newRow("repayment pays the accrued interest first")
            <<
            [] {
                InterestRequest r = Loan(10000000, "2024-01-01", "2025-01-01", RateMode::AgreedYearly);
                r.rate.agreedYearly = Percent("3.65");
                r.repayments << Repayment{Day("2024-07-01"), 5000000};
                return r;
            }()
            << QStringList{"2024-01-01|2024-06-30|182|100000.00|3.65|1820.00",
                           "2024-07-01|2024-12-31|184|51820.00|3.65|953.49"}
            << "2773.49";
        // The agreed 24% is cut to four times the 3.85% LPR, which is 15.40%. Over 365 days on
        // 100000.00 that gives 15400.00.
        QTest::newRow("private lending capped at four times the LPR") <<
            [] {
                InterestRequest r = Loan(10000000, "2021-03-01", "2022-03-01", RateMode::AgreedYearly);
                r.rate.agreedYearly = Percent("24");
                r.privateLending = true;
                return r;
            }() << QStringList{"2021-03-01|2022-02-28|365|100000.00|15.40|15400.00"}
                                                                      << "15400.00";
        // FixedAtStart keeps the 4.25% of 2019-08-20 for the whole year, even though later fixings
        // are lower. 100000.00 × 4.25% × 366 / 365 = 4261.64.
        QTest::newRow("LPR fixed at the start") <<
            [] {
                InterestRequest r = Loan(10000000, "2019-08-20", "2020-08-20", RateMode::OneYearLprMultiple);
                r.rate.pick = LprPick::FixedAtStart;
                return r;
            }() << QStringList{"2019-08-20|2020-08-19|366|100000.00|4.25|4261.64"}
                                                << "4261.64";
        // multipleE4 holds the multiple × 10000, so 15000 is 1.5. The over-five-years LPR of 4.20%
        // becomes 6.30%, and from 2024-02-20 the 3.95% becomes 5.925%.
        QTest::newRow("1.5 times the over-five-years LPR")
            <<
            [] {
                InterestRequest r = Loan(10000000, "2024-01-01", "2024-03-01", RateMode::OverFiveLprMultiple);
                r.rate.multipleE4 = 15'000;
                return r;
            }()
            << QStringList{"2024-01-01|2024-02-19|50|100000.00|6.30|863.01",
                           "2024-02-20|2024-02-29|10|100000.00|5.925|162.33"}
            << "1025.34";
        // dailyE4 50000 stands for 5 per ten thousand a day, shown yearly as 0.05% × 360 = 18.00.
        // Interest is 100000.00 × 0.0005 × 100 = 5000.00.
        QTest::newRow("daily rate 万分之5 on a 360 basis") <<
            [] {
                InterestRequest r = Loan(10000000, "2024-01-01", "2024-04-10", RateMode::DailyPerTenThousand);
                r.rate.dailyE4 = 50'000;
                r.rate.basis = DayBasis::Actual360;
                return r;
            }() << QStringList{"2024-01-01|2024-04-09|100|100000.00|18.00|5000.00"}
                                                           << "5000.00";
        // The payment of 100100.00 equals the 100.00 of interest for 10 days plus the whole
        // principal, so nothing is left to bear interest after 2024-01-10.
        QTest::newRow("full repayment ends the interest") <<
            [] {
                InterestRequest r = Loan(10000000, "2024-01-01", "2025-01-01", RateMode::AgreedYearly);
                r.rate.agreedYearly = Percent("3.65");
                r.repayments << Repayment{Day("2024-01-11"), 10010000};
                return r;
            }() << QStringList{"2024-01-01|2024-01-10|10|100000.00|3.65|100.00"}
                                                          << "100.00";
    }
    void segments()
    {
        QFETCH(InterestRequest, request);
        QFETCH(QStringList, rows);
        QFETCH(QString, total);
        // Besides the expected rows, the result's total and day count must equal the sums over its
        // segments. A case inside the data's range must carry no data note.
        const InterestResult result = ComputeInterest(request, BuiltInRateData());
        QCOMPARE(Rows(result), rows);
        QCOMPARE(FenText(result.interest), total);
        Fen sum = 0;
        qint64 days = 0;
        for (const InterestSegment& s : result.segments) {
            sum += s.interest;
            days += s.days;
        }
        QCOMPARE(result.interest, sum);
        QCOMPARE(result.days, days);
        QVERIFY(result.dataNote.isEmpty());
    }

    // These are the totals of the repayment row in segments_data: the 50000.00 repaid splits into
    // 1820.00 of interest and the rest against principal. The total is the remaining 51820.00 plus
    // the unpaid 953.49.
    void repaymentTotals()
    {
        InterestRequest r = Loan(10000000, "2024-01-01", "2025-01-01", RateMode::AgreedYearly);
        r.rate.agreedYearly = Percent("3.65");
        r.repayments << Repayment{Day("2024-07-01"), 5000000};
        const InterestResult result = ComputeInterest(r, BuiltInRateData());
        QCOMPARE(FenText(result.repaid), QStringLiteral("50000.00"));
        QCOMPARE(FenText(result.interestPaid), QStringLiteral("1820.00"));
        QCOMPARE(FenText(result.remainingPrincipal), QStringLiteral("51820.00"));
        QCOMPARE(FenText(result.unpaidInterest), QStringLiteral("953.49"));
        QCOMPARE(FenText(result.total), QStringLiteral("52773.49"));
    }

    // Each segment names the series and the figure it used, plus the date of that figure. Segments
    // 0, 1 and 5 match the same-period rows of segments_data.
    void eachSegmentNamesItsSource()
    {
        const InterestResult result = ComputeInterest(
            Loan(10000000, "2019-06-01", "2020-06-01", RateMode::SamePeriodLoanRate), BuiltInRateData());
        QCOMPARE(result.segments.at(0).basis, QStringLiteral("贷款基准利率六个月至一年 4.35%（2015-10-24调整）"));
        QCOMPARE(result.segments.at(1).basis, QStringLiteral("一年期LPR 4.25%（2019-08-20公布）"));
        QCOMPARE(result.segments.at(5).basis, QStringLiteral("一年期LPR 3.85%（2020-04-20公布）"));
        const InterestResult lpr = ComputeInterest(
            Loan(100000000, "2026-01-01", "2026-04-11", RateMode::OneYearLprMultiple), BuiltInRateData());
        // The rate set on 2025-05-20; the monthly fixings since repeat it.
        QCOMPARE(lpr.segments.at(0).basis, QStringLiteral("一年期LPR 3.00%（2025-05-20公布）"));
    }

    // The start is 2021-06-01, but with contractDate set the cap comes from the fixing in force at
    // the contract (2021-02-20, 3.85% × 4 = 15.4%). A note states the cut.
    void capIsSaidInTheWorking()
    {
        InterestRequest r = Loan(10000000, "2021-06-01", "2022-06-01", RateMode::AgreedYearly);
        r.rate.agreedYearly = Percent("24");
        r.privateLending = true;
        r.contractDate = Day("2021-03-01");
        const InterestResult result = ComputeInterest(r, BuiltInRateData());
        QVERIFY(result.notes.contains(
            QStringLiteral("约定利率24%超过合同成立时一年期贷款市场报价利率四倍15.4%，超过部分不予支持")));
        QCOMPARE(SegmentRateText(result.segments.at(0)), QStringLiteral("15.40"));
        QVERIFY(result.segments.at(0).basis.contains(QStringLiteral("2021-02-20")));
    }

    // An agreed 15.4% equals the cap, so it is kept, and the basis names the agreed rate, not the
    // LPR.
    void belowTheCapIsKept()
    {
        InterestRequest r = Loan(10000000, "2021-03-01", "2022-03-01", RateMode::AgreedYearly);
        r.rate.agreedYearly = Percent("15.4");
        r.privateLending = true;
        const InterestResult result = ComputeInterest(r, BuiltInRateData());
        QCOMPARE(FenText(result.interest), QStringLiteral("15400.00"));
        QVERIFY(result.segments.at(0).basis.startsWith(QStringLiteral("约定年利率")));
    }

    // A contract from 2018, before the LPR, is not capped. The period is split at 2020-08-20 at
    // the same 24%, for example 100000.00 × 24% × 232 / 365 = 15254.79. The notes quote the rule
    // and leave the decision to the court.
    void contractBeforeTheLprFollowsArticle31()
    {
        InterestRequest r = Loan(10000000, "2020-01-01", "2021-01-01", RateMode::AgreedYearly);
        r.rate.agreedYearly = Percent("24");
        r.privateLending = true;
        r.contractDate = Day("2018-05-01");
        const InterestResult result = ComputeInterest(r, BuiltInRateData());
        // Not capped, cut at 2020-08-20, the article quoted.
        QCOMPARE(Rows(result), (QStringList{"2020-01-01|2020-08-19|232|100000.00|24.00|15254.79",
                                            "2020-08-20|2020-12-31|134|100000.00|24.00|8810.96"}));
        QVERIFY(result.notes.join(QString()).contains(QStringLiteral("适用起诉时本规定的利率保护标准计算")));
        QVERIFY(result.notes.join(QString()).contains(QStringLiteral("由法院认定")));
    }

    // The period runs past the last fixing of 2026-08-20. That fixing's 3.00% goes on for all 183
    // days (15041.10), and dataNote asks for the data to be checked.
    void pastTheLastFixingSaysSo()
    {
        const InterestResult result = ComputeInterest(
            Loan(100000000, "2026-06-01", "2026-12-01", RateMode::OneYearLprMultiple), BuiltInRateData());
        QCOMPARE(result.dataNote,
                 QStringLiteral("贷款市场报价利率数据截至2026年8月20日，此后按该期利率计算，请核对并补录"));
        QCOMPARE(FenText(result.interest), QStringLiteral("15041.10")); // 183 days at 3.00
    }

    // Each row lists words that the stop reason must contain: the day in Chinese form, the missing
    // band, or the repayment day outside the period.
    void stops_data()
    {
        QTest::addColumn<InterestRequest>("request");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("blank benchmark figure") << [] {
            InterestRequest r = Loan(10000000, "2006-05-01", "2006-06-01", RateMode::SamePeriodLoanRate);
            r.rate.band = LoanBand::OverFiveYears;
            return r;
        }() << QStringList{"2006年4月28日", "五年以上", "缺少数据"};
        QTest::newRow("LPR before its first fixing")
            << Loan(10000000, "2019-01-01", "2019-12-01", RateMode::OneYearLprMultiple)
            << QStringList{"2019年1月1日", "没有贷款市场报价利率"};
        QTest::newRow("before the benchmark data")
            << Loan(10000000, "2001-01-01", "2002-12-01", RateMode::SamePeriodLoanRate) << QStringList{"2001年1月1日"};
        QTest::newRow("end before start")
            << Loan(10000000, "2024-01-02", "2024-01-01", RateMode::AgreedYearly) << QStringList{"截止日应晚于起息日"};
        QTest::newRow("repayment outside the period") << [] {
            InterestRequest r = Loan(10000000, "2024-01-01", "2024-03-01", RateMode::AgreedYearly);
            r.repayments << Repayment{Day("2024-05-01"), 100};
            return r;
        }() << QStringList{"2024-05-01"};
    }
    void stops()
    {
        QFETCH(InterestRequest, request);
        QFETCH(QStringList, words);
        const QString reason = StopReason(request);
        for (const QString& word : words)
            QVERIFY2(reason.contains(word), qPrintable(reason));
    }
};

QTEST_APPLESS_MAIN(InterestEngineTest)
#include "tst_interest_engine.moc"
