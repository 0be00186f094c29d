// The record of the amount-in-words tool: the amount as typed (in 元) and its
// capitals exactly as the field shows them; no working figure, no source, no
// article, and no record beside a refusal.
#include "common/ShowMessage.h"
#include "frame/ToolForm.h"
#include "support/ScreenDriver.h"

#include <QTest>

using namespace driver;

class AmountInWordsRecordsTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the text typed into the amount field and the value the record must keep for
    // it.
    void recordHoldsTheAmountAndItsCapitals_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("amount");
        QTest::newRow("fen") << "1234567.89"
                             << "1234567.89";
        // The grouping commas stay in the record as typed; they are not stripped to 100500000.
        QTest::newRow("grouped, as typed") << "100,500,000"
                                           << "100,500,000";
        // A trailing 元 is taken off the value and kept only in the input's own unit, so the record
        // reads 50000 with unit 元.
        QTest::newRow("unit typed after it") << "50000元"
                                             << "50000";
    }
    void recordHoldsTheAmountAndItsCapitals()
    {
        QFETCH(QString, typed);
        QFETCH(QString, amount);
        const auto screen = OpenScreen("AmountInWordsForm");
        Type(screen.get(), "金额", typed);
        Click(screen.get(), "计算按钮");
        // The record is reached through ToolForm, so the opened screen must be one; it reflects
        // the latest press of the compute button.
        const calc::Record& record = static_cast<ToolForm*>(screen.get())->calculationRecord();
        QCOMPARE(record.title, QString("金额大写"));
        QCOMPARE(record.screenCaption, QString("金额大写"));
        QCOMPARE(record.inputs.size(), 1);
        QCOMPARE(record.inputs.first().label, QString("金额"));
        QCOMPARE(record.inputs.first().value, amount);
        QCOMPARE(record.inputs.first().unit, QString("元"));
        QCOMPARE(record.results.size(), 1);
        QCOMPARE(record.results.first().label, QString("大写金额"));
        // The result must be exactly the text the capitals field shows, not a copy formatted apart
        // from the screen.
        QCOMPARE(record.results.first().value, Text(screen.get(), "大写金额"));
        QVERIFY(!record.results.first().value.isEmpty());
        // A single amount has no total, no source and no cited article.
        QVERIFY(!record.total);
        QVERIFY(record.sources.isEmpty());
        QVERIFY(record.articles.isEmpty());
    }

    // The first compute makes a non-empty record, so the final empty check proves the refusal
    // cleared it rather than that none was ever made.
    void aRefusalLeavesNoRecord()
    {
        MessageCapture messages;
        const auto screen = OpenScreen("AmountInWordsForm");
        Type(screen.get(), "金额", "50000");
        Click(screen.get(), "计算按钮");
        QVERIFY(!static_cast<ToolForm*>(screen.get())->calculationRecord().empty());
        Type(screen.get(), "金额", "-100");
        Click(screen.get(), "计算按钮");
        // The refusal is told through a message.
        QVERIFY(!messages.last().isEmpty());
        QVERIFY(static_cast<ToolForm*>(screen.get())->calculationRecord().empty());
    }
};

QTEST_MAIN(AmountInWordsRecordsTest)
#include "tst_amount_in_words_records.moc"
