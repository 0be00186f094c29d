// The calculation records of the lawyer-fee and income screens: compute as a
// lawyer does, then read the record against the fields.
#include "litigation/RecordChecks.h"

#include <QTest>
#include <memory>

using namespace driver;

// Each row names a screen class, the settings to fill in and what its calculation record must then
// say. The slot below passes the row to records::ComputeAndCheckRow, which opens the screen, fills
// it, clicks 计算按钮 and reads the record against the fields.
class LawyerFeeRecordsTest : public QObject {
    Q_OBJECT
private slots:
    void recordRepeatsTheScreen_data()
    {
        // AddColumns declares nine columns, and every row below streams its values in that same
        // order: screen, settings, title, inputs, results, total field, figures, sources and
        // articles.
        records::AddColumns();

        // Both civil rows share this list. Each control named here must appear among the record's
        // inputs with the same text the screen shows.
        const QStringList civilInputs{"基本费用", "标的额",   "立案难度", "交通状况",   "诉讼保全",
                                      "调查取证", "管辖异议", "有无反诉", "结果关联度", "通信能力"};
        // With the preset circumstances, each weight times the 10000 base gives one term of the
        // sum: 100, 50, 100, 100, 100, 100, 0 and 3, adding up to 10553. Then 1% of 1000000 is
        // added, giving 20553. The smallest preset weight, 0.0003, must also be named in the
        // working.
        QTest::newRow("civil agency fee, preset circumstances")
            << "CivilLitigationFeeForm" << QStringList{"基本费用=10000", "标的额=1000000"} << "民事诉讼代理费计算书"
            << civilInputs << QStringList{"应收代理费"} << "应收代理费"
            << QStringList{"10000 + 100 + 50 + 100 + 100 + 100 + 100 + 0 + 3 = 10553元",
                           "1000000 × 1% + 10553 = 20553元", "0.0003"}
            << QStringList{"收费系数"} << QStringList{"第四条", "第十条"};
        // Tying the fee to 回款额 puts 3000 more in the sum, so 10553 becomes 13553. This is 0.3
        // times the 10000 base. The record must also cite the limits on contingency fees,
        // including 第十一条.
        QTest::newRow("civil agency fee tied to the money recovered")
            << "CivilLitigationFeeForm" << QStringList{"基本费用=10000", "标的额=0", "结果关联度=回款额"}
            << "民事诉讼代理费计算书" << civilInputs << QStringList{"应收代理费"} << "应收代理费"
            << QStringList{"回款额", "3000", "= 13553元"} << QStringList{"收费系数"}
            << QStringList{"严格限制风险代理收费金额", "第十一条"};
        // An empty articles list asks for no citation text. CheckRecord still requires each cited
        // article to resolve.
        QTest::newRow("criminal defence over three stages")
            << "CriminalDefenseFeeForm" << QStringList{"阶段=侦查和审查起诉和一审"} << "刑事辩护费计算书"
            << QStringList{"基本费用", "羁押地区", "涉案人数", "罪名", "阶段", "取保候审", "会见难度"}
            << QStringList{"刑事辩护费"} << "刑事辩护费" << QStringList{"8000 + 0 + 0 + 16000 + 80 + 4000 = 28080元"}
            << QStringList{"收费系数"} << QStringList{};
        // The retainer's single result 应收顾问费 is also the field that the record's total must
        // repeat.
        QTest::newRow("counsel retainer")
            << "CounselRetainerFeeForm" << QStringList{"基本费用=20000"} << "法律顾问费计算书"
            << QStringList{"基本费用", "注册资本", "成立年限", "服务方式", "行业类型"} << QStringList{"应收顾问费"}
            << "应收顾问费" << QStringList{"20000 + 600 + 200 + 400 + 200 = 21400元"} << QStringList{"收费系数"}
            << QStringList{"第四条"};
        // An empty total field means the record must carry no total. The prices are words, so
        // CheckRecord expects them to carry no 元 unit.
        QTest::newRow("other services, a sum and a rate")
            << "OtherServicesFeeForm" << QStringList{"写诉状=需要计算", "审合同=四到八页"} << "其他法律服务收费计算书"
            << QStringList{"写诉状", "审合同", "律师函", "商务谈判"}
            << QStringList{"写诉状费", "审合同费", "律师函费", "商务谈判费"} << QString()
            << QStringList{"500", "四到八页，每页400元", "不收费"} << QStringList{"服务价目"} << QStringList{};
        // The minimum wage typed by the user, 2420, times the rate of 10 gives 24200. The sources
        // must say the wage came from the user.
        QTest::newRow("contracting fee") << "LawyerContractingFeeForm"
                                         << QStringList{"最新的最低工资=2420", "交费比例=10"} << "律师承包费计算书"
                                         << QStringList{"最新的最低工资", "交费比例"} << QStringList{"承包费结果"}
                                         << "承包费结果" << QStringList{"2420 × 10 = 24200元"}
                                         << QStringList{"最低工资2420元（用户录入）"} << QStringList{};
        // The tax rate is left at its preset, 0.1445. Tax of 14450 plus the firm's 10000 share
        // makes 24450, and 100000 minus that leaves 75550.
        QTest::newRow("income split at the preset tax rate")
            << "LawyerIncomeSplitForm" << QStringList{"当事人交款额=100000", "律所税前收钱比例=0.1"}
            << "律师收入分配计算书" << QStringList{"当事人交款额", "律所税前收钱比例", "律所交税税率"}
            << QStringList{"律师提取金额", "所里收钱金额"} << "律师提取金额"
            << QStringList{"100000 × 0.1445 + 100000 × 0.1 = 24450元", "100000 − 24450 = 75550元"}
            << QStringList{"律所交税税率0.1445（程序预设）"} << QStringList{};
        // All three tax rows read these four controls, including the chosen schedule, back from
        // the record's inputs.
        const QStringList taxInputs{"个人收入", "五险一金之和", "个税起征点", "税率表"};
        // Taxable income is 20000 − 2000 − 5000 = 13000, which falls in the 12000 to 25000
        // bracket: 13000 × 20% − 1410 = 1190. The listed figures 90, 900 and 200 must also appear
        // in the working; they add up to the same 1190.
        QTest::newRow("income tax, 2019 schedule, third bracket")
            << "IncomeTaxForm" << QStringList{"税率表=2019年税率表", "个人收入=20000", "五险一金之和=2000"}
            << "个人所得税计算书" << taxInputs << QStringList{"税基", "应缴税额"} << "应缴税额"
            << QStringList{"20000 − 2000 − 5000 = 13000元",
                           "13000 × 20% − 1410 = 1190元",
                           "超过12000元至25000元的部分",
                           "90",
                           "900",
                           "200"}
            << QStringList{"2019年税率表", "个税起征点5000元（随2019年税率表"} << QStringList{"第三条"};
        // With no schedule picked the 2011 schedule applies, with 3500 as the threshold. An income
        // of 5000 then leaves 1500 taxable, the top of the first bracket: 1500 × 3% = 45.
        QTest::newRow("income tax at the top of the first 2011 bracket")
            << "IncomeTaxForm" << QStringList{"个人收入=5000"} << "个人所得税计算书" << taxInputs
            << QStringList{"税基", "应缴税额"} << "应缴税额" << QStringList{"不超过1500元的", "1500 × 3% − 0 = 45元"}
            << QStringList{"2011年税率表", "3500"} << QStringList{"决定"};
        // A typed threshold of 4000 above an income of 3000 gives a base of −1000. The record
        // shows it as it stands rather than clamping it to zero.
        QTest::newRow("income tax, threshold typed, nothing taxable")
            << "IncomeTaxForm" << QStringList{"个人收入=3000", "个税起征点=4000"} << "个人所得税计算书" << taxInputs
            << QStringList{"税基", "应缴税额"} << "应缴税额" << QStringList{"= -1000元"}
            << QStringList{"个税起征点4000元（用户录入）"} << QStringList{};
    }

    // ComputeAndCheckRow fetches the nine columns by the names AddColumns gave them, so it works
    // only inside a slot whose _data function called AddColumns.
    void recordRepeatsTheScreen() { records::ComputeAndCheckRow(); }
};

// QTEST_MAIN creates the application object that the widget screens need.
QTEST_MAIN(LawyerFeeRecordsTest)
#include "tst_lawyerfee_records.moc"
