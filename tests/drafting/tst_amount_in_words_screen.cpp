// The amount-in-words tool: type an amount, press "计算" (or Enter), read the
// capitals, copy them; refusals leave no capitals of an earlier amount.
#include "support/ScreenDriver.h"
#include "common/ShowMessage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

using namespace driver;

class AmountInWordsScreenTest : public QObject {
    Q_OBJECT
private slots:
    void capitalsOfTheAmount_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("words");
        // Both 角 and 分 are spelled, and no 整 follows because the fen place is filled.
        QTest::newRow("fen") << "1234567.89"
                             << "壹佰贰拾叁万肆仟伍佰陆拾柒元捌角玖分";
        // A leading ten is written 壹拾, not 拾; a whole amount ends in 整.
        QTest::newRow("lead 壹拾") << "100000"
                                   << "壹拾万元整";
        // The gap between 亿 and 伍拾万 is written as one 零.
        QTest::newRow("grouped") << "100,500,000"
                                 << "壹亿零伍拾万元整";
        // A zero yuan part is still written 零元, and no 整 is added because a jiao is present.
        QTest::newRow("jiao only") << "0.5"
                                   << "零元伍角";
    }
    void capitalsOfTheAmount()
    {
        QFETCH(QString, amount);
        QFETCH(QString, words);
        const auto screen = OpenScreen("AmountInWordsForm");
        QVERIFY(screen);
        QCOMPARE(screen->windowTitle(), QString("金额大写"));
        Type(screen.get(), "金额", amount);
        // Enter in the amount field computes just as the button does.
        QTest::keyClick(Child<QLineEdit>(screen.get(), "金额"), Qt::Key_Return);
        QCOMPARE(Text(screen.get(), "大写金额"), words);
        // The capitals can only be read or copied, never edited.
        QVERIFY(Child<QLineEdit>(screen.get(), "大写金额")->isReadOnly());
    }

    void copyPutsTheCapitalsOfTheAmountShownOnTheClipboard()
    {
        const auto screen = OpenScreen("AmountInWordsForm");
        QCOMPARE(Child<QPushButton>(screen.get(), "复制按钮")->text(), QString("复制"));
        Type(screen.get(), "金额", "50000");
        // Copy computes by itself; no press of the compute button comes first.
        Click(screen.get(), "复制按钮");
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("伍万元整"));
        // Typed over without computing: the copy follows the amount shown.
        Type(screen.get(), "金额", "1001");
        Click(screen.get(), "复制按钮");
        // 1001 has an empty tens and hundreds place bridged by one 零; the copy also refreshes the
        // field.
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("壹仟零壹元整"));
        QCOMPARE(Text(screen.get(), "大写金额"), QString("壹仟零壹元整"));
    }

    void refusalsSayWhy_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("saying");
        QTest::newRow("negative") << "-100"
                                  << "负数";
        // 1000000000000 is refused with a message that says it is too large.
        QTest::newRow("over range") << "1000000000000"
                                    << "超过";
        // Commas grouped in fours are refused as not an amount.
        QTest::newRow("not an amount") << "1,0000"
                                       << "不是金额";
    }
    void refusalsSayWhy()
    {
        QFETCH(QString, amount);
        QFETCH(QString, saying);
        MessageCapture messages;
        const auto screen = OpenScreen("AmountInWordsForm");
        // A computed 伍万元整 and a preset clipboard let the checks below show that the refusal clears
        // the earlier capitals and leaves the clipboard untouched.
        Type(screen.get(), "金额", "50000");
        Click(screen.get(), "计算按钮");
        QGuiApplication::clipboard()->setText("before");
        Type(screen.get(), "金额", amount);
        Click(screen.get(), "复制按钮");
        QVERIFY2(messages.last().contains(saying), qPrintable(messages.last()));
        QCOMPARE(Text(screen.get(), "大写金额"), QString());
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
    }

    void printShowsAmountAndWords()
    {
        const auto screen = OpenScreen("AmountInWordsForm");
        Type(screen.get(), "金额", "100.05");
        Click(screen.get(), "计算按钮");
        // The print lists each field as label:value, separated by CRLF.
        QCOMPARE(PrintText(screen.get()), QString("金额:100.05\r\n大写金额:壹佰元零伍分"));
    }
};

QTEST_MAIN(AmountInWordsScreenTest)
#include "tst_amount_in_words_screen.moc"
