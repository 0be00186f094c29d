// The calculation records of the work-injury, work-death and labour-dispute
// screens, checked against the fields each computation writes.
#include "common/ShowMessage.h"
#include "compensation/RecordChecks.h"
#include "employment/EmploymentRecord.h"
#include "employment/ScreenFixture.h"
#include "employment/WorkDeathTables.h"
#include "employment/WorkInjuryTables.h"
#include "law/LawLibrary.h"
#include "support/StandardsFolders.h"

#include <QTest>

class EmploymentRecordsTest : public QObject {
    Q_OBJECT
private slots:
    void recordAgreesWithFields_data();
    void recordAgreesWithFields();
    void wageBaseText_data();
    void wageBaseText();
    void gradeArticle_data();
    void gradeArticle();
};

// Each row gives a screen and the fields typed into it. It also gives the step and source texts
// the calculation record must contain, whether the record must carry notes about missing figures,
// and whether a firm standards file is written first.
void EmploymentRecordsTest::recordAgreesWithFields_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QVariantMap>("inputs");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<bool>("missingFigures");
    QTest::addColumn<bool>("firmFile"); // the firm's file has the year 2023

    // The base stays 6000 because it lies between 4800 (60% of 8000) and 24000 (300%). Grade three
    // then gives 6000 × 23 = 138000 and an allowance of 6000 × 0.8 = 4800. The nursing step ends
    // at "= ", so its fractional amount is left unchecked.
    QTest::newRow("work injury, grade three, wage within limits")
        << "WorkInjuryCompForm"
        << QVariantMap{{"工伤等级", "三"},     {"护理级别", "大部分护理"}, {"本人月均工资", "6000"},
                       {"统筹月工资", "8000"}, {"停薪月数", "3"},          {"住院天数", "10"},
                       {"住宿天数", "5"},      {"护理天数", "30"},         {"医疗费", "5000"}}
        << QStringList{"工资基数：本人月均工资 6000元在统筹月工资 8000元的60%至300%之间，按6000元计算",
                       "伤残补助金 = 6000元 × 23个月（三级伤残） = 138000元（《工伤保险条例》第三十五条）",
                       "每月伤残津贴 = 6000元 × 80% = 4800元",
                       "停薪工资 = 本人月均工资 6000元 × 3个月 = 18000元",
                       "住院伙食补助 = 10天 × 50元/天 = 500元",
                       "住宿费 = 5天 × 80元/天 = 400元",
                       "护理费 = 40%（大部分护理） × 30天 × (6000元 ÷ 21.75天) = ",
                       "医疗费 = 5000元"}
        << QStringList{"统筹地区职工月平均工资 8000元（用户录入）"} << false << false;
    // 30000 is above 3 × 8000 = 24000, so the base drops to 24000 and 24000 × 13 = 312000. Grade
    // seven gets a step saying there is no monthly allowance.
    QTest::newRow("work injury, wage over three times, grade seven")
        << "WorkInjuryCompForm" << QVariantMap{{"工伤等级", "七"}, {"本人月均工资", "30000"}, {"统筹月工资", "8000"}}
        << QStringList{"本人月均工资 30000元高于统筹月工资 8000元的300%（24000元），按24000元计算",
                       "伤残补助金 = 24000元 × 13个月（七级伤残） = 312000元（《工伤保险条例》第三十七条）",
                       "七级至十级伤残无按月伤残津贴"}
        << QStringList{"《工伤保险条例》第三十五条至第三十七条"} << false << false;
    // 3000 is under 0.6 × 8000 = 4800, so the base rises to 4800. With no grade, the record says
    // so in place of a grant step.
    QTest::newRow("work injury, no grade, wage under the floor")
        << "WorkInjuryCompForm" << QVariantMap{{"本人月均工资", "3000"}, {"统筹月工资", "8000"}}
        << QStringList{"本人月均工资 3000元低于统筹月工资 8000元的60%（4800元），按4800元计算", "未选工伤等级"}
        << QStringList{"统筹地区职工月平均工资 8000元"} << false << false;
    // The pensions together exceed the wage and are capped at it.
    QTest::newRow("work death, lone-elder spouse, pensions capped")
        << "WorkDeathCompForm" << QVariantMap{{"本人月工资", "5000"}, {"孤寡老人和孤儿人数", "2"}}
        << QStringList{"丧葬费 = 统筹地区上年度职工月平均工资 4495元 × 6个月 = 26970元（《工伤保险条例》第三十九条）",
                       "一次性工亡补助金 = 全国城镇居民人均可支配收入 21810元 × 20 = 436200元",
                       "配偶是孤寡老人的每月抚恤金 = 5000元 × 40% × (1 + 10%) = 2200元",
                       "孤寡老人或者孤儿每月抚恤金 = 5000元 × 30% × (1 + 10%) × 2人 = 3300元",
                       "抚恤金合计 = 0 + 2200 + 3300 + 0 = 5500元，超过本人月工资 5000元，按5000元计算"}
        << QStringList{"2011年统筹地区职工月平均工资 4495元（程序内置数据",
                       "2011年全国城镇居民人均可支配收入 21810元（程序内置数据"}
        << false << false;
    // With the firm file's 2023 row chosen in both year lists, funeral pay is 11297 × 6 = 67782
    // and the grant is 51821 × 20 = 1036420. The source then names the firm's file, not built-in
    // data.
    QTest::newRow("work death, the firm's year")
        << "WorkDeathCompForm"
        << QVariantMap{{"本人月工资", "9000"},
                       {"统筹地区上年度职工月平均工资", "2023年"},
                       {"全年城镇居民人均可支配收入", "2023年"}}
        << QStringList{"丧葬费 = 统筹地区上年度职工月平均工资 11297元 × 6个月 = 67782元",
                       "一次性工亡补助金 = 全国城镇居民人均可支配收入 51821元 × 20 = 1036420元"}
        << QStringList{"2023年统筹地区职工月平均工资 11297元（事务所标准数据文件 ", "工亡补助标准.csv"} << false
        << true;
    // "2013年" has no figures here, so the wage figure counts as 0 and funeral pay is 0, and the
    // record gets a note. The spouse pension still uses the own wage: 5000 × 40% = 2000.
    QTest::newRow("work death, year typed without figures")
        << "WorkDeathCompForm"
        << QVariantMap{{"本人月工资", "5000"}, {"统筹地区上年度职工月平均工资", "2013年"}, {"有无配偶", "1"}}
        << QStringList{"丧葬费 = 统筹地区上年度职工月平均工资 0元 × 6个月 = 0元",
                       "配偶每月抚恤金 = 5000元 × 40% × 1人 = 2000元"}
        << QStringList{"“2013年”没有统筹地区职工月平均工资数据，按0计算"} << true << false;
    // With no contract and three full years, severance is 5000 × 3 = 15000. The double wage stops
    // at eleven months: 5000 × 11 = 55000. Both overtime steps are matched only up to "= ".
    QTest::newRow("labour, years of service without a contract")
        << "LaborCompForm"
        << QVariantMap{{"是否签订劳动合同", "否"},
                       {"本人月工资", "5000"},
                       {"工作一年以上的工作年数", "3"},
                       {"周六日加班天数", "2"},
                       {"延长劳动时间的加班小时数", "10"}}
        << QStringList{"解除劳动关系经济补偿金 = 5000元 × 3年 = 15000元", "（《中华人民共和国劳动合同法》第四十七条）",
                       "未签订劳动合同的另一倍工资 = 5000元 × 11个月 = 55000元（至多十一个月）",
                       "周六日加班费 = 5000元 ÷ 21.75天 × 2倍 × 2天 = ",
                       "延长劳动时间的加班费 = 5000元 ÷ 21.75天 ÷ 8小时 × 1.5倍 × 10小时 = "}
        << QStringList{"月计薪天数 21.75天"} << false << false;
    // Eight months is six or more, so it counts as a whole year (5000), and a signed contract
    // gives no double-wage step.
    QTest::newRow("labour, eight months with a contract")
        << "LaborCompForm"
        << QVariantMap{{"是否签订劳动合同", "是"}, {"本人月工资", "5000"}, {"工作不满一年的工作月数", "8"}}
        << QStringList{"工作8个月，六个月以上不满一年按一年计算 = 5000元", "已签订劳动合同"} << QStringList{} << false
        << false;
    // Under six months pays half a month: 5000 ÷ 2 = 2500. With the contract field left alone, the
    // record shows the unsigned double wage 5000 × 3 = 15000. Owed wages add a quarter: 10000 ×
    // 1.25 = 12500.
    QTest::newRow("labour, three months and wages owed")
        << "LaborCompForm"
        << QVariantMap{{"本人月工资", "5000"}, {"工作不满一年的工作月数", "3"}, {"拖欠工资金额", "10000"}}
        << QStringList{"工作3个月，不满六个月支付半个月工资 = 5000元 ÷ 2 = 2500元",
                       "未签订劳动合同的另一倍工资 = 5000元 × 3个月 = 15000元",
                       "拖欠工资的经济补偿金加工资 = 10000元 × 1.25 = 12500元"}
        << QStringList{} << false << false;
}

