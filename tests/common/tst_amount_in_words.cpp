// Amounts in financial capitals as banks and courts write them, the amounts
// refused, and the field helper that leaves words as typed.
#include "common/AmountInWords.h"

#include <QTest>

// AmountInWords turns an amount into words and reports a reason when it refuses. Each `_data` slot
// adds named columns and rows, and QtTest then runs the slot of the same name once per row. The
// run slot fetches the columns by name, so the two lists of column names must match.
class AmountInWordsTest : public QObject {
    Q_OBJECT
private slots:
    void capitals_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("words");
        // The amount text is also the row's name, so a failing row is reported by its amount. Two
        // rows with the same amount text would be reported under the same name.
        const auto row = [](const char* amount, const char* words) {
            QTest::newRow(amount) << QString::fromUtf8(amount) << QString::fromUtf8(words);
        };
        row("1234567.89", "壹佰贰拾叁万肆仟伍佰陆拾柒元捌角玖分");
        row("1000000", "壹佰万元整");
        row("100000", "壹拾万元整");
        // A zero in the 角 place between 元 and a non-zero 分 is written as 零 ("100.05" gives
        // 壹佰元零伍分). When the 分 digit is zero, nothing follows the 角 ("0.5" gives 零元伍角).
        row("100.05", "壹佰元零伍分");
        row("0.5", "零元伍角");
        row("1001", "壹仟零壹元整");
        // A run of zeros that crosses the 亿 and 万 groups is written as a single 零. "100500000" is
        // 1亿 plus 0050万, which gives 壹亿零伍拾万元整.
        row("100500000", "壹亿零伍拾万元整");
        // A zero fraction counts as no fraction: "10.00" and "10" both end in 整.
        row("10.00", "壹拾元整");
        row("10", "壹拾元整");
        row("15", "壹拾伍元整");
        row("110000", "壹拾壹万元整");
        row("100010", "壹拾万零壹拾元整");
        row("1000000001", "壹拾亿零壹元整");
        row("0.05", "零元零伍分");
        row("0", "零元整");
        row("0.01", "零元零壹分");
        row("0.55", "零元伍角伍分");
        row("1", "壹元整");
        row("50000", "伍万元整");
        row("20000", "贰万元整");
        row("1010", "壹仟零壹拾元整");
        row("1015", "壹仟零壹拾伍元整");
        row("100100000", "壹亿零壹拾万元整");
        row("100000001", "壹亿零壹元整");
        row("100070000", "壹亿零柒万元整");
        // Zeros at the end of the whole part add no 零 before 元. "107000.53" gives 壹拾万柒仟元, then
        // 伍角叁分.
        row("107000.53", "壹拾万柒仟元伍角叁分");
        row("101500", "壹拾万壹仟伍佰元整");
        row("10001500", "壹仟万壹仟伍佰元整");
        row("10010500", "壹仟零壹万零伍佰元整");
        row("1680.32", "壹仟陆佰捌拾元叁角贰分");
        row("10000.1", "壹万元壹角");
        row("1000000000", "壹拾亿元整");
        row("100000000000", "壹仟亿元整");
        // This is the largest amount these rows accept. Its words are the same as those from
        // kMaxAmountInWordsFen in fenAndTextAgree.
        row("999999999999.99", "玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分");
        // Commas in groups of three, a trailing 元 and a leading ￥ are ignored.
        row("1,234,567.89", "壹佰贰拾叁万肆仟伍佰陆拾柒元捌角玖分");
        row("50000元", "伍万元整");
        row("￥300.5", "叁佰元伍角");
    }
    void capitals()
    {
        QFETCH(QString, amount);
        QFETCH(QString, words);
        const AmountWords result = AmountInWords(amount);
        // On failure, QVERIFY2 prints the refusal reason, so a refused row shows why it was
        // refused.
        QVERIFY2(result.ok(), qPrintable(result.problem));
        QCOMPARE(result.words, words);
    }

    void fenAndTextAgree()
    {
        // The integer overload counts fen: 123456789 fen is 1234567.89 yuan. It gives the same
        // words as the first text row, so the text path and the fen path agree.
        QCOMPARE(AmountInWords(std::int64_t(123456789)).words, QString("壹佰贰拾叁万肆仟伍佰陆拾柒元捌角玖分"));
        // These words match the "999999999999.99" row, so the constant is 99999999999999 fen.
        QCOMPARE(AmountInWords(kMaxAmountInWordsFen).words,
                 QString("玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"));
    }

    // Only a fragment of the problem text is checked, so the wording around it can change without
    // breaking these rows.
    void refused_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("saying");
        QTest::newRow("negative") << "-5"
                                  << "负数";
        QTest::newRow("negative fen") << "-0.01"
                                      << "负数";
        QTest::newRow("one trillion") << "1000000000000"
                                      << "超过";
        // An amount far beyond the limit gets a different reason fragment than one just over it,
        // as in the row above.
        QTest::newRow("far too large") << "99999999999999999"
                                       << "金额过大";
        QTest::newRow("three decimals") << "1.005"
                                        << "两位小数";
        QTest::newRow("not a number") << "abc"
                                      << "不是金额";
        // Commas must group digits in threes. "1,0000" is refused, although the grouped text in
        // capitals is accepted.
        QTest::newRow("misplaced commas") << "1,0000"
                                          << "不是金额";
        QTest::newRow("empty") << ""
                               << "未填写";
    }
    void refused()
    {
        QFETCH(QString, amount);
        QFETCH(QString, saying);
        const AmountWords result = AmountInWords(amount);
        QVERIFY(!result.ok());
        // A refused amount leaves `words` empty, so no words can be shown next to a refusal.
        QVERIFY(result.words.isEmpty());
        QVERIFY2(result.problem.contains(saying), qPrintable(result.problem));
    }

    // CapitalsOrAsTyped writes the words when the field reads as a plain amount and otherwise
    // returns the text exactly as typed.
    void fieldHelper_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain number") << "50000"
                                      << "伍万元整";
        QTest::newRow("number with blanks") << " 50000 "
                                            << "伍万元整";
        QTest::newRow("grouped number") << "1,000,000.50"
                                        << "壹佰万元伍角";
        QTest::newRow("number with yuan") << "20000元"
                                          << "贰万元整";
        // Full-width digits are accepted here: "５００００" gives the same words as "50000".
        QTest::newRow("full-width digits") << "５００００"
                                           << "伍万元整";
        QTest::newRow("already in words") << "人民币贰万元整"
                                          << "人民币贰万元整";
        QTest::newRow("words without prefix") << "贰万元整"
                                              << "贰万元整";
        // Text that does not read as a plain amount comes back unchanged. This includes a sentence
        // holding a digit, and 5万元, whose 万 is not read as a multiplier.
        QTest::newRow("a sentence") << "按标的额的5%收取"
                                    << "按标的额的5%收取";
        QTest::newRow("ten thousands") << "5万元"
                                       << "5万元";
        // A negative amount is left as typed, where AmountInWords refuses it with a reason.
        QTest::newRow("negative stays") << "-50000"
                                        << "-50000";
        QTest::newRow("empty stays") << ""
                                     << "";
    }
    void fieldHelper()
    {
        QFETCH(QString, field);
        QFETCH(QString, shown);
        QCOMPARE(CapitalsOrAsTyped(field), shown);
    }
};

QTEST_APPLESS_MAIN(AmountInWordsTest)
#include "tst_amount_in_words.moc"
