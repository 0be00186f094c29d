// The acceptance, enforcement and preservation fee screens as a lawyer uses
// them: type the amount in dispute, press "计算", read the fee and its half.
#include "support/ScreenDriver.h"

#include <QTest>
#include <memory>

using namespace driver;

namespace {
// Maps a screen class name to the label of its fee field. Any name other than the first two gets
// the preservation label, and the half field's name is always this label plus "减半".
QString FeeOf(const QString& className)
{
    if (className == QLatin1String("AcceptanceFeeForm"))
        return QStringLiteral("受理费");
    if (className == QLatin1String("EnforcementFeeForm"))
        return QStringLiteral("执行费");
    return QStringLiteral("保全费");
}

// Shared data function giving one row per fee screen; halfFollowsTheFeeFieldAsShown_data uses it.
void AddScreens()
{
    QTest::addColumn<QString>("screen");
    for (const char* name : {"AcceptanceFeeForm", "EnforcementFeeForm", "PreservationFeeForm"})
        QTest::newRow(name) << QString::fromLatin1(name);
}
} // namespace

class CourtFeeScreensTest : public QObject {
    Q_OBJECT
private slots:
    // Expected fee and half are compared as displayed text. Trailing zeros are therefore dropped
    // (87.5, not 87.50) and digits below the fen are kept (50.00025).
    void feeAndHalfOfAnAmount_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("fee");
        QTest::addColumn<QString>("half");
        const QString acceptance = QStringLiteral("AcceptanceFeeForm");
        // 10000 is the top of the fixed-fee bracket, so the fee is the flat 50.
        QTest::newRow("acceptance fixed fee up to 10000") << acceptance << "10000"
                                                          << "50"
                                                          << "25";
        // One fen over: 0.01 at 2.5% adds 0.00025 to the 50.
        QTest::newRow("acceptance just above 10000") << acceptance << "10000.01"
                                                     << "50.00025"
                                                     << "25.000125";
        // 15000 gives 50 plus 2.5% of the 5000 above 10000, which is 175.
        QTest::newRow("acceptance 15000") << acceptance << "15000"
                                          << "175"
                                          << "87.5";
        QTest::newRow("acceptance 100000") << acceptance << "100000"
                                           << "2300"
                                           << "1150";
        QTest::newRow("acceptance 123456") << acceptance << "123456"
                                           << "2769.12"
                                           << "1384.56";
        QTest::newRow("acceptance 20 million") << acceptance << "20000000"
                                               << "141800"
                                               << "70900";
        QTest::newRow("acceptance 100 million") << acceptance << "100000000"
                                                << "541800"
                                                << "270900";
        // On this screen the comma ends the number, so "1,000" is read as 1 and falls in the fixed
        // 50 bracket; the court-costs screen reads "1,000,000" whole.
        QTest::newRow("acceptance reads 1,000 as 1") << acceptance << "1,000"
                                                     << "50"
                                                     << "25";
        // The trailing unit is dropped, and 800 falls in the fixed bracket.
        QTest::newRow("acceptance amount with a unit") << acceptance << "800元"
                                                       << "50"
                                                       << "25";
        // Leading and inner blanks are ignored, so " 15 000" is read as 15000.
        QTest::newRow("acceptance amount with blanks inside") << acceptance << " 15 000"
                                                              << "175"
                                                              << "87.5";
        const QString enforcement = QStringLiteral("EnforcementFeeForm");
        // Enforcement's fixed 50 covers every amount up to and including 10000.
        QTest::newRow("enforcement below 10000") << enforcement << "9999.99"
                                                 << "50"
                                                 << "25";
        QTest::newRow("enforcement 10000") << enforcement << "10000"
                                           << "50"
                                           << "25";
        // The one yuan above 10000 adds 0.015, the 1.5% second-bracket rate.
        QTest::newRow("enforcement 10001") << enforcement << "10001"
                                           << "50.015"
                                           << "25.0075";
        QTest::newRow("enforcement 500000") << enforcement << "500000"
                                            << "7400"
                                            << "3700";
        QTest::newRow("enforcement 5 million") << enforcement << "5000000"
                                               << "52400"
                                               << "26200";
        QTest::newRow("enforcement 7.5 million") << enforcement << "7500000"
                                                 << "64900"
                                                 << "32450";
        QTest::newRow("enforcement 10 million") << enforcement << "10000000"
                                                << "77400"
                                                << "38700";
        // One yuan above 10 million adds 0.001 to 77400.
        QTest::newRow("enforcement above 10 million") << enforcement << "10000001"
                                                      << "77400.001"
                                                      << "38700.0005";
        const QString preservation = QStringLiteral("PreservationFeeForm");
        // Preservation's fixed fee is 30 up to 1000; in the next row, the half yuan above 1000
        // adds 0.005.
        QTest::newRow("preservation fixed fee up to 1000") << preservation << "1000"
                                                           << "30"
                                                           << "15";
        QTest::newRow("preservation 1000.5") << preservation << "1000.5"
                                             << "30.005"
                                             << "15.0025";
        QTest::newRow("preservation 100000") << preservation << "100000"
                                             << "1020"
                                             << "510";
        QTest::newRow("preservation 500000") << preservation << "500000"
                                             << "3020"
                                             << "1510";
        // 896000 is where the fee first reaches the 5000 cap. Every larger amount in these rows,
        // up to one billion, stays at 5000.
        QTest::newRow("preservation reaches the 5000 cap") << preservation << "896000"
                                                           << "5000"
                                                           << "2500";
        QTest::newRow("preservation one million capped") << preservation << "1000000"
                                                         << "5000"
                                                         << "2500";
        QTest::newRow("preservation one billion capped") << preservation << "1000000000"
                                                         << "5000"
                                                         << "2500";
    }
    // Each row opens a fresh screen, types only the amount and clicks. The half is read from the
    // label FeeOf gives plus "减半".
    void feeAndHalfOfAnAmount()
    {
        QFETCH(QString, screen);
        QFETCH(QString, amount);
        QFETCH(QString, fee);
        QFETCH(QString, half);
        const auto form = OpenScreen(screen);
        driver::Type(form.get(), QStringLiteral("标的额"), amount);
        Click(form.get(), QStringLiteral("计算按钮"));
        QCOMPARE(Text(form.get(), FeeOf(screen)), fee);
        QCOMPARE(Text(form.get(), FeeOf(screen) + QStringLiteral("减半")), half);
    }

    // No bracket covers an amount of 0 or less: the fee field keeps its text
    // (empty on a fresh screen) and the half is taken from it.
    void noAmountLeavesTheFeeEmpty_data()
    {
        // Crosses each screen with four amounts no bracket covers: empty, zero, negative, and a
        // unit with no digits.
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("amount");
        for (const char* screen : {"AcceptanceFeeForm", "EnforcementFeeForm", "PreservationFeeForm"})
            for (const char* amount : {"", "0", "-5000", "元"})
                QTest::addRow("%s amount '%s'", screen, amount)
                    << QString::fromLatin1(screen) << QString::fromUtf8(amount);
    }
    // On a fresh screen the fee stays empty, and the half taken from that empty fee reads "0".
    void noAmountLeavesTheFeeEmpty()
    {
        QFETCH(QString, screen);
        QFETCH(QString, amount);
        const auto form = OpenScreen(screen);
        driver::Type(form.get(), QStringLiteral("标的额"), amount);
        Click(form.get(), QStringLiteral("计算按钮"));
        QCOMPARE(Text(form.get(), FeeOf(screen)), QString());
        QCOMPARE(Text(form.get(), FeeOf(screen) + QStringLiteral("减半")), QStringLiteral("0"));
    }

    void halfFollowsTheFeeFieldAsShown_data() { AddScreens(); }
    // The half is computed from the fee field's text, not from the amount. An uncomputable amount
    // keeps the earlier fee, and a hand-typed fee is halved as typed.
    void halfFollowsTheFeeFieldAsShown()
    {
        QFETCH(QString, screen);
        const QString fee = FeeOf(screen), half = fee + QStringLiteral("减半");
        const auto form = OpenScreen(screen);
        driver::Type(form.get(), QStringLiteral("标的额"), QStringLiteral("50000"));
        Click(form.get(), QStringLiteral("计算按钮"));
        const QString computed = Text(form.get(), fee), computedHalf = Text(form.get(), half);
        QVERIFY(!computed.isEmpty());

        // An amount of 0 keeps the earlier fee and gives the same half again.
        driver::Type(form.get(), QStringLiteral("标的额"), QStringLiteral("0"));
        // The half field is cleared first, so a matching half proves it was recomputed rather than
        // left over.
        driver::Type(form.get(), half, QString());
        Click(form.get(), QStringLiteral("计算按钮"));
        QCOMPARE(Text(form.get(), fee), computed);
        QCOMPARE(Text(form.get(), half), computedHalf);

        // A fee typed by hand, with an empty amount, is halved as typed.
        driver::Type(form.get(), QStringLiteral("标的额"), QString());
        // "333元" stays in the fee field unchanged, yet its number 333 is halved to 166.5.
        driver::Type(form.get(), fee, QStringLiteral("333元"));
        Click(form.get(), QStringLiteral("计算按钮"));
        QCOMPARE(Text(form.get(), fee), QStringLiteral("333元"));
        QCOMPARE(Text(form.get(), half), QStringLiteral("166.5"));
    }

    // The print is three CRLF-joined "label:value" lines. Without a click, the fee and half lines
    // stay empty and the amount appears exactly as typed, leading blank and unit included.
    void printShowsAmountFeeAndHalf_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("compute");
        QTest::addColumn<QString>("printed");
        QTest::newRow("acceptance computed")
            << "AcceptanceFeeForm"
            << "123456" << true << "标的额:123456\r\n受理费:2769.12\r\n受理费减半:1384.56";
        QTest::newRow("enforcement computed")
            << "EnforcementFeeForm"
            << "7500000" << true << "标的额:7500000\r\n执行费:64900\r\n执行费减半:32450";
        QTest::newRow("preservation computed")
            << "PreservationFeeForm"
            << "1000000" << true << "标的额:1000000\r\n保全费:5000\r\n保全费减半:2500";
        QTest::newRow("acceptance as typed, not computed")
            << "AcceptanceFeeForm"
            << " 800元" << false << "标的额: 800元\r\n受理费:\r\n受理费减半:";
    }
    void printShowsAmountFeeAndHalf()
    {
        QFETCH(QString, screen);
        QFETCH(QString, amount);
        QFETCH(bool, compute);
        QFETCH(QString, printed);
        const auto form = OpenScreen(screen);
        driver::Type(form.get(), QStringLiteral("标的额"), amount);
        if (compute)
            Click(form.get(), QStringLiteral("计算按钮"));
        QCOMPARE(PrintText(form.get()), printed);
        // These screens set nothing on activation: every field keeps its text.
        QCOMPARE(Text(form.get(), QStringLiteral("标的额")), amount);
        // Printed a second time, the text must match the first print exactly.
        QCOMPARE(PrintText(form.get()), printed);
    }
};

QTEST_MAIN(CourtFeeScreensTest)
#include "tst_court_fee_screens.moc"
