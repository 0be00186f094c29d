// Exact money and rates: parsing what a user types, rounding half up to the
// fen, and the products a segment's interest is made of.
#include "interest/Money.h"

#include <QTest>

class InterestMoneyTest : public QObject {
    Q_OBJECT
private slots:
    void parsesYuanExactly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("fen"); // -1: refused
        // Amounts are in fen, 100 to the yuan, so "1000000" yuan parses to 100000000 fen and
        // surrounding spaces are ignored.
        QTest::newRow("whole") << "1000000" << qint64(100000000);
        QTest::newRow("two decimals") << " 1234.56 " << qint64(123456);
        QTest::newRow("one decimal") << "0.1" << qint64(10);
        QTest::newRow("point only") << ".5" << qint64(50);
        // Zeros past the second decimal change no value and are accepted, while a nonzero third
        // digit, as in the next row, is refused rather than rounded.
        QTest::newRow("trailing zeros beyond fen") << "12.3400" << qint64(1234);
        QTest::newRow("third decimal refused") << "12.345" << qint64(-1);
        QTest::newRow("separators refused") << "1,000" << qint64(-1);
        QTest::newRow("negative refused") << "-5" << qint64(-1);
        QTest::newRow("empty refused") << "" << qint64(-1);
        // A seventeen-digit amount is refused outright rather than parsed.
        QTest::newRow("too many digits") << "12345678901234567" << qint64(-1);
    }
    void parsesYuanExactly()
    {
        QFETCH(QString, text);
        QFETCH(qint64, fen);
        const std::optional<Fen> parsed = ParseYuan(text);
        // A refused text gives an empty optional, which value_or turns into -1 to meet the -1 rows
        // of the table.
        QCOMPARE(parsed.value_or(-1), fen);
    }

    void roundsHalfUpToTheFen_data()
    {
        QTest::addColumn<qint64>("principal");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<qint64>("days");
        QTest::addColumn<int>("basis");
        QTest::addColumn<QString>("interest");
        QTest::newRow("3.65 % over a leap year") << qint64(100000000) << "3.65" << qint64(366) << 365 << "36600.00";
        // 1000000 yuan × 3 % × 100 ÷ 365 = 8219.178…, which rounds to 8219.18.
        QTest::newRow("3 % over 100 days") << qint64(100000000) << "3" << qint64(100) << 365 << "8219.18";
        // 1 fen × 50 % × 365 / 365 = 0.5 fen: up.
        QTest::newRow("exact half goes up") << qint64(1) << "50" << qint64(365) << 365 << "0.01";
        // 1 fen × 49.99 % × 365 ÷ 365 = 0.4999 fen, which rounds down to nothing.
        QTest::newRow("just under half goes down") << qint64(1) << "49.99" << qint64(365) << 365 << "0.00";
        // 1000000 yuan × 3.6 % × 360 ÷ 360 comes out exactly at 36000.00, with no rounding.
        QTest::newRow("360 basis") << qint64(100000000) << "3.6" << qint64(360) << 360 << "36000.00";
        // A trillion yuan over 30 years would overflow 64 bits in the product.
        QTest::newRow("large product") << qint64(100000000000000) << "24" << qint64(10958) << 365 << "7205260273972.60";
    }
    void roundsHalfUpToTheFen()
    {
        QFETCH(qint64, principal);
        QFETCH(QString, percent);
        QFETCH(qint64, days);
        QFETCH(int, basis);
        QFETCH(QString, interest);
        // ParsePercent is dereferenced unchecked, so every percent in the table must be one it
        // accepts.
        QCOMPARE(FenText(InterestFen(principal, *ParsePercent(percent), days, basis)), interest);
    }

    void writesRates()
    {
        QCOMPARE(PercentText(*ParsePercent("3")), QStringLiteral("3.00"));
        QCOMPARE(PercentText(*ParsePercent("4.35")), QStringLiteral("4.35"));
        // As these rows bear out, the factor is in ten-thousandths: 40000 is four times 3.85 % =
        // 15.40 %, and 15000 is 1.5 times 4.35 % = 6.525 %.
        QCOMPARE(PercentText(MultiplyRate(*ParsePercent("3.85"), 40'000)), QStringLiteral("15.40"));
        QCOMPARE(ShortPercentText(MultiplyRate(*ParsePercent("3.85"), 40'000)), QStringLiteral("15.4"));
        // PercentText writes at least two decimals but keeps a third when the product has one,
        // while ShortPercentText above drops the trailing zero of 15.40.
        QCOMPARE(PercentText(MultiplyRate(*ParsePercent("4.35"), 15'000)), QStringLiteral("6.525"));
        QCOMPARE(FenText(5), QStringLiteral("0.05"));
    }
};

// QTEST_APPLESS_MAIN creates no application object, and none is needed because these slots touch
// no widgets.
QTEST_APPLESS_MAIN(InterestMoneyTest)
#include "tst_interest_money.moc"
