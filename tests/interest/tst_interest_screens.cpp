// The two interest screens as a lawyer uses them: type the sum, the dates and
// the rate, fill the tables, press "计算", read the results, the working and
// the print.
#include "common/ShowMessage.h"
#include "interest/InterestCaseInput.h"
#include "support/ScreenDriver.h"
#include "support/StandardsFolders.h"

#include <QCheckBox>
#include <QTableWidget>
#include <QTest>

using namespace driver;

namespace {
// The working's rows as "起始日|截止日|天数|计息本金|年利率|利息".
QStringList DetailRows(QWidget* screen)
{
    // Only the first six columns are read; the seventh, the basis, is read by Basis.
    QStringList rows;
    auto* table = Child<QTableWidget>(screen, QStringLiteral("计算明细"));
    for (int row = 0; table && row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < 6; ++column)
            cells << table->item(row, column)->text();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

QString Basis(QWidget* screen, int row)
{
    auto* table = Child<QTableWidget>(screen, QStringLiteral("计算明细"));
    // Empty when the screen has no table or the row has no basis cell.
    return table && table->item(row, 6) ? table->item(row, 6)->text() : QString();
}

// The data line these LPR rows expect, naming 2026-08-20 as the date the data runs to.
const QString kDataLine = QStringLiteral("贷款市场报价利率数据截至2026年8月20日，此后按该期利率计算，请核对并补录");
} // namespace

class InterestScreensTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void computes_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QStringList>("rows");
        const QString interest = QStringLiteral("InterestForm");
        const QString delay = QStringLiteral("DelayInterestForm");

        // 1000000 × 3.65 % × 366 ÷ 365 = 36600.00, and "数据提示=" requires the data line to stay
        // blank.
        QTest::newRow("fixed 3.65 % over 2024")
            << interest << QStringList{"本金=1000000",        "起息日=2024-01-01", "截止日=2025-01-01",
                                       "利率方式=约定年利率", "年利率=3.65",       "计息天数口径=实际天数/365"}
            << QStringList{"计息天数=366", "利息合计=36600.00", "本息合计=1036600.00", "数据提示="}
            << QStringList{"2024-01-01|2024-12-31|366|1000000.00|3.65|36600.00"};
        // The end day is not counted: 2026-01-01 to 2026-04-10 is 100 days, and 1000000 × 3.00 % ×
        // 100 ÷ 365 = 8219.18.
        QTest::newRow("one-year LPR, 100 days")
            << interest
            << QStringList{"本金=1000000", "起息日=2026-01-01", "截止日=2026-04-11", "利率方式=一年期LPR的倍数"}
            << QStringList{"计息天数=100", "利息合计=8219.18"}
            << QStringList{"2026-01-01|2026-04-10|100|1000000.00|3.00|8219.18"};
        // With both ends counted the row ends on 2026-04-11: 101 days, 1000000 × 3.00 % × 101 ÷
        // 365 = 8301.37.
        QTest::newRow("one-year LPR, both ends counted")
            << interest
            << QStringList{"本金=1000000", "起息日=2026-01-01", "截止日=2026-04-11", "利率方式=一年期LPR的倍数",
                           "算头算尾=1"}
            << QStringList{"计息天数=101", "利息合计=8301.37"}
            << QStringList{"2026-01-01|2026-04-11|101|1000000.00|3.00|8301.37"};
        // The benchmark 4.35 % runs to the day before 2019-08-20, then each fixing applies from
        // its own date until the next.
        QTest::newRow("same-period rate across the reform")
            << interest
            << QStringList{"本金=100000", "起息日=2019-06-01", "截止日=2020-06-01",
                           "利率方式=同期贷款利率（2019年8月20日前为基准利率，此后为一年期LPR）",
                           "借款期限=六个月至一年"}
            << QStringList{"计息天数=366", "利息合计=4171.09"}
            << QStringList{
                   "2019-06-01|2019-08-19|80|100000.00|4.35|953.42", "2019-08-20|2019-09-19|31|100000.00|4.25|360.96",
                   "2019-09-20|2019-11-19|61|100000.00|4.20|701.92", "2019-11-20|2020-02-19|92|100000.00|4.15|1046.03",
                   "2020-02-20|2020-04-19|60|100000.00|4.05|665.75", "2020-04-20|2020-05-31|42|100000.00|3.85|443.01"};
        // The 1820.00 earned over 182 days is paid first from the 50000, the remaining 48180.00
        // reduces principal, and the second row runs on 51820.00.
        QTest::newRow("repayment pays the interest first")
            << interest << QStringList{"本金=100000",         "起息日=2024-01-01", "截止日=2025-01-01",
                                       "利率方式=约定年利率", "年利率=3.65",       "还款记录=2024-07-01/50000"}
            << QStringList{"利息合计=2773.49", "已还款合计=50000.00", "剩余本金=51820.00", "本息合计=52773.49"}
            << QStringList{"2024-01-01|2024-06-30|182|100000.00|3.65|1820.00",
                           "2024-07-01|2024-12-31|184|51820.00|3.65|953.49"};
        // The rate column shows the capped 15.40, not the 24 typed in.
        QTest::newRow("private lending capped")
            << interest
            << QStringList{"本金=100000", "起息日=2021-03-01", "截止日=2022-03-01",    "利率方式=约定年利率",
                           "年利率=24",   "民间借贷=1",        "合同成立日=2021-03-01"}
            << QStringList{"利息合计=15400.00"} << QStringList{"2021-03-01|2022-02-28|365|100000.00|15.40|15400.00"};
        // The 3.00 fixing is used for the whole period, 183 days giving 15041.10, and the data
        // line appears because the end passes the last data.
        QTest::newRow("past the last fixing")
            << interest
            << QStringList{"本金=1000000", "起息日=2026-06-01", "截止日=2026-12-01", "利率方式=一年期LPR的倍数"}
            << QStringList{"利息合计=15041.10", "数据提示=" + kDataLine}
            << QStringList{"2026-06-01|2026-11-30|183|1000000.00|3.00|15041.10"};

