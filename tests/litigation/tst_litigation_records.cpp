// The calculation records of the court-fee, arbitration-fee and court-costs
// screens: compute as a lawyer does, then read the record against the fields.
#include "common/ShowMessage.h"
#include "litigation/RecordChecks.h"

#include <QTest>
#include <memory>

using namespace driver;

// Opens a screen by its object name, fills its fields, presses its compute button and reads the
// screen's calculation record against what the screen shows. The rows built in
// recordRepeatsTheScreen_data are consumed by records::ComputeAndCheckRow. The other two slots
// read the record straight from the ToolForm behind the opened widget. A record is a list of
// steps, each either a text line or a table. A refused input must empty the record that an earlier
// computation left.
class LitigationRecordsTest : public QObject {
    Q_OBJECT
private slots:
    // Rows are streamed in the column order set up by records::AddColumns: the screen's object
    // name, the inputs as name=value, then the title, the field names, the strings and the lists
    // the record is checked against.
    void recordRepeatsTheScreen_data()
    {
        records::AddColumns();

        // The acceptance rows share the same two result fields: the fee and its half.
        const QStringList acceptance{"受理费", "受理费减半"};
        // At 2500000 the amount reaches the fifth bracket. The working must list that bracket's
        // 0.8% share, 500000 × 0.8% = 4000, the total of 26800 and its half of 13400.
        QTest::newRow("acceptance fee, fifth part reached")
            << "AcceptanceFeeForm" << QStringList{"标的额=2500000"} << "受理费计算书" << QStringList{"标的额"}
            << acceptance << "受理费"
            << QStringList{"超过200万元至500万元的部分", "0.8%", "4000", "= 26800元", "26800 ÷ 2 = 13400元"}
            << QStringList{"《诉讼费用交纳办法》第十三条第一项"} << QStringList{"第十三条", "第十五条"};
        // 10000 sits on the first bound, where the fee is 50 whichever bracket takes it, halved to
        // 25.
        QTest::newRow("acceptance fee at the first bound")
            << "AcceptanceFeeForm" << QStringList{"标的额=10000"} << "受理费计算书" << QStringList{"标的额"}
            << acceptance << "受理费" << QStringList{"不超过1万元的", "受理费 = 50元", "50 ÷ 2 = 25元"}
            << QStringList{"第十三条第一项"} << QStringList{"第十三条"};
        // With an amount of 0 the record must say it was not recalculated and show a half of 0.
        // The last list is empty.
        QTest::newRow("acceptance fee without an amount")
            << "AcceptanceFeeForm" << QStringList{"标的额=0"} << "受理费计算书" << QStringList{"标的额"} << acceptance
            << "受理费" << QStringList{"未重新计算", "受理费减半 = 0 ÷ 2 = 0元"} << QStringList{"第十三条第一项"}
            << QStringList{};
        // For enforcement, 10000 also gives 50, halved to 25.
        QTest::newRow("enforcement fee at 10000, the second bracket's bound")
            << "EnforcementFeeForm" << QStringList{"标的额=10000"} << "执行费计算书" << QStringList{"标的额"}
            << QStringList{"执行费", "执行费减半"} << "执行费" << QStringList{"执行费 = 50元", "25元"}
            << QStringList{"第十四条第一项"} << QStringList{"第十四条"};
        // At 1000000 the bracket shares add up to 5520, above the 5000 ceiling. The record must
        // state the ceiling, and the half is taken of 5000, giving 2500.
        QTest::newRow("preservation fee above its ceiling")
            << "PreservationFeeForm" << QStringList{"标的额=1000000"} << "保全费计算书" << QStringList{"标的额"}
            << QStringList{"保全费", "保全费减半"} << "保全费"
            << QStringList{"30 + 990 + 4500 = 5520元", "超过最高限额5000元，按5000元交纳", "2500元"}
            << QStringList{"第十四条第二项", "最高不超过5000元"} << QStringList{"第十四条"};
        // The arbitration record must show each fee as a sum of bracket shares, 21550 and 20000,
        // and their total of 41550.
        QTest::newRow("arbitration fees")
            << "ArbitrationFeeForm" << QStringList{"争议金额=2000000"} << "仲裁费计算书" << QStringList{"争议金额"}
            << QStringList{"受理费", "处理费", "合计"} << "合计"
            << QStringList{"受理费 = 100 + 2450 + 2000 + 3000 + 6000 + 5000 + 3000 = 21550元", "0.3%",
                           "处理费 = 5000 + 6000 + 5000 + 4000 = 20000元", "21550 + 20000 = 41550元"}
            << QStringList{"仲裁案件受理费表", "案件处理费"} << QStringList{"第二条"};
        // The first four result fields are used by the property and divorce rows; the
        // reverse-computed amount alone is used by the claim-behind-a-fee row.
        const QStringList costs{"受理费下限", "受理费上限", "应交纳下限", "应交纳上限", "反算标的额"};
        QTest::newRow("court costs of a property case, summary procedure")
            << "CourtCostsForm" << QStringList{"案件类型=财产案件", "标的额=1000000", "审理程序=简易程序"}
            << "诉讼费计算书" << QStringList{"案件类型", "标的额", "审理程序", "结案方式"} << costs.mid(0, 4)
            << "应交纳上限" << QStringList{"超过50万元至100万元的部分", "13800", "6900"}
            << QStringList{"《诉讼费用交纳办法》"} << QStringList{"第十三条", "第十六条"};
        // The local standard of 100 comes from the user's entry, and the record must say so.
        QTest::newRow("court costs of a divorce within the local standard")
            << "CourtCostsForm" << QStringList{"案件类型=离婚案件", "地方标准=100", "反诉或第三人请求=是"}
            << "诉讼费计算书" << QStringList{"案件类型", "地方标准"} << costs.mid(0, 4) << "应交纳上限"
            << QStringList{"100元"} << QStringList{"地方标准每件100元（用户录入"} << QStringList{"第十三条"};
        // Reversing a fee of 13800 must give back 1000000, the amount that gives 13800 in the
        // summary-procedure row. The highlighted result is an empty QString.
        QTest::newRow("claim behind a fee")
            << "CourtCostsForm" << QStringList{"计算方式=反算标的额", "受理费=13800"} << "诉讼费计算书（反算标的额）"
            << QStringList{"计算方式", "受理费"} << QStringList{"反算标的额"} << QString() << QStringList{"1000000"}
            << QStringList{"《诉讼费用交纳办法》"} << QStringList{"第十三条"};
    }

