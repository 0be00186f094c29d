// The calculation records of the four personal-injury screens, checked
// against the fields each computation writes.
#include "common/Clock.h"
#include "common/ShowMessage.h"
#include "compensation/CompScreenTest.h"
#include "compensation/CompStandards.h"
#include "compensation/RecordChecks.h"
#include "support/StandardsFolders.h"

#include <QTest>

namespace {
// The year 2023 as a firm enters it: urban income 81752, consumption 47586.
const QByteArray kFirmFile = standards::kCompHeader + "2023,81752,47586,34754,28228,11297,60,100\n";

// Splits each "year-month-day" text on dashes into the six date fields of the screens. Each
// argument must have exactly three parts, or the indexing fails. The parts stay as typed, so "8"
// is not padded to "08".
QVariantMap Dates(const char* birth, const char* accident)
{
    const QStringList b = QString::fromUtf8(birth).split(u'-'), a = QString::fromUtf8(accident).split(u'-');
    return {{"受害人生日年", b[0]}, {"受害人生日月", b[1]}, {"受害人生日日", b[2]},
            {"事故发生日年", a[0]}, {"事故发生日月", a[1]}, {"事故发生日日", a[2]}};
}

// Takes the map by value so the Dates result is left untouched. Keys in `more` overwrite keys
// already in `map`.
QVariantMap With(QVariantMap map, const QVariantMap& more)
{
    map.insert(more);
    return map;
}
} // namespace

class CompRecordsTest : public QObject {
    Q_OBJECT
private slots:
    // Pins today's date for the whole class so anything computed from it does not vary between
    // runs. cleanupTestCase undoes it.
    void initTestCase() { Clock::setToday(QDate(2024, 6, 1)); }
    void cleanupTestCase() { Clock::reset(); }

    // Columns: the screen class, the fields to type (every key is later also checked as an input
    // in the record), text pieces that must occur in the steps, pieces that must occur in the
    // sources, and whether the record carries notes about missing standards. Every row runs with
    // kFirmFile in the user folder, but only the 2023 row has an accident year that it covers,
    // giving 81752 × 20 × 0.1 = 163504.
    void recordAgreesWithFields_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QVariantMap>("inputs");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("sources");
        QTest::addColumn<bool>("missingStandards");

