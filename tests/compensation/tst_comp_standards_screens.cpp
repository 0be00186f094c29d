// The personal-injury screens with the firm's standards files: rows from the
// files, "请升级" as an offer to enter a year, the "标准数据" dialog and the
// 2022 rule on the rural screens.
#include "common/Clock.h"
#include "common/ShowMessage.h"
#include "compensation/CompScreenTest.h"
#include "support/StandardsFolders.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

using standards::Folder;
using standards::kCompHeader;
using standards::TestFolders;

namespace {
// The name of the standards file that TestFolders writes into and reads back from each folder.
const QString kFile = QStringLiteral("人身损害赔偿标准.csv");
// The order matters: the slots below pick screens by index, with 0 urban disability, 1 rural
// disability, 2 urban death and 3 rural death.
const QStringList kScreens = {"UrbanDisabilityCompForm", "RuralDisabilityCompForm", "UrbanDeathCompForm",
                              "RuralDeathCompForm"};
// These are the dialog's figure fields, in the same order as the figures in a csv row after the
// year. AnswerOffer types figures[i] into entry i.
const QStringList kFigureFields = {"城镇居民人均可支配收入",   "城镇居民人均消费支出", "农村居民人均纯收入",
                                   "农村居民人均生活消费支出", "职工月平均工资",       "住宿费每日",
                                   "住院伙食补助每日"};
// The exact last line of the print when the 2022 rule was applied; it is compared whole.
const QString kRulePrinted =
    QStringLiteral("计算标准:事故发生在2022年5月1日以后，依法释〔2022〕14号，赔偿金按城镇居民人均可支配收入、"
                   "被扶养人生活费按城镇居民人均消费支出计算");

// The compensation field of a screen: the disability or death amount.
QString CompensationField(const QString& screen)
{
    // Chooses the field by the "Disability" part of the class name; every other screen is taken as
    // a death screen.
    return screen.contains(QStringLiteral("Disability")) ? QStringLiteral("伤残赔偿金") : QStringLiteral("死亡赔偿金");
}

// Presets (born 1988-8-8, 20 years of compensation, grade "一" where it is
// asked) with the accident year and 10 hospital days.
QVariantMap InputsFor(const QString& screen, const QString& year)
{
    // Ten hospital days make the meal amount ten times the per-day figure, so 70 gives 700, 80
    // gives 800 and 0 gives 0.
    QVariantMap inputs{{"事故发生日年", year}, {"住院天数", "10"}};
    if (screen.contains(QStringLiteral("Disability")))
        inputs.insert(QStringLiteral("伤残等级"), QStringLiteral("一"));
    return inputs;
}

// Answers the next modal: on the "请升级" box presses `button`; for "录入标准"
// then types `figures` into the dialog and presses `dialogButton`.
void AnswerOffer(const QString& button, const QStringList& figures = {},
                 const QString& dialogButton = QStringLiteral("确定按钮"))
{
    // The handler must be registered before the calculate click that opens the box. It first
    // checks that both the default button and Escape mean 继续计算, so dismissing the box goes on with
    // zeros.
    driver::OnNextModal([=](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("请升级"));
        QCOMPARE(box->defaultButton()->text(), QStringLiteral("继续计算"));
        QCOMPARE(box->escapeButton()->text(), QStringLiteral("继续计算"));
        // The dialog handler is queued before the box's button is clicked, because that click
        // opens the dialog modally.
        if (!figures.isEmpty() || button == QStringLiteral("录入标准"))
            driver::OnNextModal([=](QWidget* dialog) {
                QCOMPARE(dialog->objectName(), QStringLiteral("StandardsDialog"));
                for (int i = 0; i < figures.size(); ++i)
                    driver::Type(dialog, kFigureFields.at(i), figures.at(i));
                driver::Click(dialog, dialogButton);
                // A dialog still visible after the button means the figures were refused.
                // Cancelling closes it so the calculation can go on.
                if (dialog->isVisible()) // the figures were refused: give up
                    driver::Click(dialog, QStringLiteral("取消按钮"));
            });
        // A button text that matches none of the box's buttons clicks nothing.
        for (QAbstractButton* b : box->buttons())
            if (b->text() == button)
                b->click();
    });
}
} // namespace