    // Every check for a row happens inside records::ComputeAndCheckRow, working on the current
    // row's data.
    void recordRepeatsTheScreen() { records::ComputeAndCheckRow(); }

    // The working of the court-costs screen is the working of its record, line
    // for line, with the table of the brackets beside it.
    void courtCostsWorkingIsTheRecordsLines()
    {
        const std::unique_ptr<QWidget> form = OpenScreen(QStringLiteral("CourtCostsForm"));
        records::Fill(form.get(), {QStringLiteral("标的额=123456"), QStringLiteral("结案方式=调解")});
        Click(form.get(), QStringLiteral("计算按钮"));
        // This assumes the widget opened for CourtCostsForm is a ToolForm. The reference is read
        // after the click, so it holds the new record.
        const calc::Record& record = static_cast<ToolForm*>(form.get())->calculationRecord();
        QStringList lines;
        int tables = 0;
        // Table steps are counted separately. Only text steps become lines, which, joined by
        // newlines, must equal the working view's text exactly.
        for (const calc::Step& step : record.steps) {
            if (step.table)
                ++tables;
            else
                lines << step.text;
        }
        QCOMPARE(lines.join(QLatin1Char('\n')), Text(form.get(), QStringLiteral("计算过程")));
        // The record holds exactly one table step.
        QCOMPARE(tables, 1);
    }

    // A refused case leaves no record of an earlier computation behind.
    void refusalLeavesNoRecord()
    {
        // MessageCapture takes the message the refusal shows, so no dialog waits for an answer.
        MessageCapture messages;
        const std::unique_ptr<QWidget> form = OpenScreen(QStringLiteral("CourtCostsForm"));
        records::Fill(form.get(), {QStringLiteral("标的额=100000")});
        Click(form.get(), QStringLiteral("计算按钮"));
        // A valid amount is computed first, so there is a record for the refusal to clear.
        QVERIFY(!static_cast<ToolForm*>(form.get())->calculationRecord().empty());
        records::Fill(form.get(), {QStringLiteral("标的额=-5")});
        Click(form.get(), QStringLiteral("计算按钮"));
        // The negative amount must both show a message and leave the record empty.
        QVERIFY(!messages.last().isEmpty());
        QVERIFY(static_cast<ToolForm*>(form.get())->calculationRecord().empty());
    }
};

QTEST_MAIN(LitigationRecordsTest)
#include "tst_litigation_records.moc"