        // Traced: 1988-08-08 to 2012-06-01 gives age 23, hence 20 years. 32903 × 20 × 0.8 =
        // 526448. Nursing is 100 × 10 = 1000, meals are 50 × 10 = 500, and support is 70348.8 +
        // 87936 = 158284.8. All of these figures come from the built-in 2012 row, so the sources
        // name the program's own data.
        QTest::newRow("urban disability, child and elder")
            << "UrbanDisabilityCompForm"
            << With(Dates("1988-8-8", "2012-6-1"), {{"伤残等级", "三"},
                                                    {"护理人员1的工资", "100"},
                                                    {"人员1的护理天数", "10"},
                                                    {"住院天数", "10"},
                                                    {"夫妻或单亲", "夫妻"},
                                                    {"孩子1年龄", "10"},
                                                    {"兄弟姐妹人数", "2"},
                                                    {"老人1年龄", "65"},
                                                    {"医疗费", "30000"}})
            << QStringList{"受害人年龄 = (2012-06-01 − 1988-08-08)",
                           "= 23岁",
                           "六十周岁以下，按20年计算",
                           "伤残赔偿金 = 城镇居民人均可支配收入 32903元 × 20年 × 伤残系数0.8（三级伤残） = 526448元",
                           "人员1的护理费 = 100元/天 × 10天 = 1000元",
                           "住院伙食补助 = 50元/天 × 10天 = 500元",
                           "城镇居民人均消费支出 21984元",
                           "孩子1|10|8|2|70348.8",
                           "老人1|65|15|3|87936",
                           "扶养费合计 = 70348.8 + 87936 = 158284.8元",
                           "医疗费 = 30000元"}
            << QStringList{"北京市城镇居民人均可支配收入 32903元（2012年发生的事故适用", "程序内置数据",
                           "北京市城镇居民人均消费支出 21984元", "住院伙食补助标准 50元/天"}
            << false;
        // No row for 2022: "请升级", the figures count as 0 and the sheet says so.
        QTest::newRow("rural disability, year without standards")
            << "RuralDisabilityCompForm"
            << With(Dates("1988-8-8", "2022-6-1"),
                    {{"伤残等级", "五"}, {"误工天数", "30"}, {"最近三年日平均收入", "200"}})
            << QStringList{"伤残赔偿金 = 城镇居民人均可支配收入 0元 × 20年 × 伤残系数0.6（五级伤残） = 0元",
                           "误工费 = 200元/天 × 30天 = 6000元"}
            << QStringList{"2022年发生的事故适用的人身损害赔偿标准：程序和标准数据文件中都没有"} << true;
        // A rural victim of 2023 is compensated on the urban figures the firm entered.
        QTest::newRow("rural disability, firm's figures, urban since 2022")
            << "RuralDisabilityCompForm" << With(Dates("1988-8-8", "2023-6-1"), {{"伤残等级", "十"}, {"住宿天数", "3"}})
            << QStringList{"依法释〔2022〕14号", "城镇居民人均可支配收入 81752元 × 20年 × 伤残系数0.1", "= 163504元",
                           "住宿费 = 60元/天 × 3天 = 180元"}
            << QStringList{"北京市城镇居民人均可支配收入 81752元", "事务所标准数据文件", "人身损害赔偿标准.csv",
                           "住宿费标准 60元/天"}
            << false;
        // Born exactly 65 years before the accident, so 20 − 5 = 15 years. 32903 × 15 = 493545,
        // and the funeral cost is 4201 × 6 = 25206 from the 2012 monthly wage.
        QTest::newRow("urban death, victim over 60")
            << "UrbanDeathCompForm" << With(Dates("1947-6-1", "2012-6-1"), {{"交通费", "800"}})
            << QStringList{"20 − (65 − 60) = 15年", "死亡赔偿金 = 城镇居民人均可支配收入 32903元 × 15年 = 493545元",
                           "丧葬费 = 职工月平均工资 4201元 × 6个月 = 25206元", "交通费 = 800元"}
            << QStringList{"北京市职工月平均工资 4201元"} << false;
        // Two small children of a single parent exceed 20 years of consumption.
        QTest::newRow("rural death, support at its ceiling")
            << "RuralDeathCompForm"
            << With(Dates("1988-8-8", "2012-6-1"), {{"夫妻或单亲", "单亲"}, {"孩子1年龄", "1"}, {"孩子2年龄", "2"}})
            << QStringList{"死亡赔偿金 = 农村居民人均纯收入 14736元 × 20年 = 294720元", "孩子1|1|17|1|188326",
                           "扶养费合计 = 188326 + 177248 = 365574元", "按221560元计算"}
            << QStringList{"北京市农村居民人均生活消费支出 11078元"} << false;
        // The birth date falls about two months after the accident. The age then truncates to 0,
        // and the sheet states that under one year (365 days) the compensation counts as 0. Only
        // the dates are entered here.
        QTest::newRow("urban death, born after the accident")
            << "UrbanDeathCompForm" << Dates("2012-8-8", "2012-6-1")
            << QStringList{"= 0岁", "受害人事故时不满一岁（365天），赔偿金按0计算"}
            << QStringList{"北京市城镇居民人均可支配收入 32903元"} << false;
    }

    // "请升级" → "录入标准": the figures typed now are the sheet's source.
    void figuresEnteredDuringTheCalculation()
    {
        // No firm file is written here, so 2013 has no row and clicking calculate raises the
        // offer.
        standards::TestFolders folders;
        MessageCapture capture;
        auto form = driver::OpenScreen(QStringLiteral("UrbanDeathCompForm"));
        comp::Enter(form.get(), Dates("1988-8-8", "2013-6-1"));
        // Both answers are set up before the click, because the box and then the dialog open
        // modally during the calculation. The capture answers the box with 录入标准, and OnNextModal
        // fills the dialog it opens.
        capture.answerNext(QStringLiteral("录入标准"));
        const QStringList figures{"36469", "24046", "16476", "11879", "4672", "60", "70"};
        driver::OnNextModal([&figures](QWidget* dialog) {
            // The loop runs over the file's column list, so `figures` must hold at least as many
            // entries as there are figure columns, in the same order.
            const QStringList columns = CompStandardsFile().figureColumns;
            for (int i = 0; i < columns.size(); ++i)
                driver::Type(dialog, columns[i], figures[i]);
            driver::Click(dialog, QStringLiteral("确定按钮"));
        });
        driver::Click(form.get(), QStringLiteral("计算按钮"));

        // Age 24 at 2013-06-01 gives 20 years, and 36469 × 20 = 729380, so the typed urban income
        // was used.
        QCOMPARE(driver::Text(form.get(), "死亡赔偿金"), QStringLiteral("729380"));
        const calc::Record& record = records::RecordOf(form.get());
        // The entered figures count as real standards, so no zero-figure note is added, unlike the
        // missingStandards rows.
        QVERIFY(record.notes.isEmpty());
        const QString sources = record.sources.join(u'\n');
        QVERIFY2(sources.contains(QStringLiteral("北京市城镇居民人均可支配收入 36469元（2013年发生的事故适用")),
                 qPrintable(sources));
        // Each source line must carry the user-entry origin once: the count of occurrences equals
        // the number of lines.
        QCOMPARE(sources.count(QStringLiteral("用户录入，保存在事务所标准数据文件 ")), record.sources.size());
        QVERIFY(sources.contains(CompStandardsFile().fileName));
    }

    // A calculation that stops leaves no record to write a sheet from.
    void stoppedCalculationLeavesNoRecord()
    {
        // The first calculation must produce a record, so that the empty record after the second
        // one shows that a stopped calculation clears the earlier record instead of leaving it
        // behind.
        MessageCapture capture;
        auto form = driver::OpenScreen(QStringLiteral("UrbanDisabilityCompForm"));
        comp::Enter(form.get(), {{"伤残等级", "一"}});
        driver::Click(form.get(), QStringLiteral("计算按钮"));
        QVERIFY(!records::RecordOf(form.get()).empty());
        // With an elder entered, a sibling count of -1 stops the calculation with a message naming
        // the field and value.
        comp::Enter(form.get(), {{"兄弟姐妹人数", "-1"}, {"老人1年龄", "65"}});
        driver::Click(form.get(), QStringLiteral("计算按钮"));
        QVERIFY(capture.last().contains(QStringLiteral("“兄弟姐妹人数”不能为-1")));
        QVERIFY(records::RecordOf(form.get()).empty());
    }

    void recordAgreesWithFields()
    {
        QFETCH(QString, screen);
        QFETCH(QVariantMap, inputs);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, sources);
        QFETCH(bool, missingStandards);
        // The folder object's scope holds the standards folders for this row, and the firm file is
        // written fresh into the user folder each time.
        standards::TestFolders folders;
        folders.write(standards::Folder::User, CompStandardsFile().fileName, kFirmFile);
        MessageCapture capture;
        auto form = driver::OpenScreen(screen);
        comp::Enter(form.get(), inputs);
        driver::Click(form.get(), QStringLiteral("计算按钮"));

        // "元" is the unit every result item must carry, 合计 is the screen's total field, and every
        // key of the inputs must be contained in some input value of the record.
        const QString wrong =
            records::Disagreements(form.get(), QStringLiteral("元"), QStringLiteral("合计"), inputs.keys());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        const calc::Record& record = records::RecordOf(form.get());
        QVERIFY(record.title.startsWith(QStringLiteral("人身损害赔偿计算书（")));
        // Dereferencing is sound only because the Disagreements check above passed: with a total
        // field given, it reports a missing total, and QVERIFY2 returns before this line.
        QCOMPARE(record.total->label, QStringLiteral("赔偿总额"));
        const QStringList missingSteps = records::Missing(steps, records::StepsText(record));
        // On failure, prints the missing pieces, a separator, then the whole steps text to compare
        // against.
        QVERIFY2(missingSteps.isEmpty(), qPrintable(missingSteps.join(u'\n') + "\n--\n" + records::StepsText(record)));
        const QStringList missingSources = records::Missing(sources, record.sources.join(u'\n'));
        QVERIFY2(missingSources.isEmpty(),
                 qPrintable(missingSources.join(u'\n') + "\n--\n" + record.sources.join(u'\n')));
        // Notes appear exactly when the year had no standards; the figures then counted as 0.
        QCOMPARE(!record.notes.isEmpty(), missingStandards);
        // The sum step ends in the total the screen shows.
        QVERIFY(record.steps.last().text.endsWith(QStringLiteral("= %1元").arg(driver::Text(form.get(), "合计"))));
    }
};

QTEST_MAIN(CompRecordsTest)
#include "tst_comp_records.moc"