class CompStandardsScreensTest : public QObject {
    Q_OBJECT
private slots:
    // Today is set well after every accident year used here, including the 2022 rule's start date.
    void initTestCase() { Clock::setToday(QDate(2026, 6, 1)); }
    void cleanupTestCase() { Clock::reset(); }

    // A row for 2013 beside the program serves all four screens; a row of the
    // user's file for the same year wins.
    void rowsFromTheFiles_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("besideOnly");
        QTest::addColumn<QString>("withUserRow");
        // The besideOnly amounts use the beside-program row: urban 36469 × 20 = 729380 and rural
        // 16476 × 20 = 329520, since 2013 is before the 2022 rule. The withUserRow amounts use the
        // user row: 40000 × 20 = 800000 and 20000 × 20 = 400000.
        QTest::newRow("urban disability") << kScreens[0] << "729380"
                                          << "800000";
        QTest::newRow("rural disability") << kScreens[1] << "329520"
                                          << "400000";
        QTest::newRow("urban death") << kScreens[2] << "729380"
                                     << "800000";
        QTest::newRow("rural death") << kScreens[3] << "329520"
                                     << "400000";
    }
    void rowsFromTheFiles()
    {
        QFETCH(QString, screen);
        QFETCH(QString, besideOnly);
        QFETCH(QString, withUserRow);
        TestFolders folders;
        // write is called on the class, while the `folders` object defines the folders for the
        // rest of the slot.
        TestFolders::write(Folder::Beside, kFile, kCompHeader + "2013,36469,24046,16476,11879,4672,60,70\n");
        MessageCapture capture;
        auto form = driver::OpenScreen(screen);
        comp::Enter(form.get(), InputsFor(screen, "2013"));
        driver::Click(form.get(), "计算按钮");
        QCOMPARE(capture.messages(), QStringList());
        QCOMPARE(driver::Text(form.get(), CompensationField(screen)), besideOnly);
        // Meals are 70 × 10 = 700, and on the death screens the funeral cost is 4672 × 6 = 28032.
        QCOMPARE(driver::Text(form.get(), "住院伙食补助"), QStringLiteral("700"));
        if (screen.contains(QStringLiteral("Death")))
            QCOMPARE(driver::Text(form.get(), "丧葬费"), QStringLiteral("28032"));

        // The user row is written only after the first calculation, and the next click picks it up
        // on the same open form: the user's row for the year beats the beside-program row, with
        // meals now 80 × 10 = 800.
        TestFolders::write(Folder::User, kFile, kCompHeader + "2013,40000,24046,20000,11879,4672,60,80\n");
        driver::Click(form.get(), "计算按钮");
        QCOMPARE(capture.messages(), QStringList());
        QCOMPARE(driver::Text(form.get(), CompensationField(screen)), withUserRow);
        QCOMPARE(driver::Text(form.get(), "住院伙食补助"), QStringLiteral("800"));
    }

    // A bad row is reported once, by file, line and column; the good rows
    // are used and nothing typed is lost.
    void badRowReportedOnce()
    {
        TestFolders folders;
        const QString path = TestFolders::write(Folder::Beside, kFile,
                                                kCompHeader + "2013,36469,24046,16476,11879,4672,60,70\n"
                                                              "2014,40830,,18337,13553,5223,60,70\n");
        MessageCapture capture;
        const QString screen = kScreens[0];
        auto form = driver::OpenScreen(screen);
        comp::Enter(form.get(), InputsFor(screen, "2013"));
        driver::Type(form.get(), "医疗费", "1234");
        driver::Click(form.get(), "计算按钮");
        // One warning only, while the good 2013 row still gives 729380 and the typed medical cost
        // survives the calculation.
        QCOMPARE(capture.messages().size(), 1);
        QCOMPARE(capture.icons(), QList<QMessageBox::Icon>{QMessageBox::Warning});
        QVERIFY2(capture.last().contains(QDir::toNativeSeparators(path) +
                                         QStringLiteral(" 第3行，“城镇居民人均消费支出”列")),
                 qPrintable(capture.last()));
        QCOMPARE(driver::Text(form.get(), "伤残赔偿金"), QStringLiteral("729380"));
        QCOMPARE(driver::Text(form.get(), "医疗费"), QStringLiteral("1234"));

        // A second calculation with the same files shows no message, so the bad row is reported
        // once per form rather than once per calculation.
        capture.clear();
        driver::Click(form.get(), "计算按钮");
        QCOMPARE(capture.messages(), QStringList());
        // The bad year is not there: "请升级" as before.
        comp::Enter(form.get(), InputsFor(screen, "2014"));
        driver::Click(form.get(), "计算按钮");
        QCOMPARE(capture.messages(), QStringList{"请升级"});
        QCOMPARE(driver::Text(form.get(), "伤残赔偿金"), QStringLiteral("0"));
    }

    // "请升级" → "录入标准" → the seven figures → "确定": saved in the user's
    // file and used; the next calculation asks nothing.
    void enteringAMissingYear()
    {
        // No capture here, so the real box opens and AnswerOffer handles it and the dialog after
        // it.
        TestFolders folders;
        const QString screen = kScreens[2];
        auto form = driver::OpenScreen(screen);
        comp::Enter(form.get(), InputsFor(screen, "2013"));
        AnswerOffer(QStringLiteral("录入标准"), {"36469", "24046", "16476", "11879", "4672", "60", "70"});
        driver::Click(form.get(), "计算按钮");
        QCOMPARE(driver::Text(form.get(), "死亡赔偿金"), QStringLiteral("729380"));
        QCOMPARE(driver::Text(form.get(), "丧葬费"), QStringLiteral("28032"));
        QCOMPARE(driver::Text(form.get(), "住院伙食补助"), QStringLiteral("700"));
        // The user file is written with CRLF line ends; part 1 after the header must be the
        // entered row exactly as typed.
        QCOMPARE(QString::fromUtf8(TestFolders::read(Folder::User, kFile)).split(QStringLiteral("\r\n")).value(1),
                 QStringLiteral("2013,36469,24046,16476,11879,4672,60,70"));
        QCOMPARE(driver::Text(form.get(), "事故发生日年"), QStringLiteral("2013"));

        // The capture is created only now, so that the second calculation proves the saved row is
        // found without asking again.
        MessageCapture capture;
        driver::Click(form.get(), "计算按钮");
        QCOMPARE(capture.messages(), QStringList());
        QCOMPARE(driver::Text(form.get(), "死亡赔偿金"), QStringLiteral("729380"));
    }

    // Any other answer goes on with every figure 0, as "请升级" always has.
    void notEnteringGivesZeros_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("figures");
        QTest::addColumn<QString>("dialogButton");
        // One row goes straight on; the others choose 录入标准 but end with no row: the dialog is
        // cancelled after one figure, "36,469" with a comma is refused, or a consumption of 0 is
        // refused. In the two refused cases AnswerOffer cancels the still-open dialog.
        QTest::newRow("继续计算") << "继续计算" << QStringList() << "";
        QTest::newRow("dialog cancelled") << "录入标准" << QStringList{"36469"} << "取消按钮";
        QTest::newRow("figures refused") << "录入标准"
                                         << QStringList{"36,469", "24046", "16476", "11879", "4672", "60", "70"}
                                         << "确定按钮";
        QTest::newRow("zero refused") << "录入标准" << QStringList{"36469", "0", "16476", "11879", "4672", "60", "70"}
                                      << "确定按钮";
    }
    void notEnteringGivesZeros()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, figures);
        QFETCH(QString, dialogButton);
        TestFolders folders;
        const QString screen = kScreens[0];
        auto form = driver::OpenScreen(screen);
        comp::Enter(form.get(), InputsFor(screen, "2013"));
        // Lost earnings of 3 × 100 = 300 are the only non-zero amount once every standard is 0, so
        // the total must be exactly 300.
        driver::Type(form.get(), "误工天数", "3");
        driver::Type(form.get(), "最近三年日平均收入", "100");
        AnswerOffer(button, figures, dialogButton);
        driver::Click(form.get(), "计算按钮");
        QCOMPARE(driver::Text(form.get(), "伤残赔偿金"), QStringLiteral("0"));
        QCOMPARE(driver::Text(form.get(), "住院伙食补助"), QStringLiteral("0"));
        QCOMPARE(driver::Text(form.get(), "合计"), QStringLiteral("300"));
        // Nothing may have been saved: the user's file stays empty in every row.
        QVERIFY(TestFolders::read(Folder::User, kFile).isEmpty());
    }

    // Under a capture the offer is the plain message, answered the old way.
    void capturedOfferKeepsThePartsBehaviour()
    {
        // Under a capture the offer is not shown as a box; its text 请升级 is recorded, its details
        // name the year, and it is answered like 继续计算, giving 0.
        TestFolders folders;
        MessageCapture capture;
        const QString screen = kScreens[1];
        auto form = driver::OpenScreen(screen);
        comp::Enter(form.get(), InputsFor(screen, "2013"));
        driver::Click(form.get(), "计算按钮");
        QCOMPARE(capture.messages(), QStringList{"请升级"});
        QVERIFY(capture.details().first().contains(QStringLiteral("2013")));
        QCOMPARE(driver::Text(form.get(), "伤残赔偿金"), QStringLiteral("0"));

        // A capture can be told to answer "录入标准".
        capture.clear();
        // With 录入标准 as the capture's answer, the standards dialog still opens as a real modal, so
        // OnNextModal fills it. The result is rural 16476 × 20 = 329520.
        capture.answerNext(QStringLiteral("录入标准"));
        driver::OnNextModal([](QWidget* dialog) {
            const QStringList figures{"36469", "24046", "16476", "11879", "4672", "60", "70"};
            for (int i = 0; i < figures.size(); ++i)
                driver::Type(dialog, kFigureFields.at(i), figures.at(i));
            driver::Click(dialog, "确定按钮");
        });
        driver::Click(form.get(), "计算按钮");
        QCOMPARE(capture.messages(), QStringList{"请升级"});
        QCOMPARE(driver::Text(form.get(), "伤残赔偿金"), QStringLiteral("329520"));
    }

    // "标准数据" shows the row in force for the selected year: a built-in one
    // cannot be changed, a missing one can be entered and is saved.
    void standardsButton()
    {
        // The dialog opens on the form's year 2012. That row is built in, so its figures are shown
        // read-only.
        TestFolders folders;
        const QString screen = kScreens[3];
        auto form = driver::OpenScreen(screen);
        comp::Enter(form.get(), {{"事故发生日年", "2012"}});
        QStringList shown;
        bool readOnly = false;
        driver::OnNextModal([&](QWidget* dialog) {
            QCOMPARE(driver::Text(dialog, "年份"), QStringLiteral("2012"));
            for (const QString& name : kFigureFields)
                shown << driver::Text(dialog, name);
            readOnly = driver::Child<QLineEdit>(dialog, kFigureFields.first())->isReadOnly();
            // Another year, with no row yet: entered and saved.
            driver::Choose(dialog, "年份", "2020");
            const QStringList figures{"75602", "46358", "28928", "20913", "9407", "50", "100"};
            for (int i = 0; i < figures.size(); ++i)
                driver::Type(dialog, kFigureFields.at(i), figures.at(i));
            driver::Click(dialog, "确定按钮");
        });
        driver::Click(form.get(), "标准数据按钮");
        QCOMPARE(shown, (QStringList{"32903", "21984", "14736", "11078", "4201", "50", "50"}));
        QVERIFY(readOnly);
        QCOMPARE(driver::Text(form.get(), "事故发生日年"), QStringLiteral("2012"));

        MessageCapture capture;
        // The 2020 row was saved by the dialog, so no offer appears. Rural death: 28928 × 20 =
        // 578560, and the funeral cost is 9407 × 6 = 56442.
        comp::Enter(form.get(), InputsFor(screen, "2020"));
        driver::Click(form.get(), "计算按钮");
        QCOMPARE(capture.messages(), QStringList());
        // Before May 2022: a rural victim's own figures.
        QCOMPARE(driver::Text(form.get(), "死亡赔偿金"), QStringLiteral("578560"));
        QCOMPARE(driver::Text(form.get(), "丧葬费"), QStringLiteral("56442"));
    }

    // Rural screens: an accident from 2022-05-01 on uses the urban figures and
    // says so beside the results and in print; the day before, the rural ones.
    void urbanFiguresForRuralVictimsSinceMay2022_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("compensation");
        QTest::addColumn<QString>("child");
        QTest::addColumn<bool>("rule");
        // From the 2022 row: urban 75602 × 20 = 1512040 and rural 33303 × 20 = 666060. The child
        // of 10 gets 8 years, and the expected amounts equal consumption × 8 / 2: 46776 × 8 / 2 =
        // 187104 urban and 21463 × 8 / 2 = 85852 rural.
        QTest::newRow("disability 05-01") << kScreens[1] << "5"
                                          << "1"
                                          << "1512040"
                                          << "187104" << true;
        QTest::newRow("disability 04-30") << kScreens[1] << "4"
                                          << "30"
                                          << "666060"
                                          << "85852" << false;
        QTest::newRow("death 05-01") << kScreens[3] << "5"
                                     << "1"
                                     << "1512040"
                                     << "187104" << true;
        QTest::newRow("death 04-30") << kScreens[3] << "4"
                                     << "30"
                                     << "666060"
                                     << "85852" << false;
        // The urban screen always uses the urban figures, so even on 04-30 it shows the high
        // amounts but no rule.
        QTest::newRow("urban death 04-30") << kScreens[2] << "4"
                                           << "30"
                                           << "1512040"
                                           << "187104" << false;
    }
    void urbanFiguresForRuralVictimsSinceMay2022()
    {
        QFETCH(QString, screen);
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QString, compensation);
        QFETCH(QString, child);
        QFETCH(bool, rule);
        TestFolders folders;
        TestFolders::write(Folder::Beside, kFile, kCompHeader + "2022,75602,46776,33303,21463,9007,50,100\n");
        MessageCapture capture;
        auto form = driver::OpenScreen(screen);
        QVariantMap inputs = InputsFor(screen, "2022");
        inputs.insert({{"事故发生日月", month}, {"事故发生日日", day}, {"孩子1年龄", "10"}});
        comp::Enter(form.get(), inputs);
        driver::Click(form.get(), "计算按钮");
        QCOMPARE(capture.messages(), QStringList());
        QCOMPARE(driver::Text(form.get(), CompensationField(screen)), compensation);
        QCOMPARE(driver::Text(form.get(), "扶养费孩子1"), child);
        const bool rural = screen.startsWith(QStringLiteral("Rural"));
        // Only the rural screens have the explanation label, and it names the interpretation only
        // when the rule applied.
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("计算标准说明")) != nullptr, rural);
        if (rural)
            QCOMPARE(driver::Text(form.get(), "计算标准说明").contains(QStringLiteral("法释〔2022〕14号")), rule);
        const QStringList lines = driver::PrintText(form.get()).split(QStringLiteral("\r\n"));
        // The print has one extra line when the rule applied, and that line comes last.
        QCOMPARE(lines.size(), rule ? 13 : 12);
        QCOMPARE(lines.last() == kRulePrinted, rule);
    }

    // Without figures for the year ("请升级", zeros) nothing follows the rule,
    // and the screen and its print stay as they were.
    void noRuleWithoutFigures()
    {
        // There is no row for 2023, so the offer comes up and the label stays empty.
        TestFolders folders;
        MessageCapture capture;
        const QString screen = kScreens[3];
        auto form = driver::OpenScreen(screen);
        comp::Enter(form.get(), InputsFor(screen, "2023"));
        driver::Click(form.get(), "计算按钮");
        QCOMPARE(capture.messages(), QStringList{"请升级"});
        QCOMPARE(driver::Text(form.get(), "计算标准说明"), QString());
        // Figures counted as 0 are named before printing and on the page.
        capture.answerNext(QStringLiteral("仍要打印"));
        // The capture answers the warning before printing with 仍要打印. The print then gains a last
        // line noting that the 2023 figures were counted as 0.
        const QStringList printed = driver::PrintText(form.get()).split(QStringLiteral("\r\n"));
        QCOMPARE(printed.size(), 13);
        QCOMPARE(printed.last(), QStringLiteral("注：2023年赔偿标准未录入，按0计算。"));
    }
};

QTEST_MAIN(CompStandardsScreensTest)
#include "tst_comp_standards_screens.moc"
