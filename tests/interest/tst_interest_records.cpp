// The calculation record of the two interest screens, checked against what
// the screen shows: every result field with its unit, every entry as typed,
// the working's table row for row as the screen's 计算明细, the money total,
// the sums naming the figures, each rate with its date and file, the articles.
#include "common/ShowMessage.h"
#include "frame/ToolForm.h"
#include "interest/InterestCaseInput.h"
#include "law/LawLibrary.h"
#include "support/ScreenDriver.h"
#include "support/StandardsFolders.h"

#include <QCheckBox>
#include <QDir>
#include <QTableWidget>
#include <QTest>

using namespace driver;
using standards::Folder;
using standards::TestFolders;

namespace {
// The last name in each list is the money total, which the record's total must carry as its label.
const QStringList kInterestResults{"计息天数", "利息合计", "已还款合计", "剩余本金", "本息合计"};
const QStringList kDelayResults{"迟延履行天数", "加倍部分债务利息", "一般债务利息", "迟延履行期间的债务利息合计"};

// The item the record lists an entry as: a table row of repayments is
// "还款（date）" with the amount, a suspension "暂停计息期间" with "first至last",
// a ticked box "是".
calc::Item ExpectedInput(const QString& input)
{
    // Inputs are written as "name=value"; section(u'=', 1) keeps everything after the first '=',
    // so a value may itself hold '='.
    const QString name = input.section(u'=', 0, 0);
    const QString value = input.section(u'=', 1);
    // "还款记录=2024-07-01/50000" becomes the item {"还款（2024-07-01）", "50000", "元"}.
    if (name == QStringLiteral("还款记录"))
        return {QStringLiteral("还款（%1）").arg(value.section(u'/', 0, 0)), value.section(u'/', 1, 1), "元"};
    // "暂停计息期间=2026-03-01/2026-03-10" becomes "2026-03-01至2026-03-10", with no unit.
    if (name == QStringLiteral("暂停计息期间"))
        return {name, value.section(u'/', 0, 0) + "至" + value.section(u'/', 1, 1), ""};
    // A box typed as 1 reads "是"; any other value reads "否".
    if (QStringList{"算头算尾", "民间借贷"}.contains(name))
        return {name, value == QStringLiteral("1") ? "是" : "否", ""};
    const bool money = QStringList{"本金", "金钱债务", "一般债务利息基数"}.contains(name);
    // Values are expected exactly as typed, "1000000" and not "1000000.00"; money fields get 元,
    // the yearly rate %, and everything else no unit.
    return {name, value, money ? "元" : (name == QStringLiteral("年利率") ? "%" : "")};
}

// An item matches only when its label, value and unit all agree; its position in the list does not
// matter.
bool HasItem(const QList<calc::Item>& items, const calc::Item& wanted)
{
    return std::any_of(items.cbegin(), items.cend(), [&](const calc::Item& item) {
        return item.label == wanted.label && item.value == wanted.value && item.unit == wanted.unit;
    });
}

// Renders the items as "label=value|unit" joined by "; ", used only in failure messages.
QString Describe(const QList<calc::Item>& items)
{
    QStringList texts;
    for (const calc::Item& item : items)
        texts << item.label + u'=' + item.value + u'|' + item.unit;
    return texts.join(QStringLiteral("; "));
}

// Reads every column of the screen's 计算明细, so its rows can be compared whole with the record's
// seven-column tables; with no such table the list is empty.
QList<QStringList> ScreenDetailRows(QWidget* screen)
{
    QList<QStringList> rows;
    auto* table = Child<QTableWidget>(screen, QStringLiteral("计算明细"));
    for (int row = 0; table && row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << table->item(row, column)->text();
        rows << cells;
    }
    return rows;
}

// Empty texts are kept as blank lines, so splitting the result on '\n' gives one entry per step.
QString AllStepText(const calc::Record& record)
{
    QStringList lines;
    for (const calc::Step& step : record.steps)
        lines << step.text;
    return lines.join(u'\n');
}

// "民法典561" as the rows name an article.
QStringList ArticleNames(const calc::Record& record)
{
    QStringList names;
    for (const law::ArticleRef& ref : record.articles)
        names << QString::fromUtf8(ref.key) + QString::number(ref.number);
    return names;
}
} // namespace

