// How the calculators read and write numbers: every figure a lawyer sees
// passes through these four functions.
#include "common/CalculationStopped.h"
#include "common/Numbers.h"

#include <QLocale>
#include <QTest>
#include <limits>

// ValOf reads the leading number of any text and never refuses bad text. StrictNumber and RoundInt
// refuse what ValOf would read only in part. NumText and SingleText write numbers back as text.
// ReadNumber and ReadingNote explain what ValOf took and left out. Each failure tested here,
// including any from Divide, throws CalculationStopped.
class NumbersTest : public QObject {
    Q_OBJECT
private slots:
    void valOf_data();
    void valOf();
    void valOfOverflowStops();
    void numText_data();
    void numText();
    void numTextRefusesNonFinite_data();
    void numTextRefusesNonFinite();
    void singleText_data();
    void singleText();
    void roundInt_data();
    void roundInt();
    void roundIntOutOfRangeStops_data();
    void roundIntOutOfRangeStops();
    void strictNumber();
    void readNumber_data();
    void readNumber();
    void strictNumberAgreesWithValOf_data();
    void strictNumberAgreesWithValOf();
    void divideByZeroStops();
    void numbersIgnoreTheLocale();
};

void NumbersTest::valOf_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    // Text with no number reads as 0, not as a failure.
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("plain whole number") << "123" << 123.0;
    QTest::newRow("leading blanks") << "   42" << 42.0;
    // Leading blanks, tabs and line feeds are skipped before the number.
    QTest::newRow("leading tab and line feed") << "\t\n7" << 7.0;
    QTest::newRow("negative") << "-12.5" << -12.5;
    QTest::newRow("explicit plus") << "+3" << 3.0;
    // Only the first point counts: "1.2.3" reads as 1.2.
    QTest::newRow("one point only") << "1.2.3" << 1.2;
    QTest::newRow("point first") << ".5" << 0.5;
    QTest::newRow("exponent") << "1.5E3" << 1500.0;
    QTest::newRow("lower-case exponent with sign") << "25e-2" << 0.25;
    // An E with no digits after it is dropped, leaving 12.
    QTest::newRow("exponent without digits") << "12E" << 12.0;
    // Blanks inside the number are skipped: "1 2 3" reads as 123, and "- 5" as −5.
    QTest::newRow("blanks inside the number") << "1 2 3" << 123.0;
    QTest::newRow("blank between sign and digits") << "- 5" << -5.0;
    // A comma ends the number, as does any other character that does not fit, so "1,000" reads as
    // 1.
    QTest::newRow("thousands separator stops") << "1,000" << 1.0;
    QTest::newRow("unit after the amount") << "800元" << 800.0;
    QTest::newRow("stops at first misfit") << "12abc34" << 12.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    // &H introduces hexadecimal, in either case: 1F is 16 + 15 = 31.
    QTest::newRow("hexadecimal") << "&H1F" << 31.0;
    QTest::newRow("hexadecimal lower case") << "&hff" << 255.0;
    // &O introduces octal: 17 is 8 + 7 = 15. The digit 8 is not octal and ends the number, leaving
    // 1.
    QTest::newRow("octal") << "&O17" << 15.0;
    QTest::newRow("octal stops at 8") << "&O18" << 1.0;
    QTest::newRow("ampersand alone") << "&" << 0.0;
    // Only ASCII digits count, so full-width digits read as 0.
    QTest::newRow("full-width digits are not digits") << "１２" << 0.0;
}

void NumbersTest::valOf()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(ValOf(text), value);
}

void NumbersTest::valOfOverflowStops()
{
    // A value beyond the range of double stops the calculation instead of reading as infinity.
    QVERIFY_THROWS_EXCEPTION(CalculationStopped, ValOf("1E999"));
}