void EmploymentRecordsTest::recordAgreesWithFields()
{
    QFETCH(QString, screen);
    QFETCH(QVariantMap, inputs);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, sources);
    QFETCH(bool, missingFigures);
    QFETCH(bool, firmFile);
    // Written before the screen opens, so the firm's row can be among the year lists that the
    // opened screen offers.
    standards::TestFolders folders;
    // Only where a row asks for it: the year lists start on the newest year.
    if (firmFile)
        folders.write(standards::Folder::User, WorkDeathStandardsFile().fileName,
                      "年份,统筹地区职工月平均工资,全国城镇居民人均可支配收入\n2023,11297,51821\n");
    // Collects any message shown while opening, typing or computing; the check after the compute
    // requires there to be none.
    MessageCapture capture;
    auto form = driver::OpenScreen(screen);
    // QVariantMap iterates in key order, so the fields are entered sorted by name, not in the
    // order the row lists them.
    for (auto it = inputs.cbegin(); it != inputs.cend(); ++it)
        employment_test::Enter(*form, it.key(), it.value().toString());
    driver::Click(form.get(), QStringLiteral("计算按钮"));
    QCOMPARE(capture.messages(), QStringList());

    // Yields a text of mismatches between record and screen fields, empty when they agree. It is
    // given the unit "元", the total field and the names of the fields this row typed.
    const QString wrong =
        records::Disagreements(form.get(), QStringLiteral("元"), QStringLiteral("合计"), inputs.keys());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    const calc::Record& record = records::RecordOf(form.get());
    const QString working = records::StepsText(record);
    const QStringList missingSteps = records::Missing(steps, working);
    // On failure, prints the missing step texts, then "--", then the whole working, so the two can
    // be compared.
    QVERIFY2(missingSteps.isEmpty(), qPrintable(missingSteps.join(u'\n') + "\n--\n" + working));
    const QStringList missingSources = records::Missing(sources, record.sources.join(u'\n'));
    QVERIFY2(missingSources.isEmpty(), qPrintable(missingSources.join(u'\n') + "\n--\n" + record.sources.join(u'\n')));
    // Every row must cite at least one source, even rows whose expected source list is empty.
    QVERIFY(!record.sources.isEmpty());
    // Notes must appear exactly when the row says figures are missing, which only the "2013年" row
    // does.
    QCOMPARE(!record.notes.isEmpty(), missingFigures);
    // The record's closing step must contain "= " followed by the 合计 field's text and "元", tying
    // the last line of the working to the screen's total.
    QVERIFY(record.steps.last().text.contains(QStringLiteral("= %1元").arg(driver::Text(form.get(), "合计"))));
}