class InterestRecordsTest : public QObject {
    Q_OBJECT
private slots:
    // Test mode points QStandardPaths' writable locations at test-only folders, so no real user
    // data is read or changed.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void recordMatchesTheScreen_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QByteArray>("userLprFile"); // the user's own 贷款市场报价利率.csv, when not empty
        QTest::addColumn<QStringList>("steps");      // lines the working must hold, whole
        QTest::addColumn<QStringList>("sources");    // parts of the sources ("{user}": the user's folder)
        QTest::addColumn<QStringList>("articles");   // among the articles applied
        // Compared whole with the record's notes, so an empty list means the record must carry no
        // note.
        QTest::addColumn<QStringList>("notes");
        const QString interest = QStringLiteral("InterestForm");
        const QString delay = QStringLiteral("DelayInterestForm");

        // 1000000 yuan × 3.65 % × 366 ÷ 365 = 36600.00 over the leap year 2024.
        QTest::newRow("agreed rate, one segment")
            << interest
            << QStringList{"本金=1000000", "起息日=2024-01-01", "截止日=2025-01-01", "利率方式=约定年利率",
                           "年利率=3.65"}
            << QByteArray()
            << QStringList{"利息合计 = 1000000.00元 × 3.65% × 366天 ÷ 365 = 36600.00元",
                           "本息合计 = 本金1000000.00元 + 尚欠利息36600.00元 = 1036600.00元"}
            << QStringList{"约定年利率3.65%（用户录入）"} << QStringList{"民法典676"} << QStringList();
        // Six segments: the benchmark until 2019-08-19, then each one-year LPR fixing from its
        // date; their days 80 + 31 + 61 + 92 + 60 + 42 add up to 366.
        QTest::newRow("same-period rate across the reform: benchmark, then LPR fixings")
            << interest
            << QStringList{"本金=100000", "起息日=2019-06-01", "截止日=2020-06-01",
                           "利率方式=同期贷款利率（2019年8月20日前为基准利率，此后为一年期LPR）",
                           "借款期限=六个月至一年"}
            << QByteArray()
            << QStringList{"计息天数 = 80 + 31 + 61 + 92 + 60 + 42 = 366天",
                           "利息合计 = 953.42 + 360.96 + 701.92 + 1046.03 + 665.75 + 443.01 = 4171.09元"}
            << QStringList{"贷款基准利率（六个月至一年）4.35%（2015-10-24调整；程序内置数据 贷款基准利率.csv",
                           "一年期贷款市场报价利率4.25%（2019-08-20公布；程序内置数据 贷款市场报价利率.csv",
                           "一年期贷款市场报价利率3.85%（2020-04-20公布；"}
            << QStringList{"民法典676"} << QStringList();
        // 100000 × 3.65 % × 182 ÷ 365 = 1820.00 is paid first, the remaining 48180.00 of the 50000
        // reduces principal, and 51820.00 over 184 days then earns 953.49.
        QTest::newRow("repayment goes to interest first")
            << interest << QStringList{"本金=100000",         "起息日=2024-01-01", "截止日=2025-01-01",
                                       "利率方式=约定年利率", "年利率=3.65",       "还款记录=2024-07-01/50000"}
            << QByteArray()
            << QStringList{"已还款合计 = "
                           "50000.00元，按还款日先抵利息1820.00元、再抵本金48180.00元（民法典第五百六十一条）",
                           "剩余本金 = 100000.00元 − 48180.00元 = 51820.00元",
                           "本息合计 = 剩余本金51820.00元 + 尚欠利息953.49元 = 52773.49元"}
            << QStringList{"约定年利率3.65%"} << QStringList{"民法典561", "民法典676"} << QStringList();
        // The agreed 24 % is cut to four times the 3.85 % fixing in force at the contract date,
        // 15.40 %, giving 15400.00 over 365 days.
        QTest::newRow("private lending at the cap")
            << interest
            << QStringList{"本金=100000", "起息日=2021-03-01", "截止日=2022-03-01",    "利率方式=约定年利率",
                           "年利率=24",   "民间借贷=1",        "合同成立日=2021-03-01"}
            << QByteArray() << QStringList{"利息合计 = 100000.00元 × 15.40% × 365天 ÷ 365 = 15400.00元"}
            << QStringList{"民间借贷利率上限所依的一年期贷款市场报价利率3.85%（2021-02-20公布；",
                           "约定年利率24%（用户录入）"}
            << QStringList{"民间借贷规定25", "民间借贷规定27", "民法典680"} << QStringList();
        // The user's file adds a 2.90 fixing on 2026-09-21; at 1.5 times, 20 days at 4.50 % give
        // 2465.75 and 71 days at 4.35 % give 8461.64, and the note dates the data to that fixing.
        QTest::newRow("a fixing from the user's own file")
            << interest
            << QStringList{"本金=1000000", "起息日=2026-09-01", "截止日=2026-12-01", "利率方式=一年期LPR的倍数",
                           "倍数=1.5"}
            << QByteArray("公布日期,一年期,五年期以上,核对\n2026-09-21,2.90,3.40,已核对公告\n")
            << QStringList{"利息合计 = 2465.75 + 8461.64 = 10927.39元"}
            << QStringList{"一年期贷款市场报价利率3.00%（2025-05-20公布；程序内置数据",
                           "一年期贷款市场报价利率2.90%（2026-09-21公布；用户录入，标准数据文件 {user}",
                           "核对：已核对公告"}
            << QStringList{"民法典676"}
            << QStringList{"贷款市场报价利率数据截至2026年9月21日，此后按该期利率计算，请核对并补录"};

