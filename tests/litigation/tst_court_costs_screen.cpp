// The court-costs screen as a lawyer uses it: pick the kind of case, type
// the amount, choose procedure and closing, press "计算" (or Enter), read the
// fee, what is due and the working; and the other way, the claim behind a fee.
#include "common/ShowMessage.h"
#include "support/ScreenDriver.h"

#include <QCheckBox>
#include <QTest>

using namespace driver;

namespace {
// The four read-only result fields in the order Texts reads them, so each expected list in these
// tests gives lower fee, upper fee, lower due and upper due in that order.
const QStringList kResults = {"受理费下限", "受理费上限", "应交纳下限", "应交纳上限"};

// Reads the field named "计算过程". The tests only check that it is empty or that it contains an
// article citation, never its full text.
QString Working(QWidget* screen)
{
    return Text(screen, "计算过程");
}

// Triggers the calculation by keyboard instead of the button. Focus goes to the amount field first
// so that Return lands on a line edit. Every row of doneWhenCases computes this way.
void ComputeByEnter(QWidget* screen)
{
    auto* amount = Child<QLineEdit>(screen, "标的额");
    amount->setFocus();
    QTest::keyClick(amount, Qt::Key_Return);
}
} // namespace

class CourtCostsScreenTest : public QObject {
    Q_OBJECT
private slots:
    // Pins the fixed layout: the exact order of each combo box's items, the three fields a user
    // types into, and the five result fields that must stay read-only.
    void controlsAreThere()
    {
        const auto screen = OpenScreen("CourtCostsForm");
        QVERIFY(screen);
        QCOMPARE(screen->windowTitle(), QString("计算各类案件诉讼费"));
        QCOMPARE(Items(screen.get(), "案件类型"),
                 QStringList({"财产案件", "离婚案件", "人格权案件", "其他非财产案件", "知识产权民事案件",
                              "劳动争议案件", "商标、专利、海事行政案件", "其他行政案件", "管辖权异议", "申请支付令",
                              "申请公示催告", "申请撤销仲裁裁决或认定仲裁协议效力", "破产案件"}));
        QCOMPARE(Items(screen.get(), "审理程序"), QStringList({"普通程序", "简易程序"}));
        QCOMPARE(Items(screen.get(), "结案方式"), QStringList({"判决", "调解", "撤诉"}));
        QCOMPARE(Items(screen.get(), "计算方式"), QStringList({"计算诉讼费", "反算标的额"}));
        QVERIFY(Child<QCheckBox>(screen.get(), "反诉或第三人请求"));
        for (const char* name : {"标的额", "地方标准", "受理费"})
            QVERIFY(!Child<QLineEdit>(screen.get(), name)->isReadOnly());
        // "反算标的额" is added to kResults because the reverse-calculation result is an output field
        // too.
        for (const QString& name : kResults + QStringList{"反算标的额"})
            QVERIFY(Child<QLineEdit>(screen.get(), name)->isReadOnly());
    }