        // Delay rows show the daily rate as "日0.0175" and start the day after the due date.
        QTest::newRow("delay: 100 days on a million")
            << delay << QStringList{"金钱债务=1000000", "履行期间届满日=2026-01-01", "计算截止日=2026-04-11"}
            << QStringList{"迟延履行天数=100", "加倍部分债务利息=17500.00", "一般债务利息=0.00",
                           "迟延履行期间的债务利息合计=17500.00"}
            << QStringList{"2026-01-02|2026-04-11|100|1000000.00|日0.0175|17500.00"};
        // The payment day stays in the first row at the full base, 40 days × 175 = 7000.00; from
        // 2026-02-11, 60 days on 600000 give 6300.00.
        QTest::newRow("delay: a payment reduces the base")
            << delay
            << QStringList{"金钱债务=1000000", "履行期间届满日=2026-01-01", "计算截止日=2026-04-11",
                           "还款记录=2026-02-10/400000"}
            << QStringList{"迟延履行天数=100", "加倍部分债务利息=13300.00"}
            << QStringList{"2026-01-02|2026-02-10|40|1000000.00|日0.0175|7000.00",
                           "2026-02-11|2026-04-11|60|600000.00|日0.0175|6300.00"};
        // Days before 2014-08-01 are not counted: 2014-08-01 to 2014-09-01 inclusive is 32 days,
        // 1000000 × 0.0175 % × 32 = 5600.00.
        QTest::newRow("delay: from 2014-08-01 only")
            << delay << QStringList{"金钱债务=1000000", "履行期间届满日=2014-05-01", "计算截止日=2014-09-01"}
            << QStringList{"迟延履行天数=32", "加倍部分债务利息=5600.00"}
            << QStringList{"2014-08-01|2014-09-01|32|1000000.00|日0.0175|5600.00"};
        // The ten suspended days drop out of the doubled part, 30 + 60 = 90 days for 15750.00,
        // while the ordinary interest at one times the LPR runs all 100 days: 8219.18, total
        // 23969.18.
        QTest::newRow("delay: suspension and ordinary interest")
            << delay << QStringList{"金钱债务=1000000",         "履行期间届满日=2026-01-01",
                                    "计算截止日=2026-04-11",    "暂停计息期间=2026-02-01/2026-02-10",
                                    "一般债务利息基数=1000000", "利率方式=一年期LPR的倍数"}
            << QStringList{"迟延履行天数=90", "加倍部分债务利息=15750.00", "一般债务利息=8219.18",
                           "迟延履行期间的债务利息合计=23969.18"}
            << QStringList{"2026-01-02|2026-01-31|30|1000000.00|日0.0175|5250.00",
                           "2026-02-11|2026-04-11|60|1000000.00|日0.0175|10500.00",
                           "2026-01-02|2026-04-11|100|1000000.00|3.00|8219.18"};
    }
    void computes()
    {
        QFETCH(QString, screen);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, results);
        QFETCH(QStringList, rows);
        standards::TestFolders folders;
        // Captures whatever messages the screen shows, so the check after the click can require
        // that there are none.
        MessageCapture messages;
        const std::unique_ptr<QWidget> form = OpenScreen(screen);
        QVERIFY(form);
        EnterInterestCase(form.get(), inputs);
        Click(form.get(), QStringLiteral("计算按钮"));
        QCOMPARE(messages.messages(), QStringList());
        for (const QString& result : results)
            QCOMPARE(Text(form.get(), result.section(QLatin1Char('='), 0, 0)), result.section(QLatin1Char('='), 1));
        QCOMPARE(DetailRows(form.get()), rows);
    }

    void workingNamesTheSourceOfEachRate()
    {
        standards::TestFolders folders;
        const std::unique_ptr<QWidget> form = OpenScreen(QStringLiteral("InterestForm"));
        // No 借款期限 is entered here, yet the first row's basis is expected to name the 六个月至一年 band.
        EnterInterestCase(form.get(), {"本金=100000", "起息日=2019-06-01", "截止日=2020-06-01",
                                       "利率方式=同期贷款利率（2019年8月20日前为基准利率，此后为一年期LPR）"});
        Click(form.get(), QStringLiteral("计算按钮"));
        QCOMPARE(Basis(form.get(), 0), QStringLiteral("贷款基准利率六个月至一年 4.35%（2015-10-24调整）"));
        QCOMPARE(Basis(form.get(), 1), QStringLiteral("一年期LPR 4.25%（2019-08-20公布）"));
        const QString printed = PrintText(form.get());
        // The print gives each segment as one sentence, with its basis after "依据：".
        QVERIFY2(printed.contains(QStringLiteral("计算明细第1段:2019-06-01至2019-08-19，80天，计息本金100000.00元，"
                                                 "年利率4.35%，利息953.42元，依据：贷款基准利率六个月至一年 4.35%"
                                                 "（2015-10-24调整）")),
                 qPrintable(printed));
        QVERIFY(printed.contains(QStringLiteral("利息合计:4171.09")));
        QVERIFY(printed.contains(QStringLiteral("本金:100000")));
        // The print must end with the articles line exactly as written here.
        QVERIFY(printed.endsWith(
            QStringLiteral("适用法条:民法典第561条、第676条、第680条；民间借贷规定第25条、第27条、第28条、第31条")));
    }

    void capIsSaidOnScreenAndInPrint()
    {
        standards::TestFolders folders;
        const std::unique_ptr<QWidget> form = OpenScreen(QStringLiteral("InterestForm"));
        // The contract date lies before the start, and the cap takes the fixing in force at the
        // contract date: 4 × 3.85 % = 15.4 %.
        EnterInterestCase(form.get(), {"本金=100000", "起息日=2021-06-01", "截止日=2022-06-01", "利率方式=约定年利率",
                                       "年利率=24", "民间借贷=1", "合同成立日=2021-03-01"});
        Click(form.get(), QStringLiteral("计算按钮"));
        const QString sentence =
            QStringLiteral("约定利率24%超过合同成立时一年期贷款市场报价利率四倍15.4%，超过部分不予支持");
        QVERIFY(Text(form.get(), QStringLiteral("计算说明")).contains(sentence));
        QVERIFY(PrintText(form.get()).contains(sentence));
    }

    void dataLineIsPrinted()
    {
        standards::TestFolders folders;
        const std::unique_ptr<QWidget> form = OpenScreen(QStringLiteral("InterestForm"));
        EnterInterestCase(form.get(),
                          {"本金=1000000", "起息日=2026-06-01", "截止日=2026-12-01", "利率方式=一年期LPR的倍数"});
        Click(form.get(), QStringLiteral("计算按钮"));
        // The print carries the same data line after "数据提示:".
        QVERIFY(PrintText(form.get()).contains(QStringLiteral("数据提示:") + kDataLine));
    }

    void blankBenchmarkStopsWithDateAndBand()
    {
        standards::TestFolders folders;
        MessageCapture messages;
        const std::unique_ptr<QWidget> form = OpenScreen(QStringLiteral("InterestForm"));
        // 2006-05-01 in the over-five-year band needs a benchmark figure the built-in data lacks,
        // and the single message must name its date 2006年4月28日 and the band.
        EnterInterestCase(form.get(),
                          {"本金=100000", "起息日=2006-05-01", "截止日=2006-06-01",
                           "利率方式=同期贷款利率（2019年8月20日前为基准利率，此后为一年期LPR）", "借款期限=五年以上"});
        Click(form.get(), QStringLiteral("计算按钮"));
        QCOMPARE(messages.messages().size(), 1);
        QVERIFY(messages.last().contains(QStringLiteral("2006年4月28日")));
        QVERIFY(messages.last().contains(QStringLiteral("五年以上")));
        // After the stop, nothing is shown: no total and no rows.
        QCOMPARE(Text(form.get(), QStringLiteral("利息合计")), QString());
        QCOMPARE(DetailRows(form.get()), QStringList());
    }

    void delayBefore2014IsSaid()
    {
        standards::TestFolders folders;
        const std::unique_ptr<QWidget> form = OpenScreen(QStringLiteral("DelayInterestForm"));
        EnterInterestCase(form.get(), {"金钱债务=1000000", "履行期间届满日=2014-05-01", "计算截止日=2014-09-01"});
        Click(form.get(), QStringLiteral("计算按钮"));
        // The explanation says the time before 2014-08-01 is left out, and the print repeats that
        // sentence.
        QVERIFY(Text(form.get(), QStringLiteral("计算说明")).contains(QStringLiteral("未包括此前部分")));
        const QString printed = PrintText(form.get());
        QVERIFY(printed.contains(QStringLiteral("迟延履行天数:32")));
        QVERIFY(printed.contains(QStringLiteral("未包括此前部分")));
        QVERIFY(printed.endsWith(
            QStringLiteral("适用法条:民事诉讼法第264条；迟延履行利息解释第1条、第2条、第3条、第4条、第7条")));
    }

    void changedTableOrCheckBoxMarksTheResultsStale_data()
    {
        QTest::addColumn<QString>("change");
        // One change goes through the repayment table and the other through a check box; neither
        // is a typed text field.
        QTest::newRow("repayment added") << "还款记录=2024-07-01/50000";
        QTest::newRow("both ends counted") << "算头算尾=1";
    }
    void changedTableOrCheckBoxMarksTheResultsStale()
    {
        QFETCH(QString, change);
        standards::TestFolders folders;
        const std::unique_ptr<QWidget> form = OpenScreen(QStringLiteral("InterestForm"));
        EnterInterestCase(form.get(), {"本金=100000", "起息日=2024-01-01", "截止日=2025-01-01", "利率方式=约定年利率",
                                       "年利率=3.65"});
        Click(form.get(), QStringLiteral("计算按钮"));
        // The prompt is blank right after a calculation.
        QCOMPARE(Text(form.get(), QStringLiteral("重新计算提示")), QString());
        EnterInterestCase(form.get(), {change});
        // Any such change after a calculation shows this prompt until the next calculation clears
        // it.
        QCOMPARE(Text(form.get(), QStringLiteral("重新计算提示")), QStringLiteral("输入已修改，请重新计算"));
        Click(form.get(), QStringLiteral("计算按钮"));
        QCOMPARE(Text(form.get(), QStringLiteral("重新计算提示")), QString());
    }

    void badRowOfAFirmsFileIsReportedAndTheRestUsed()
    {
        standards::TestFolders folders;
        // Row 2, counting the header as row 1, holds "2.9x" in the one-year column; the row after
        // it is well formed.
        const QString file = folders.write(standards::Folder::User, QStringLiteral("贷款市场报价利率.csv"),
                                           "公布日期,一年期,五年期以上\n2026-09-21,2.9x,3.40\n2026-10-20,2.80,3.30\n");
        MessageCapture messages;
        const std::unique_ptr<QWidget> form = OpenScreen(QStringLiteral("InterestForm"));
        EnterInterestCase(form.get(),
                          {"本金=1000000", "起息日=2026-10-01", "截止日=2026-10-31", "利率方式=一年期LPR的倍数"});
        Click(form.get(), QStringLiteral("计算按钮"));
        // A single message names the file, row, column and text, and the calculation still goes on
        // without the bad row.
        QCOMPARE(messages.messages().size(), 1);
        QVERIFY2(messages.last().contains(QDir::toNativeSeparators(file) +
                                          QStringLiteral(" 第2行，“一年期”列：“2.9x”不是数字")),
                 qPrintable(messages.last()));
        // Without the 2026-09-21 row, 3.00 holds until 2026-10-19, 19 days giving 1561.64; 2.80
        // from 2026-10-20 for 11 days gives 843.84.
        QCOMPARE(DetailRows(form.get()), (QStringList{"2026-10-01|2026-10-19|19|1000000.00|3.00|1561.64",
                                                      "2026-10-20|2026-10-30|11|1000000.00|2.80|843.84"}));
    }

    void missingBenchmarkFigureEnteredInTheDialog()
    {
        standards::TestFolders folders;
        MessageCapture messages;
        const std::unique_ptr<QWidget> form = OpenScreen(QStringLiteral("InterestForm"));
        QString said;
        // The handler is set up before the click that opens the dialog, and it fills the dialog,
        // reads the reply and closes it from there.
        OnNextModal([&said](QWidget* dialog) {
            TypeInto(dialog->findChild<QLineEdit*>(QStringLiteral("调整日期")), QStringLiteral("2006-04-28"));
            dialog->findChild<QComboBox*>(QStringLiteral("档次"))->setCurrentText(QStringLiteral("五年以上"));
            TypeInto(dialog->findChild<QLineEdit*>(QStringLiteral("基准利率")), QStringLiteral("6.39"));
            dialog->findChild<QPushButton*>(QStringLiteral("补录基准利率按钮"))->click();
            // After a save, the error label carries the confirmation, so its text is read before
            // closing.
            said = dialog->findChild<QLabel*>(QStringLiteral("错误提示"))->text();
            dialog->findChild<QPushButton*>(QStringLiteral("关闭按钮"))->click();
        });
        Click(form.get(), QStringLiteral("利率数据按钮"));
        QCOMPARE(said, QStringLiteral("已保存2006-04-28调整的“五年以上”利率。"));
        EnterInterestCase(form.get(),
                          {"本金=100000", "起息日=2006-05-01", "截止日=2006-06-01",
                           "利率方式=同期贷款利率（2019年8月20日前为基准利率，此后为一年期LPR）", "借款期限=五年以上"});
        Click(form.get(), QStringLiteral("计算按钮"));
        QCOMPARE(messages.messages(), QStringList());
        // The saved figure is used at once, with no message: 100000 × 6.39 % × 31 ÷ 365 = 542.71.
        QCOMPARE(DetailRows(form.get()), QStringList{"2006-05-01|2006-05-31|31|100000.00|6.39|542.71"});
    }

    void rateDataDialogShowsSourcesAndTakesAFixing()
    {
        standards::TestFolders folders;
        const std::unique_ptr<QWidget> form = OpenScreen(QStringLiteral("InterestForm"));
        QString firstRow;
        OnNextModal([&firstRow](QWidget* dialog) {
            auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("贷款市场报价利率表"));
            TypeInto(dialog->findChild<QLineEdit*>(QStringLiteral("公布日期")), QStringLiteral("2026-09-21"));
            TypeInto(dialog->findChild<QLineEdit*>(QStringLiteral("一年期")), QStringLiteral("2.90"));
            TypeInto(dialog->findChild<QLineEdit*>(QStringLiteral("五年期以上")), QStringLiteral("3.40"));
            dialog->findChild<QPushButton*>(QStringLiteral("保存报价按钮"))->click();
            QStringList cells;
            for (int column = 0; column < table->columnCount(); ++column)
                cells << table->item(0, column)->text();
            firstRow = cells.join(QLatin1Char('|'));
            dialog->findChild<QPushButton*>(QStringLiteral("关闭按钮"))->click();
        });
        Click(form.get(), QStringLiteral("利率数据按钮"));
        // The new fixing is listed first, marked as entered by the firm and as coming from the
        // user's own file.
        QVERIFY2(firstRow.startsWith(QStringLiteral("2026-09-21|2.90|3.40|本所录入|您的文件 ")), qPrintable(firstRow));

        // The new fixing is used at once, and the data line moves on.
        EnterInterestCase(form.get(),
                          {"本金=1000000", "起息日=2026-09-01", "截止日=2026-10-01", "利率方式=一年期LPR的倍数"});
        Click(form.get(), QStringLiteral("计算按钮"));
        // 20 days at 3.00 % give 1643.84, then 10 days at the new 2.90 % give 794.52.
        QCOMPARE(DetailRows(form.get()), (QStringList{"2026-09-01|2026-09-20|20|1000000.00|3.00|1643.84",
                                                      "2026-09-21|2026-09-30|10|1000000.00|2.90|794.52"}));
        // The data line now runs to the new fixing, 2026-09-21, instead of the built-in last date.
        QCOMPARE(Text(form.get(), QStringLiteral("数据提示")),
                 QStringLiteral("贷款市场报价利率数据截至2026年9月21日，此后按该期利率计算，请核对并补录"));
    }
};

QTEST_MAIN(InterestScreensTest)
#include "tst_interest_screens.moc"