        // 1000000 yuan × 0.0175 % a day × 100 days = 17500.00, with no ordinary interest.
        QTest::newRow("delay: the doubled part alone")
            << delay << QStringList{"金钱债务=1000000", "履行期间届满日=2026-01-01", "计算截止日=2026-04-11"}
            << QByteArray()
            << QStringList{"加倍部分债务利息 = 1000000.00元 × 0.0175% × 100天 = 17500.00元",
                           "迟延履行期间的债务利息合计 = 加倍部分债务利息17500.00元 + 一般债务利息0.00元 = 17500.00元"}
            << QStringList{"日利率万分之1.75"} << QStringList{"民事诉讼法264", "迟延履行利息解释1"} << QStringList();
        // The steps list is empty, so for this row only results, inputs, tables, sources, articles
        // and notes are checked.
        QTest::newRow("delay: payment, suspension and ordinary interest at the LPR")
            << delay
            << QStringList{"金钱债务=1000000",
                           "履行期间届满日=2026-01-01",
                           "计算截止日=2026-04-11",
                           "一般债务利息基数=1000000",
                           "利率方式=一年期LPR的倍数",
                           "还款记录=2026-02-01/500000",
                           "暂停计息期间=2026-03-01/2026-03-10"}
            << QByteArray() << QStringList()
            << QStringList{"日利率万分之1.75", "一年期贷款市场报价利率3.00%（2025-05-20公布；程序内置数据"}
            << QStringList{"迟延履行利息解释3", "迟延履行利息解释4"} << QStringList();
        // The debt fell due 2014-06-30, but counting begins on 2014-08-01: 31 + 30 = 61 days to
        // 2014-09-30.
        QTest::newRow("delay beginning before the interpretation")
            << delay << QStringList{"金钱债务=200000", "履行期间届满日=2014-06-30", "计算截止日=2014-09-30"}
            << QByteArray() << QStringList{"迟延履行天数 = 2014-08-01至2014-09-30 = 61天"}
            << QStringList{"日利率万分之1.75"} << QStringList{"迟延履行利息解释7"} << QStringList();
    }

    void recordMatchesTheScreen()
    {
        QFETCH(QString, screen);
        QFETCH(QStringList, inputs);
        QFETCH(QByteArray, userLprFile);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, sources);
        QFETCH(QStringList, articles);
        QFETCH(QStringList, notes);
        // Lives for the whole slot, so the folders and any written user file last through the
        // calculation.
        TestFolders folders;
        // A user file is written only when the row gives one; otherwise userFile stays empty and
        // "{user}" is replaced by an empty string below.
        const QString userFile = userLprFile.isEmpty()
                                     ? QString()
                                     : folders.write(Folder::User, QStringLiteral("贷款市场报价利率.csv"), userLprFile);

        const auto form = OpenScreen(screen);
        QVERIFY(form);
        EnterInterestCase(form.get(), inputs);
        Click(form.get(), QStringLiteral("计算按钮"));
        // The record is read through ToolForm, so every screen named in the table must be one.
        const calc::Record& record = static_cast<ToolForm*>(form.get())->calculationRecord();
        QVERIFY(!record.empty());
        QCOMPARE(record.screenCaption, form->windowTitle());

        // Every result field, as shown, with its unit: days in 天, money in 元.
        const QStringList results = screen == QLatin1String("InterestForm") ? kInterestResults : kDelayResults;
        // With equal counts and every name found, the record holds one entry for each field the
        // screen shows.
        QCOMPARE(record.results.size(), results.size());
        for (const QString& name : results) {
            // A field ending in 天数 is in days, e.g. 计息天数 in 天; all others, e.g. 利息合计, are in 元.
            const QString unit = name.endsWith(QStringLiteral("天数")) ? QStringLiteral("天") : QStringLiteral("元");
            QVERIFY2(HasItem(record.results, {name, Text(form.get(), name), unit}),
                     qPrintable(name + u' ' + Describe(record.results)));
        }
        QVERIFY(record.total);
        // The total's label is the last result name and its yuan text is that field's text exactly
        // as shown.
        QCOMPARE(record.total->label, results.last());
        QCOMPARE(record.total->yuan, Text(form.get(), results.last()));

        // Every entry typed, as typed.
        for (const QString& input : inputs)
            QVERIFY2(HasItem(record.inputs, ExpectedInput(input)), qPrintable(input + u' ' + Describe(record.inputs)));

        // The working's tables, row for row, are the screen's 计算明细.
        QList<QStringList> tableRows;
        for (const calc::Step& step : record.steps)
            if (step.table) {
                // Seven columns: the six figures of a segment and its basis.
                QCOMPARE(step.table->header.size(), 7);
                // Rows from every table are joined in order, so together they must equal the
                // single screen table.
                tableRows << step.table->rows;
            }
        QCOMPARE(tableRows, ScreenDetailRows(form.get()));
        // Each money result is named in a line of the working.
        const QString working = AllStepText(record);
        // Zero amounts are skipped, such as an ordinary interest of 0.00, which no line need name.
        for (const calc::Item& result : record.results)
            if (result.unit == QStringLiteral("元") && result.value != QLatin1String("0.00"))
                QVERIFY2(working.contains(result.value + "元"), qPrintable(result.label + u' ' + result.value));
        for (const QString& line : steps)
            QVERIFY2(working.split(u'\n').contains(line), qPrintable(line + "\n---\n" + working));

        const QString sourceText = record.sources.join(u'\n');
        for (QString source : sources) {
            // "{user}" becomes the written file's native path, matching how the sources spell
            // paths.
            source.replace(QStringLiteral("{user}"), QDir::toNativeSeparators(userFile));
            QVERIFY2(sourceText.contains(source), qPrintable(source + "\n---\n" + sourceText));
        }
        // removeDuplicates on a copy returns how many entries it dropped, so zero means every
        // source appears once.
        QCOMPARE(QStringList(record.sources).removeDuplicates(), 0);

        for (const law::ArticleRef& ref : record.articles)
            QVERIFY2(law::Resolve(ref), qPrintable(law::RefCitation(ref)));
        for (const QString& article : articles)
            QVERIFY2(ArticleNames(record).contains(article), qPrintable(ArticleNames(record).join(u',')));
        QCOMPARE(record.notes, notes);
    }

    // A calculation that stops leaves no record of the inputs before it.
    void aStoppedCalculationLeavesNoRecord()
    {
        const auto form = OpenScreen(QStringLiteral("InterestForm"));
        EnterInterestCase(form.get(),
                          {"本金=1000", "起息日=2024-01-01", "截止日=2024-02-01", "利率方式=约定年利率", "年利率=3"});
        Click(form.get(), QStringLiteral("计算按钮"));
        QVERIFY(!static_cast<ToolForm*>(form.get())->calculationRecord().empty());
        MessageCapture messages;
        // Only the end date changes, to a day before the start, so the calculation stops with a
        // message.
        EnterInterestCase(form.get(), {"截止日=2023-01-01"});
        Click(form.get(), QStringLiteral("计算按钮"));
        QVERIFY(!messages.last().isEmpty());
        // The record from the first calculation is cleared, not kept beside the new inputs.
        QVERIFY(static_cast<ToolForm*>(form.get())->calculationRecord().empty());
    }
};

QTEST_MAIN(InterestRecordsTest)
#include "tst_interest_records.moc"
