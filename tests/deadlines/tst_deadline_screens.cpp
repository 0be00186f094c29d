// The deadline and date-span screens as a lawyer uses them: choose the
// period, type the day of service, press "计算" (or Enter), read the last day,
// print it, export it to a calendar; count the working days of a month.
#include "common/Clock.h"
#include "common/ShowMessage.h"
#include "deadlines/HolidayFile.h"
#include "documents/FileDialog.h"
#include "shell/HomeForm.h"
#include "shell/Navigator.h"
#include "support/ScreenDriver.h"
#include "support/StandardsFolders.h"

#include <QCheckBox>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace driver;
using standards::Folder;
using standards::TestFolders;

namespace {
// The 事由 entries as the list shows them; the period in each is what the expected dates below use,
// such as 15 days for kJudgment.
const QString kJudgment = QStringLiteral("民事判决上诉期（15日，民事诉讼法第一百七十一条）");
const QString kRuling = QStringLiteral("民事裁定上诉期（10日，民事诉讼法第一百七十一条）");
const QString kRetrial = QStringLiteral("申请再审期限（6个月，民事诉讼法第二百一十六条）");
const QString kLimitation = QStringLiteral("诉讼时效期间（3年，民法典第一百八十八条）");
const QString kDefence = QStringLiteral("答辩期（15日，民事诉讼法第一百二十八条）");
const QString kCriminal = QStringLiteral("刑事判决上诉期（10日，刑事诉讼法第二百三十条）");
const QString kCustom = QStringLiteral("自定义期间");
// Shown and printed whenever counting reaches 2027, a year with no arrangement unless the user's
// file adds one.
const QString kNote2027 = QStringLiteral("2027年节假日安排尚未录入，仅按周末计算");

void SetChecked(QWidget* screen, const QString& name, bool on)
{
    // A box that is not found is passed over without failing, so a wrong name leaves the screen as
    // it was.
    if (auto* box = Child<QCheckBox>(screen, name))
        box->setChecked(on);
}

// Chooses the period, types the event day and presses Enter in it.
void Compute(QWidget* screen, const QString& rule, const QString& event)
{
    Choose(screen, QStringLiteral("事由"), rule);
    auto* field = Child<QLineEdit>(screen, QStringLiteral("起算事件日"));
    TypeInto(field, event);
    // Return in the date field runs the calculation, so Compute never clicks the calculate button.
    QTest::keyClick(field, Qt::Key_Return);
}
} // namespace

class DeadlineScreensTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Today is fixed so days left can be stated, such as 2026-10-08 − 2026-09-12 = 26.
        Clock::setToday(QDate(2026, 9, 12));
        TestFolders::clear();
        QStandardPaths::setTestModeEnabled(true);
        ForgetReportedHolidayProblems();
    }
    void cleanup()
    {
        Clock::reset();
        TestFolders::clear();
    }

    void homeButtonsOpenTheScreens_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("screen");
        // The opened screen's title must equal the home button's caption.
        QTest::newRow("deadline") << "计算期间按钮"
                                  << "计算期间届满日"
                                  << "DeadlineForm";
        QTest::newRow("date span") << "计算日期间隔按钮"
                                   << "计算日期间隔"
                                   << "DateSpanForm";
    }
    void homeButtonsOpenTheScreens()
    {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, screen);
        auto* home = new HomeForm;
        home->show();
        auto* homeButton = Child<QPushButton>(home, button);
        QVERIFY(homeButton);
        QCOMPARE(homeButton->text(), caption);
        QTest::mouseClick(homeButton, Qt::LeftButton);
        Settle();
        QWidget* opened = FindScreen(screen);
        QVERIFY(opened);
        QCOMPARE(opened->windowTitle(), caption);
        // A home held by the navigator is forgotten before both windows are deleted, and the event
        // loop is settled again afterwards.
        if (HomeForm* loaded = Navigator::LoadedHome())
            Navigator::ForgetHome(loaded);
        delete opened;
        delete home;
        Settle();
    }

    void listsOfTheScreen()
    {
        auto screen = OpenScreen(QStringLiteral("DeadlineForm"));
        QVERIFY(screen);
        QCOMPARE(screen->windowTitle(), QStringLiteral("计算期间届满日"));
        QVERIFY(screen->findChild<QPushButton*>(QStringLiteral("法条依据按钮")));
        const QStringList items = Items(screen.get(), QStringLiteral("事由"));
        QCOMPARE(items.first(), kJudgment);
        QCOMPARE(items.last(), kCustom);
        QVERIFY(items.contains(QStringLiteral("用人单位申请撤销终局裁决期（30日，劳动争议调解仲裁法第四十九条）")));
        QCOMPARE(Items(screen.get(), QStringLiteral("期间单位")), (QStringList{"日", "月", "年"}));
        QVERIFY(Items(screen.get(), QStringLiteral("提前提醒")).contains(QStringLiteral("提前3天和7天")));
        // 法定休假日顺延 is ticked before any choice is made.
        QVERIFY(Child<QCheckBox>(screen.get(), QStringLiteral("法定休假日顺延"))->isChecked());
        // 在押 is for criminal periods only.
        QVERIFY(!Child<QCheckBox>(screen.get(), QStringLiteral("在押"))->isEnabled());
        Choose(screen.get(), QStringLiteral("事由"), kCriminal);
        QVERIFY(Child<QCheckBox>(screen.get(), QStringLiteral("在押"))->isEnabled());
    }

    void lastDays_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("event");
        QTest::addColumn<bool>("move");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("natural");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("daysLeft");
        // 15 days from 2026-09-11 end on Saturday 09-26 in the mid-autumn rest; 09-26 and 09-27
        // are passed over, giving Monday 09-28 and 16 days left.
        QTest::newRow("judgment served 2026-09-11") << kJudgment << "2026-09-11" << true << "2026-09-12"
                                                    << "2026-09-26"
                                                    << "2026-09-28"
                                                    << "16";
        // 10 days from 2026-09-11 end on Monday 09-21, a working day, so nothing moves; 9 days are
        // left.
        QTest::newRow("ruling served 2026-09-11") << kRuling << "2026-09-11" << true << "2026-09-12"
                                                  << "2026-09-21"
                                                  << "2026-09-21"
                                                  << "9";
        // 15 days from 2026-09-18 end on 10-03, inside the National Day rest that runs to 10-07,
        // so the end is 10-08, 26 days away.
        QTest::newRow("National Day") << kJudgment << "2026-09-18" << true << "2026-09-19"
                                      << "2026-10-03"
                                      << "2026-10-08"
                                      << "26";
        // With the box unticked, 10-03 stands despite the holiday, 21 days away.
        QTest::newRow("National Day, not moved") << kJudgment << "2026-09-18" << false << "2026-09-19"
                                                 << "2026-10-03"
                                                 << "2026-10-03"
                                                 << "21";
        // Six months from 2025-08-31 fall on the last day of February, 2026-02-28, a working
        // Saturday; it lies 196 days before today, hence −196.
        QTest::newRow("6 months from 2025-08-31") << kRetrial << "2025-08-31" << true << "2025-09-01"
                                                  << "2026-02-28"
                                                  << "2026-02-28"
                                                  << "-196";
        // Three years from 2023-02-28 end on 2026-02-28, the same working Saturday, so the end is
        // not moved.
        QTest::newRow("3 years from 2023-02-28") << kLimitation << "2023-02-28" << true << "2023-03-01"
                                                 << "2026-02-28"
                                                 << "2026-02-28"
                                                 << "-196";
        // 15 days from 2026-02-01 end on 02-16, within the Spring Festival rest, which moves the
        // end to 02-24, 200 days before today.
        QTest::newRow("Spring Festival") << kDefence << "2026-02-01" << true << "2026-02-02"
                                         << "2026-02-16"
                                         << "2026-02-24"
                                         << "-200";
    }
    void lastDays()
    {
        QFETCH(QString, rule);
        QFETCH(QString, event);
        QFETCH(bool, move);
        QFETCH(QString, start);
        QFETCH(QString, natural);
        QFETCH(QString, end);
        QFETCH(QString, daysLeft);
        auto screen = OpenScreen(QStringLiteral("DeadlineForm"));
        // The box is set before computing, so the first calculation already uses it.
        SetChecked(screen.get(), QStringLiteral("法定休假日顺延"), move);
        Compute(screen.get(), rule, event);
        QCOMPARE(Texts(screen.get(), {"起算日", "自然届满日", "期间届满日", "距今天数"}),
                 (QStringList{start, natural, end, daysLeft}));
        QVERIFY(Text(screen.get(), QStringLiteral("节假日提示")).isEmpty());
        QVERIFY(!Text(screen.get(), QStringLiteral("法律依据")).isEmpty());
    }

    void steppedOverDaysAndArticleAreShown()
    {
        auto screen = OpenScreen(QStringLiteral("DeadlineForm"));
        Compute(screen.get(), kJudgment, QStringLiteral("2026-09-11"));
        const QString explanation = Text(screen.get(), QStringLiteral("顺延说明"));
        // Both passed-over days are listed with weekday and arrangement, joined by "、", and the
        // extension is cited to paragraph 3 of article 85.
        QVERIFY2(explanation.contains(QStringLiteral("2026-09-26（周六，中秋节休息）、2026-09-27（周日，中秋节休息）")),
                 qPrintable(explanation));
        QVERIFY(explanation.contains(QStringLiteral("民事诉讼法第八十五条第三款")));
        const QString basis = Text(screen.get(), QStringLiteral("法律依据"));
        QVERIFY(basis.contains(QStringLiteral("第一百七十一条：当事人不服地方人民法院第一审判决的")));
        QVERIFY(basis.contains(QStringLiteral("第八十五条：期间包括法定期间和人民法院指定的期间。")));

        // Unticking the box changes the result at once.
        SetChecked(screen.get(), QStringLiteral("法定休假日顺延"), false);
        // The end is recomputed without pressing calculate: 2026-09-26, the natural last day.
        QCOMPARE(Text(screen.get(), QStringLiteral("期间届满日")), QStringLiteral("2026-09-26"));
    }

    void custodyAndCustomPeriods()
    {
        auto screen = OpenScreen(QStringLiteral("DeadlineForm"));
        // 10 days from 2026-09-16 end on Saturday 09-26 and move to 09-28; ticking 在押 alone brings
        // the end back to 09-26 and adds the no-extension wording.
        Compute(screen.get(), kCriminal, QStringLiteral("2026-09-16"));
        QCOMPARE(Text(screen.get(), QStringLiteral("期间届满日")), QStringLiteral("2026-09-28"));
        SetChecked(screen.get(), QStringLiteral("在押"), true);
        QCOMPARE(Text(screen.get(), QStringLiteral("期间届满日")), QStringLiteral("2026-09-26"));
        QVERIFY(Text(screen.get(), QStringLiteral("顺延说明")).contains(QStringLiteral("不得因节假日而延长")));

        // Choosing the custom period clears 在押; Compute then chooses it again and runs, so
        // 2025-08-31 + 6 months ends on 2026-02-28 and the basis cites article 202.
        Choose(screen.get(), QStringLiteral("事由"), kCustom);
        QVERIFY(!Child<QCheckBox>(screen.get(), QStringLiteral("在押"))->isChecked());
        Type(screen.get(), QStringLiteral("期间长度"), QStringLiteral("6"));
        Choose(screen.get(), QStringLiteral("期间单位"), QStringLiteral("月"));
        Compute(screen.get(), kCustom, QStringLiteral("2025-08-31"));
        QCOMPARE(Text(screen.get(), QStringLiteral("期间届满日")), QStringLiteral("2026-02-28"));
        QVERIFY(Text(screen.get(), QStringLiteral("法律依据")).contains(QStringLiteral("第二百零二条")));
    }

    void badInputIsSaid()
    {
        auto screen = OpenScreen(QStringLiteral("DeadlineForm"));
        MessageCapture messages;
        // Month 13 makes the text no date; the message names the field and the text typed, and no
        // end date is shown.
        Compute(screen.get(), kJudgment, QStringLiteral("2026-13-01"));
        QVERIFY2(messages.last().contains(QStringLiteral("“起算事件日”“2026-13-01”不是日期")),
                 qPrintable(messages.last()));
        QVERIFY(Text(screen.get(), QStringLiteral("期间届满日")).isEmpty());
    }

    void yearWithoutRowsIsNotedOnScreenAndInPrint()
    {
        auto screen = OpenScreen(QStringLiteral("DeadlineForm"));
        // 2026-12-18 + 15 days = Saturday 2027-01-02; with no 2027 arrangement only the weekend is
        // passed over, ending Monday 01-04, with the note on screen and in print.
        Compute(screen.get(), kJudgment, QStringLiteral("2026-12-18"));
        QCOMPARE(Text(screen.get(), QStringLiteral("期间届满日")), QStringLiteral("2027-01-04"));
        QCOMPARE(Text(screen.get(), QStringLiteral("节假日提示")), kNote2027);
        const QString printed = PrintText(screen.get());
        QVERIFY2(printed.contains(kNote2027), qPrintable(printed));
        QVERIFY(printed.contains(QStringLiteral("期间届满日:2027-01-04")));
        // The print text is "name:value" lines joined by CRLF, beginning with the 事由.
        QVERIFY(printed.startsWith(QStringLiteral("事由:") + kJudgment + QStringLiteral("\r\n")));

        // Once the firm enters 2027's arrangement, the note goes and the rows count.
        TestFolders::write(Folder::User, kHolidayFileName, "日期,安排,节日\n2027-01-04,休息,元旦\n");
        Compute(screen.get(), kJudgment, QStringLiteral("2026-12-18"));
        QCOMPARE(Text(screen.get(), QStringLiteral("期间届满日")), QStringLiteral("2027-01-05"));
        QVERIFY(Text(screen.get(), QStringLiteral("节假日提示")).isEmpty());
    }

    void badHolidayRowIsReportedByFileLineAndColumn()
    {
        const QString file =
            TestFolders::write(Folder::User, kHolidayFileName, "日期,安排\n2027-01-01,休息\n2027-01-02,放假\n");
        auto screen = OpenScreen(QStringLiteral("DeadlineForm"));
        MessageCapture messages;
        Compute(screen.get(), kJudgment, QStringLiteral("2026-09-11"));
        // Exactly one message is expected for the bad row during this calculation.
        QCOMPARE(messages.messages().size(), 1);
        QVERIFY2(messages.last().contains(QDir::toNativeSeparators(file) + QStringLiteral(" 第3行，“安排”列")),
                 qPrintable(messages.last()));
        // The bad row does not stop the calculation; the built-in 2026 data still gives
        // 2026-09-28.
        QCOMPARE(Text(screen.get(), QStringLiteral("期间届满日")), QStringLiteral("2026-09-28"));
    }

    void exportsACalendarFile()
    {
        // The temporary folder and the exported file are removed when the test ends.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("上诉期.ics"));
        auto screen = OpenScreen(QStringLiteral("DeadlineForm"));
        Choose(screen.get(), QStringLiteral("事由"), kJudgment);
        Type(screen.get(), QStringLiteral("起算事件日"), QStringLiteral("2026-09-11"));
        Choose(screen.get(), QStringLiteral("提前提醒"), QStringLiteral("提前3天和7天"));
        // The next file dialog returns this path as if the user had chosen it.
        SetNextFileName(path);
        Click(screen.get(), QStringLiteral("导出日历按钮"));
        // Calculate was never pressed, so the export computes the result itself.
        QCOMPARE(Text(screen.get(), QStringLiteral("期间届满日")), QStringLiteral("2026-09-28"));
        QVERIFY(QFile::exists(path));
        QVERIFY(Text(screen.get(), QStringLiteral("导出提示")).contains(QDir::toNativeSeparators(path)));

        // For each event the script prints the start date, the summary, the description with
        // newlines turned into "|", and the alarm lead days as positive numbers, sorted: triggers
        // of −3 and −7 days give "[3, 7]".
        static const char* script = R"(
import sys, icalendar
cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
for ev in cal.walk('VEVENT'):
    print(ev.decoded('DTSTART').isoformat())
    print(str(ev.get('SUMMARY')))
    print(str(ev.get('DESCRIPTION')).replace('\n', '|'))
    print(sorted(-a.decoded('TRIGGER').days for a in ev.walk('VALARM')))
)";
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script), path});
        QVERIFY(python.waitForFinished(60000));
        // Only a missing icalendar module skips the test; any other failure reaches the exit code
        // check below.
        if (python.exitCode() != 0 && python.readAllStandardError().contains("No module named 'icalendar'"))
            QSKIP("python3-icalendar is not installed");
        QCOMPARE(python.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), QStringLiteral("2026-09-28"));
        QCOMPARE(lines.value(1), QStringLiteral("期间届满：") + kJudgment);
        QVERIFY2(lines.value(2).contains(QStringLiteral("|期间届满日:2026-09-28|")), qPrintable(lines.value(2)));
        QVERIFY(lines.value(2).contains(QStringLiteral("第一百七十一条：当事人不服")));
        QVERIFY(lines.value(2).contains(QStringLiteral("2026-09-27（周日，中秋节休息）")));
        QCOMPARE(lines.value(3), QStringLiteral("[3, 7]"));
    }

    void cancellingTheFileDialogWritesNothing()
    {
        auto screen = OpenScreen(QStringLiteral("DeadlineForm"));
        Choose(screen.get(), QStringLiteral("事由"), kJudgment);
        Type(screen.get(), QStringLiteral("起算事件日"), QStringLiteral("2026-09-11"));
        // An empty name stands for a cancelled dialog: no file is written and no export hint is
        // shown.
        SetNextFileName(QString());
        Click(screen.get(), QStringLiteral("导出日历按钮"));
        QVERIFY(Text(screen.get(), QStringLiteral("导出提示")).isEmpty());
    }

    void dateSpans_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QString>("note");
        // 29 days apart and 30 counted; the eight weekend days 09-05/06, 12/13, 19/20 and 26/27
        // are the 8 rest days, leaving 22 working days.
        QTest::newRow("September 2026") << "2026-09-01"
                                        << "2026-09-30" << QStringList{"29", "22", "8"} << "";
        // 6 days apart and 7 counted; with no 2027 arrangement only 2027-01-02/03 rest, giving 5
        // working and 2 rest days plus the note.
        QTest::newRow("into 2027") << "2026-12-28"
                                   << "2027-01-03" << QStringList{"6", "5", "2"} << kNote2027;
    }
    void dateSpans()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QStringList, results);
        QFETCH(QString, note);
        auto screen = OpenScreen(QStringLiteral("DateSpanForm"));
        QVERIFY(screen);
        QCOMPARE(screen->windowTitle(), QStringLiteral("计算日期间隔"));
        Type(screen.get(), QStringLiteral("开始日期"), start);
        Type(screen.get(), QStringLiteral("结束日期"), end);
        Click(screen.get(), QStringLiteral("计算按钮"));
        QCOMPARE(Texts(screen.get(), {"相隔天数", "工作日天数", "休息日天数"}), results);
        QCOMPARE(Text(screen.get(), QStringLiteral("节假日提示")), note);
        const QString printed = PrintText(screen.get());
        // The print text begins with the two dates typed and the day count, joined by CRLF.
        QVERIFY(printed.startsWith(
            QStringLiteral("开始日期:%1\r\n结束日期:%2\r\n相隔天数:%3").arg(start, end, results[0])));
        // The 2027 note is printed exactly when it is shown.
        QCOMPARE(printed.contains(kNote2027), !note.isEmpty());
    }

    void holidayDialogEntersANewYear()
    {
        auto screen = OpenScreen(QStringLiteral("DateSpanForm"));
        Type(screen.get(), QStringLiteral("开始日期"), QStringLiteral("2027-01-01"));
        // The handler is queued before the click that opens the modal dialog; the year comes from
        // the start date, 2027 has no rows yet, and the saved row carries 休息 though only the date
        // and name were typed.
        OnNextModal([](QWidget* dialog) {
            QCOMPARE(Text(dialog, QStringLiteral("年份")), QStringLiteral("2027"));
            auto* table = Child<QTableWidget>(dialog, QStringLiteral("节假日表"));
            QCOMPARE(table->rowCount(), 0);
            Click(dialog, QStringLiteral("添加行按钮"));
            table->item(0, 0)->setText(QStringLiteral("2027-01-01"));
            table->item(0, 2)->setText(QStringLiteral("元旦"));
            Click(dialog, QStringLiteral("确定按钮"));
        });
        Click(screen.get(), QStringLiteral("节假日数据按钮"));
        QVERIFY(QString::fromUtf8(TestFolders::read(Folder::User, kHolidayFileName))
                    .contains(QStringLiteral("2027-01-01,休息,元旦")));
        Type(screen.get(), QStringLiteral("结束日期"), QStringLiteral("2027-01-01"));
        Click(screen.get(), QStringLiteral("计算按钮"));
        // The one day, 2027-01-01, is now a rest day from the user's file, and the hint is empty
        // because 2027 has a row.
        QCOMPARE(Texts(screen.get(), {"工作日天数", "休息日天数", "节假日提示"}), (QStringList{"0", "1", ""}));
    }

    void holidayDialogCorrectsABuiltInDay()
    {
        auto screen = OpenScreen(QStringLiteral("DateSpanForm"));
        Type(screen.get(), QStringLiteral("开始日期"), QStringLiteral("2026-09-26"));
        Type(screen.get(), QStringLiteral("结束日期"), QStringLiteral("2026-09-26"));
        // A user row marking Saturday 2026-09-26 as 上班 replaces the built-in rest day, so the
        // single day counts as 1 working and 0 rest days.
        OnNextModal([](QWidget* dialog) {
            auto* table = Child<QTableWidget>(dialog, QStringLiteral("节假日表"));
            Click(dialog, QStringLiteral("添加行按钮"));
            const int row = table->rowCount() - 1;
            table->item(row, 0)->setText(QStringLiteral("2026-09-26"));
            qobject_cast<QComboBox*>(table->cellWidget(row, 1))->setCurrentText(QStringLiteral("上班"));
            Click(dialog, QStringLiteral("确定按钮"));
        });
        Click(screen.get(), QStringLiteral("节假日数据按钮"));
        Click(screen.get(), QStringLiteral("计算按钮"));
        QCOMPARE(Texts(screen.get(), {"工作日天数", "休息日天数"}), (QStringList{"1", "0"}));
    }

    void builtInDaysCannotBeChanged()
    {
        auto screen = OpenScreen(QStringLiteral("DateSpanForm"));
        Type(screen.get(), QStringLiteral("开始日期"), QStringLiteral("2026-09-01"));
        int rows = 0;
        bool editable = true;
        // The values are captured by reference because the handler runs while the modal dialog is
        // open, before the checks below.
        OnNextModal([&](QWidget* dialog) {
            auto* table = Child<QTableWidget>(dialog, QStringLiteral("节假日表"));
            rows = table->rowCount();
            editable = table->item(0, 0)->flags().testFlag(Qt::ItemIsEditable);
            Click(dialog, QStringLiteral("确定按钮"));
        });
        Click(screen.get(), QStringLiteral("节假日数据按钮"));
        // Built-in rows are shown in the dialog but cannot be edited.
        QCOMPARE(rows, 39); // every listed day of 2026
        QVERIFY(!editable);
        // Pressing OK with no added rows writes no user file.
        QVERIFY(TestFolders::read(Folder::User, kHolidayFileName).isEmpty()); // nothing saved
    }
};

QTEST_MAIN(DeadlineScreensTest)
#include "tst_deadline_screens.moc"