void NumbersTest::numText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "0";
    // Negative zero is written without a sign.
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("whole number") << 50.0 << "50";
    QTest::newRow("half") << 0.5 << "0.5";
    QTest::newRow("negative half") << -0.5 << "-0.5";
    QTest::newRow("no trailing zeros") << 2769.12 << "2769.12";
    // 0.1 + 0.2 is 0.30000000000000004 as a double. Rounding to 15 significant digits removes the
    // noise, giving 0.3.
    QTest::newRow("binary noise rounded away") << 0.1 + 0.2 << "0.3";
    // At 15 significant digits this value is 36485.1745510000. The trailing zeros are dropped.
    QTest::newRow("15 significant digits") << 36485.17455100001 << "36485.174551";
    // Fixed form holds up to 15 integer digits. From 1E+15 on, exponent form is used, with an
    // explicit sign.
    QTest::newRow("largest fixed form") << 999999999999999.0 << "999999999999999";
    QTest::newRow("exponent form from 1E+15") << 1e15 << "1E+15";
    QTest::newRow("large with fraction of digits") << 1.5e16 << "1.5E+16";
    QTest::newRow("small") << 0.0001 << "0.0001";
    // Small values switch to exponent form below 0.0001. The exponent has at least two digits, as
    // in 1E-05.
    QTest::newRow("very small") << 0.00001 << "1E-05";
    // The product carries binary noise. Rounding to 15 significant digits leaves exactly 50.00025.
    QTest::newRow("fee with many decimals") << 10000.01 * 0.025 - 200 << "50.00025";
}

void NumbersTest::numText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(NumText(value), text);
}

void NumbersTest::numTextRefusesNonFinite_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity();
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
}

void NumbersTest::numTextRefusesNonFinite()
{
    QFETCH(double, value);
    // Neither writer turns infinity or NaN into text; both throw.
    QVERIFY_THROWS_EXCEPTION(CalculationStopped, NumText(value));
    QVERIFY_THROWS_EXCEPTION(CalculationStopped, SingleText(value));
}

void NumbersTest::singleText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // SingleText writes with 7 significant digits, so 0.1 shows without double-precision noise.
    QTest::newRow("tenth in single precision") << 0.1 << "0.1";
    QTest::newRow("seven digits") << 1234567.0 << "1234567";
    // An eighth integer digit switches to exponent form, rounded to 7 digits: 12345678 gives
    // 1.234568E+07.
    QTest::newRow("eighth digit rounded") << 12345678.0 << "1.234568E+07";
    QTest::newRow("ratio") << 2.0 / 3.0 << "0.6666667";
    QTest::newRow("zero") << 0.0 << "0";
}

void NumbersTest::singleText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(SingleText(value), text);
}

void NumbersTest::roundInt_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");
    // Exact halves round to the even neighbour. 2.5 gives 2, 3.5 gives 4 and −2.5 gives −2.
    QTest::newRow("2.5 to even 2") << 2.5 << 2;
    QTest::newRow("3.5 to even 4") << 3.5 << 4;
    QTest::newRow("-2.5 to even -2") << -2.5 << -2;
    QTest::newRow("2.51 up") << 2.51 << 3;
    // Anything above the half rounds away from zero, however little: 24.504 gives 25.
    QTest::newRow("24.504 up") << 24.504 << 25;
    QTest::newRow("11.304 down") << 11.304 << 11;
    // The accepted range is −32768 to 32767 after rounding. 32767.4 rounds to 32767 and stays
    // inside.
    QTest::newRow("upper bound") << 32767.0 << 32767;
    QTest::newRow("lower bound") << -32768.0 << -32768;
    QTest::newRow("32767.4 stays inside") << 32767.4 << 32767;
}

void NumbersTest::roundInt()
{
    QFETCH(double, value);
    QFETCH(int, rounded);
    QCOMPARE(int(RoundInt(value)), rounded);
}

void NumbersTest::roundIntOutOfRangeStops_data()
{
    QTest::addColumn<double>("value");
    // 32767.5 rounds to even 32768, which is out of range. −32768.51 rounds to −32769, also out of
    // range.
    QTest::newRow("just above") << 32767.5;
    QTest::newRow("just below") << -32768.51;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
}

void NumbersTest::roundIntOutOfRangeStops()
{
    QFETCH(double, value);
    // The second argument names the value, and the stop message contains that name.
    QVERIFY_THROWS_EXCEPTION(CalculationStopped, RoundInt(value, "月工资"));
    // The call is repeated so the exception can be caught and its reason inspected.
    try {
        RoundInt(value, "月工资");
    } catch (const CalculationStopped& stop) {
        QVERIFY2(stop.reason().contains("月工资"), qPrintable(stop.reason()));
    }
}