    // Each row gives kind, amount, procedure, closing and local standard, and expects the four
    // results in kResults order. An empty amount or local standard means that field is left blank.
    void doneWhenCases_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<QString>("closing");
        QTest::addColumn<QString>("local");
        QTest::addColumn<QStringList>("results");
        // Converts the UTF-8 literals here so that each row stays on one short call; the results
        // list is passed on unchanged.
        const auto row = [](const char* tag, const char* kind, const char* amount, const char* procedure,
                            const char* closing, const char* local, QStringList results) {
            QTest::newRow(tag) << QString::fromUtf8(kind) << QString::fromUtf8(amount) << QString::fromUtf8(procedure)
                               << QString::fromUtf8(closing) << QString::fromUtf8(local) << results;
        };
        row("property 1,000,000", "财产案件", "1000000", "普通程序", "判决", "", {"13800", "13800", "13800", "13800"});
        // Simple procedure halves only what is due: the fee stays 13800 and the due amount becomes
        // 6900.
        row("property simple", "财产案件", "1000000", "简易程序", "判决", "", {"13800", "13800", "6900", "6900"});
        // Here the commas are read as thousands separators, unlike "1,0000" in
        // amountReadOnlyInPartIsRefused. Mediation together with simple procedure still halves
        // once, 13800 to 6900.
        row("property mediated and simple", "财产案件", "1,000,000", "简易程序", "调解", "",
            {"13800", "13800", "6900", "6900"});
        // A kind with a range gives differing lower and upper figures, here 1550 and 1800.
        row("divorce 500,000", "离婚案件", "500000", "普通程序", "判决", "", {"1550", "1800", "1550", "1800"});
        row("personality 200,000", "人格权案件", "200000", "普通程序", "判决", "", {"1100", "1500", "1100", "1500"});
        row("IP without amount", "知识产权民事案件", "", "普通程序", "判决", "", {"500", "1000", "500", "1000"});
        row("labour", "劳动争议案件", "", "普通程序", "判决", "", {"10", "10", "10", "10"});
        row("other administrative", "其他行政案件", "", "普通程序", "判决", "", {"50", "50", "50", "50"});
        row("payment order", "申请支付令", "1000000", "普通程序", "判决", "", {"4600", "4600", "4600", "4600"});
        row("bankruptcy 10,000,000", "破产案件", "10000000", "普通程序", "判决", "",
            {"40900", "40900", "40900", "40900"});
        row("bankruptcy 200,000,000", "破产案件", "200000000", "普通程序", "判决", "",
            {"300000", "300000", "300000", "300000"});
        row("set aside an award", "申请撤销仲裁裁决或认定仲裁协议效力", "", "普通程序", "判决", "",
            {"400", "400", "400", "400"});
        // A local standard of 200 with no amount sets all four results to 200.
        row("divorce local standard 200", "离婚案件", "", "普通程序", "判决", "200", {"200", "200", "200", "200"});
        // 15000 gives a fee of 175, and the half keeps two decimals, 87.50, where the fee screens
        // show the same half as 87.5.
        row("halving to fen", "财产案件", "15000", "简易程序", "判决", "", {"175", "175", "87.50", "87.50"});
    }
    void doneWhenCases()
    {
        QFETCH(QString, kind);
        QFETCH(QString, amount);
        QFETCH(QString, procedure);
        QFETCH(QString, closing);
        QFETCH(QString, local);
        QFETCH(QStringList, results);
        const auto screen = OpenScreen("CourtCostsForm");
        Choose(screen.get(), "案件类型", kind);
        Type(screen.get(), "标的额", amount);
        Choose(screen.get(), "审理程序", procedure);
        Choose(screen.get(), "结案方式", closing);
        Type(screen.get(), "地方标准", local);
        // Inputs are set in the screen's field order before Enter. The working must be non-empty
        // for every row.
        ComputeByEnter(screen.get());
        QCOMPARE(Texts(screen.get(), kResults), results);
        QVERIFY(!Working(screen.get()).isEmpty());
    }

    // With mediation and simple procedure both chosen, the working must cite both articles and say
    // the fee is halved only once.
    void mediatedAndSimpleNamesBothArticles()
    {
        const auto screen = OpenScreen("CourtCostsForm");
        Type(screen.get(), "标的额", "1000000");
        Choose(screen.get(), "审理程序", "简易程序");
        Choose(screen.get(), "结案方式", "调解");
        Click(screen.get(), "计算按钮");
        const QString working = Working(screen.get());
        QVERIFY2(working.contains("第十五条、第十六条") && working.contains("只减半一次"), qPrintable(working));
        QVERIFY2(working.contains("法院"), qPrintable(working));
    }

    // With the counterclaim box ticked, 100000 gives a fee of 2300 and a due amount of 1150, and
    // the working must cite article 18.
    void counterclaimIsHalved()
    {
        const auto screen = OpenScreen("CourtCostsForm");
        Type(screen.get(), "标的额", "100000");
        Child<QCheckBox>(screen.get(), "反诉或第三人请求")->setChecked(true);
        Click(screen.get(), "计算按钮");
        QCOMPARE(Texts(screen.get(), kResults), QStringList({"2300", "2300", "1150", "1150"}));
        QVERIFY(Working(screen.get()).contains("第十八条"));
    }

    // 200 lies inside the 50–300 divorce range and is used; 400 lies outside it and is refused
    // with a message naming that range.
    void localStandardOutsideTheRangeIsRefused()
    {
        // Declared before the screen opens; its last() is read after the refused calculation.
        MessageCapture messages;
        const auto screen = OpenScreen("CourtCostsForm");
        Choose(screen.get(), "案件类型", "离婚案件");
        Type(screen.get(), "地方标准", "200");
        Click(screen.get(), "计算按钮");
        QCOMPARE(Text(screen.get(), "受理费下限"), QString("200"));
        Type(screen.get(), "地方标准", "400");
        Click(screen.get(), "计算按钮");
        QVERIFY2(messages.last().contains("不在离婚案件每件50元至300元的幅度内"), qPrintable(messages.last()));
        // No figure of the earlier calculation stays beside the refusal.
        QCOMPARE(Texts(screen.get(), kResults), QStringList({"", "", "", ""}));
        QVERIFY(Working(screen.get()).isEmpty());
    }

    // "1,0000" has its comma where no thousands grouping fits, so unlike "1,000,000" the amount is
    // refused. The message quotes the field name, and no fee appears.
    void amountReadOnlyInPartIsRefused()
    {
        MessageCapture messages;
        const auto screen = OpenScreen("CourtCostsForm");
        Type(screen.get(), "标的额", "1,0000");
        Click(screen.get(), "计算按钮");
        QVERIFY2(messages.last().contains("“标的额”"), qPrintable(messages.last()));
        QCOMPARE(Text(screen.get(), "受理费下限"), QString());
    }

    // Reverse calculation: 13800 maps back to 1000000 and 2300 to 100000. A fee of 50 only says
    // the claim is at most 10000, and a fee below 50 has no claim behind it, "无".
    void claimBehindFee_data()
    {
        QTest::addColumn<QString>("fee");
        QTest::addColumn<QString>("claim");
        QTest::newRow("13,800") << "13800"
                                << "1000000";
        QTest::newRow("2,300") << "2300"
                               << "100000";
        QTest::newRow("50") << "50"
                            << "不超过10000元";
        QTest::newRow("below 50") << "30"
                                  << "无";
    }
    void claimBehindFee()
    {
        QFETCH(QString, fee);
        QFETCH(QString, claim);
        const auto screen = OpenScreen("CourtCostsForm");
        // The fee field is disabled until the mode switches to reverse, and switching disables the
        // amount field, so in each mode only one of the two inputs is live.
        QVERIFY(!Child<QLineEdit>(screen.get(), "受理费")->isEnabled());
        Choose(screen.get(), "计算方式", "反算标的额");
        QVERIFY(Child<QLineEdit>(screen.get(), "受理费")->isEnabled());
        QVERIFY(!Child<QLineEdit>(screen.get(), "标的额")->isEnabled());
        Type(screen.get(), "受理费", fee);
        Click(screen.get(), "计算按钮");
        QCOMPARE(Text(screen.get(), "反算标的额"), claim);
        QVERIFY(Working(screen.get()).contains("第十三条第一项"));
    }

    // The print is split on CRLF, and each "label:value" line must appear whole. The working
    // follows the "计算过程:" line and must include the divorce range with its article.
    void printShowsInputsResultsAndWorking()
    {
        const auto screen = OpenScreen("CourtCostsForm");
        Choose(screen.get(), "案件类型", "离婚案件");
        Type(screen.get(), "标的额", "500000");
        Click(screen.get(), "计算按钮");
        const QStringList lines = PrintText(screen.get()).split("\r\n");
        for (const char* line :
             {"案件类型:离婚案件", "标的额:500000", "审理程序:普通程序", "结案方式:判决", "受理费下限:1550",
              "受理费上限:1800", "应交纳下限:1550", "应交纳上限:1800", "计算过程:"})
            QVERIFY2(lines.contains(QString::fromUtf8(line)), qPrintable(line + QString("\n") + lines.join('\n')));
        QVERIFY(lines.join('\n').contains("离婚案件每件50元至300元（第十三条第二项）"));
        // The picks survive printing.
        QCOMPARE(Text(screen.get(), "案件类型"), QString("离婚案件"));
    }

    // In reverse mode the print starts with exactly these four lines: mode, fee, claim and the
    // working heading, with no case-kind or procedure lines before them.
    void printOfTheClaimBehindAFee()
    {
        const auto screen = OpenScreen("CourtCostsForm");
        Choose(screen.get(), "计算方式", "反算标的额");
        Type(screen.get(), "受理费", "13800");
        Click(screen.get(), "计算按钮");
        const QStringList lines = PrintText(screen.get()).split("\r\n");
        QCOMPARE(lines.mid(0, 4),
                 QStringList({"计算方式:反算标的额", "受理费:13800", "反算标的额:1000000", "计算过程:"}));
    }

    // Return pressed while the checkbox has focus must still compute. 100000 with the counterclaim
    // ticked gives a due amount of 1150, as in counterclaimIsHalved.
    void enterOnTheCheckBoxComputes()
    {
        const auto screen = OpenScreen("CourtCostsForm");
        Type(screen.get(), "标的额", "100000");
        auto* box = Child<QCheckBox>(screen.get(), "反诉或第三人请求");
        box->setChecked(true);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(Text(screen.get(), "应交纳下限"), QString("1150"));
    }

    // "重新计算提示" is empty right after a calculation. It becomes non-empty once any input changes,
    // typed text or the checkbox alike, and the next calculation clears it again.
    void changedInputMarksResultsStale()
    {
        const auto screen = OpenScreen("CourtCostsForm");
        Type(screen.get(), "标的额", "1000000");
        Click(screen.get(), "计算按钮");
        auto* stale = Child<QLabel>(screen.get(), "重新计算提示");
        QVERIFY(stale && stale->text().isEmpty());
        Type(screen.get(), "标的额", "2000000");
        QVERIFY(!stale->text().isEmpty());
        Click(screen.get(), "计算按钮");
        QVERIFY(stale->text().isEmpty());
        Child<QCheckBox>(screen.get(), "反诉或第三人请求")->setChecked(true);
        QVERIFY(!stale->text().isEmpty());
    }
};

QTEST_MAIN(CourtCostsScreenTest)
#include "tst_court_costs_screen.moc"