// Both limits are strict: a wage exactly at a limit is taken as it is.
void EmploymentRecordsTest::wageBaseText_data()
{
    QTest::addColumn<double>("own");
    QTest::addColumn<QString>("text");
    // 24000 is exactly 3 × 8000, so it is within the limits and is used as it is.
    QTest::newRow("at three times") << 24000.0
                                    << "本人月均工资 24000元在统筹月工资 8000元的60%至300%之间，按24000元计算";
    // Half a yuan over the cap is enough to be cut back to 24000.
    QTest::newRow("just over") << 24000.5
                               << "本人月均工资 24000.5元高于统筹月工资 8000元的300%（24000元），按24000元计算";
    QTest::newRow("at 60%") << 4800.0 << "本人月均工资 4800元在统筹月工资 8000元的60%至300%之间，按4800元计算";
    // 4800.5 is within the limits. The base rounds half to even, giving 4800, while the text still
    // quotes the own wage 4800.5.
    QTest::newRow("half yuan rounds to even")
        << 4800.5 << "本人月均工资 4800.5元在统筹月工资 8000元的60%至300%之间，按4800元计算";
}

void EmploymentRecordsTest::wageBaseText()
{
    QFETCH(double, own);
    QFETCH(QString, text);
    // The text takes the base that WorkInjuryWageBase returns, so any capping or rounding shows in
    // the "按…元计算" ending.
    QCOMPARE(WageBaseText(own, 8000, WorkInjuryWageBase(own, 8000)), text);
}

void EmploymentRecordsTest::gradeArticle_data()
{
    QTest::addColumn<QString>("grade");
    QTest::addColumn<int>("article");
    // An empty grade maps to article 0, which stands for no article.
    QTest::newRow("none") << "" << 0;
    // As the rows show, grade four maps to article 35, grades five and six to 36, and grades seven
    // to ten to 37.
    QTest::newRow("四") << "四" << 35;
    QTest::newRow("五") << "五" << 36;
    QTest::newRow("六") << "六" << 36;
    QTest::newRow("七") << "七" << 37;
    QTest::newRow("十") << "十" << 37;
}

void EmploymentRecordsTest::gradeArticle()
{
    QFETCH(QString, grade);
    QFETCH(int, article);
    QCOMPARE(WorkInjuryGradeArticle(grade), article);
    // Article 0 is skipped; any other article must resolve in the law library under 工伤保险条例.
    if (article)
        QVERIFY(law::Resolve({"工伤保险条例", article}));
}

QTEST_MAIN(EmploymentRecordsTest)
#include "tst_employment_records.moc"
