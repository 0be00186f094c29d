// Amounts in yuan read exactly into fen and written back.
#include "common/MoneyText.h"

#include <QTest>

// ReadYuan gives a YuanReading holding either an exact count of fen or a problem text. Amounts are
// compared as whole fen, so no floating-point error can enter.
class MoneyTextTest : public QObject {
    Q_OBJECT
private slots:
    void reads_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("fen");
        QTest::newRow("whole") << "1000000" << qint64(100000000);
        QTest::newRow("grouped") << "1,000,000" << qint64(100000000);
        QTest::newRow("one decimal") << "0.5" << qint64(50);
        QTest::newRow("two decimals") << "123456.78" << qint64(12345678);
        // A point with no decimals after it still reads as a whole amount: "12." is 1200 fen.
        QTest::newRow("trailing point") << "12." << qint64(1200);
        // Outer blanks, ￥, 元 and grouping commas are dropped: 1234.5 yuan is 123450 fen.
        QTest::newRow("blanks, sign and unit") << " ￥1,234.5元 " << qint64(123450);
        QTest::newRow("full-width") << "１，０００．５" << qint64(100050);
        QTest::newRow("negative") << "-0.05" << qint64(-5);
        // kMaxMoneyFen is 10,000,000,000,000 yuan, which is 10^15 fen. One fen more is refused.
        QTest::newRow("largest") << "10000000000000" << qint64(kMaxMoneyFen);
    }
    void reads()
    {
        QFETCH(QString, text);
        QFETCH(qint64, fen);
        const YuanReading reading = ReadYuan(text);
        // `fen` is tested for holding a value before it is read. On failure the problem text is
        // printed.
        QVERIFY2(reading.fen, qPrintable(reading.problem));
        QCOMPARE(*reading.fen, fen);
    }

    // A text read only in part would give a wrong amount: it is no amount.
    void refuses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("blank") << "  ";
        // Commas must group digits in threes, and a comma cannot end the text.
        QTest::newRow("commas in fours") << "1,0000";
        QTest::newRow("comma at the end") << "1000,";
        QTest::newRow("ten-thousand unit") << "100万";
        QTest::newRow("exponent") << "1e6";
        QTest::newRow("three decimals") << "12.345";
        QTest::newRow("two points") << "1.2.3";
        QTest::newRow("point only") << ".";
        QTest::newRow("words") << "贰万元整";
        QTest::newRow("too large") << "10000000000000.01";
    }
    void refuses()
    {
        QFETCH(QString, text);
        const YuanReading reading = ReadYuan(text);
        QVERIFY(!reading.fen);
        QVERIFY(!reading.problem.isEmpty());
    }

    void writes()
    {
        // FenText writes whole yuan without decimals and otherwise always two decimals: 8750 gives
        // "87.50". The sign is kept: -505 gives "-5.05".
        QCOMPARE(FenText(1380000), QString("13800"));
        QCOMPARE(FenText(8750), QString("87.50"));
        QCOMPARE(FenText(5), QString("0.05"));
        QCOMPARE(FenText(-505), QString("-5.05"));
        QCOMPARE(FenText(0), QString("0"));
    }

    void dividesHalfUp()
    {
        // DivideFenRounded rounds halves away from zero. 17500 / 3 is 5833.33, which gives 5833. 5
        // / 2 is 2.5, which gives 3, and −2.5 gives −3.
        QCOMPARE(DivideFenRounded(17500, 3), qint64(5833));
        QCOMPARE(DivideFenRounded(5, 2), qint64(3));
        QCOMPARE(DivideFenRounded(-5, 2), qint64(-3));
        QCOMPARE(DivideFenRounded(1380000, 3), qint64(460000));
    }
};

QTEST_APPLESS_MAIN(MoneyTextTest)
#include "tst_money_text.moc"