void NumbersTest::strictNumber()
{
    // StrictNumber trims outer blanks. The text overload of RoundInt reads strictly and then
    // rounds: " 7.5 " gives 7.5, which rounds to even 8.
    QCOMPARE(StrictNumber("  3500 "), 3500.0);
    QCOMPARE(StrictNumber("-1.25"), -1.25);
    QCOMPARE(int(RoundInt(QStringLiteral(" 7.5 "))), 8);
    QVERIFY_THROWS_EXCEPTION(CalculationStopped, StrictNumber(""));
    // Text ValOf would read in part, such as a trailing unit or a grouping comma, is refused here.
    // So are the words inf and nan.
    QVERIFY_THROWS_EXCEPTION(CalculationStopped, StrictNumber("800元"));
    QVERIFY_THROWS_EXCEPTION(CalculationStopped, StrictNumber("3,500"));
    QVERIFY_THROWS_EXCEPTION(CalculationStopped, StrictNumber("inf"));
    QVERIFY_THROWS_EXCEPTION(CalculationStopped, StrictNumber("nan"));
    QVERIFY_THROWS_EXCEPTION(CalculationStopped, RoundInt(QStringLiteral("abc")));
}

// What ValOf took and what it left out, and the note the user reads.
void NumbersTest::readNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QString>("note");
    // The kinds are stored as int because the data column holds int.
    const int complete = NumberReading::Complete, partial = NumberReading::Partial, unit = NumberReading::TrailingUnit,
              fullWidth = NumberReading::FullWidth;
    // Empty or blank text is Complete with an empty note: nothing was left out.
    QTest::newRow("empty") << "" << 0.0 << complete << ""
                           << "";
    QTest::newRow("blanks only") << "   " << 0.0 << complete << ""
                                 << "";
    QTest::newRow("blanks around") << " 12.5\t" << 12.5 << complete << "12.5"
                                   << "";
    // Blanks inside the number stay in `taken`, which shows the text as read.
    QTest::newRow("blanks inside") << "- 5" << -5.0 << complete << "- 5"
                                   << "";
    // The ideographic space after the digits counts as a trailing blank, not as a leftover.
    QTest::newRow("ideographic blank after") << "100\u3000" << 100.0 << complete << "100"
                                             << "";
    QTest::newRow("exponent") << "1.5E3" << 1500.0 << complete << "1.5E3"
                              << "";
    QTest::newRow("hexadecimal") << "&H1F" << 31.0 << complete << "&H1F"
                                 << "";
    // A partial reading's note quotes both the part read and the rest that was ignored.
    QTest::newRow("thousands separators") << "1,000,000" << 1.0 << partial << "1"
                                          << "只读取了“1”，其余字符“,000,000”未计入";
    QTest::newRow("exponent without digits") << "12E" << 12.0 << partial << "12"
                                             << "只读取了“12”，其余字符“E”未计入";
    QTest::newRow("second point") << "1.2.3" << 1.2 << partial << "1.2"
                                  << "只读取了“1.2”，其余字符“.3”未计入";
    // When no digits were read, the note says the value counts as 0.
    QTest::newRow("letters") << "abc" << 0.0 << partial << ""
                             << "没有读到数字，“abc”未计入，按0计算";
    // The Unicode minus sign is not a sign to ValOf, so the text reads as 0.
    QTest::newRow("Unicode minus") << "−5" << 0.0 << partial << ""
                                   << "没有读到数字，“−5”未计入，按0计算";
    // 万 is treated as a leftover, not a unit, so the note warns that it was ignored. For 元 and 年
    // the note instead says the unit need not be typed.
    QTest::newRow("ten thousand is no unit") << "80万" << 80.0 << partial << "80"
                                             << "只读取了“80”，其余字符“万”未计入";
    QTest::newRow("yuan") << "800元" << 800.0 << unit << "800"
                          << "按“800”计算，单位“元”不必输入";
    QTest::newRow("years, blank before") << "5 年" << 5.0 << unit << "5"
                                         << "按“5”计算，单位“年”不必输入";
    // Full-width digits or a full-width minus give the FullWidth kind, whose note asks for
    // half-width input.
    QTest::newRow("full-width digits") << "１２３４５６" << 0.0 << fullWidth << ""
                                       << "全角数字未计入，请切换到半角输入";
    QTest::newRow("full-width minus") << "－５" << 0.0 << fullWidth << ""
                                      << "全角数字未计入，请切换到半角输入";
    // Half-width digits followed by full-width ones give the FullWidth kind. Its note first quotes
    // the part read, then adds the full-width warning.
    QTest::newRow("half then full width") << "12３" << 12.0 << fullWidth << "12"
                                          << "只读取了“12”；全角数字未计入，请切换到半角输入";
}

void NumbersTest::readNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(int, kind);
    QFETCH(QString, taken);
    QFETCH(QString, note);
    const NumberReading reading = ReadNumber(text);
    // ReadNumber's value must always equal ValOf's, so the reading explains exactly what ValOf
    // returned.
    QCOMPARE(reading.value, ValOf(text));
    QCOMPARE(reading.value, value);
    QCOMPARE(int(reading.kind), kind);
    QCOMPARE(reading.taken, taken);
    QCOMPARE(ReadingNote(reading), note);
}

// A strict conversion accepts exactly the texts ValOf reads to their end
// (without blanks inside) and gives ValOf's value; the rest stops with a
// message that says why.
void NumbersTest::strictNumberAgreesWithValOf_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("message");
    QTest::newRow("plain") << "3500" << true << "";
    QTest::newRow("point last") << "5." << true << "";
    QTest::newRow("exponent") << "1e3" << true << "";
    QTest::newRow("hexadecimal") << "&H10" << true << "";
    // The Unicode minus gets the general message. Full-width text gets its own message asking for
    // half-width input.
    QTest::newRow("Unicode minus") << "−5" << false << "“起征点”不是有效的数字";
    QTest::newRow("full-width") << "３５００" << false << "“起征点”含全角字符，不是有效的数字，请切换到半角输入";
    QTest::newRow("thousands separator") << "3,500" << false << "“起征点”不是有效的数字";
    // ValOf skips inner blanks and reads 35003500. StrictNumber refuses inner blanks.
    QTest::newRow("two numbers") << "3500 3500" << false << "“起征点”不是有效的数字";
    // ValOf reads 12E as 12, but the unread E makes StrictNumber refuse it.
    QTest::newRow("exponent without digits") << "12E" << false << "“起征点”不是有效的数字";
    QTest::newRow("sign alone") << "-" << false << "“起征点”不是有效的数字";
}

void NumbersTest::strictNumberAgreesWithValOf()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(QString, message);
    try {
        // When StrictNumber accepts text, its value must equal ValOf's. When it throws, the row
        // must be a refused one with this exact message. The second argument supplies the field
        // name the message quotes.
        QCOMPARE(StrictNumber(text, "起征点"), ValOf(text));
        QVERIFY(accepted);
    } catch (const CalculationStopped& stop) {
        QVERIFY(!accepted);
        QCOMPARE(stop.reason(), message);
    }
}

void NumbersTest::divideByZeroStops()
{
    QCOMPARE(Divide(1, 4), 0.25);
    // A zero divisor throws instead of giving infinity. The third argument names the divisor.
    QVERIFY_THROWS_EXCEPTION(CalculationStopped, Divide(1, 0, "兄弟姐妹人数"));
}

// A lawyer's machine may be set to a locale with a decimal comma; the
// calculators still read and write "." as the decimal point.
void NumbersTest::numbersIgnoreTheLocale()
{
    // A German default locale uses a decimal comma, yet reading and writing still use the point.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(ValOf("1.5"), 1.5);
    // The comma still ends the number under this locale, so "1,5" reads as 1.
    QCOMPARE(ValOf("1,5"), 1.0);
    QCOMPARE(NumText(2769.12), QStringLiteral("2769.12"));
    QCOMPARE(SingleText(0.5), QStringLiteral("0.5"));
    QCOMPARE(StrictNumber("3500.5"), 3500.5);
    // The C locale is restored so the German default does not reach later slots.
    QLocale::setDefault(QLocale::c());
}

QTEST_APPLESS_MAIN(NumbersTest)
#include "tst_numbers.moc"
