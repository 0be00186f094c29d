// The work-death and work-injury screens with the firm's standards file
// "工亡补助标准.csv": the year lists follow its rows and the grants use them.
#include "common/Clock.h"
#include "common/ShowMessage.h"
#include "employment/ScreenFixture.h"
#include "support/StandardsFolders.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

using standards::Folder;
using standards::TestFolders;

namespace {
// The standards file's name, as both the screen and these tests use it in the standards folders.
const QString kFile = QStringLiteral("工亡补助标准.csv");
// The two year lists on the work-death screen, each of which is filled from the file's rows.
const QString kWageYear = QStringLiteral("统筹地区上年度职工月平均工资");
const QString kIncomeYear = QStringLiteral("全年城镇居民人均可支配收入");
} // namespace

class EmploymentStandardsTest : public QObject {
    Q_OBJECT
private slots:
    // Fixes today's date so the year lists and row checks do not depend on when the test runs.
    void initTestCase() { Clock::setToday(QDate(2026, 6, 1)); }
    void cleanupTestCase() { Clock::reset(); }

    void rowFor2025ComesFirstAndIsUsed()
    {
        TestFolders folders;
        // The file writes its years as "2025" and "2024年". Both are offered as "年" items, newest
        // first, ahead of the built-in 2011 to 2009.
        TestFolders::write(Folder::Beside, kFile,
                           "年份,统筹地区职工月平均工资,全国城镇居民人均可支配收入\n"
                           "2025,13000,54188\n2024年,12000,51821\n");
        MessageCapture capture;
        auto form = driver::OpenScreen(QStringLiteral("WorkDeathCompForm"));
        const QStringList items{"2025年", "2024年", "2011年", "2010年", "2009年"};
        for (const QString& list : {kWageYear, kIncomeYear}) {
            QCOMPARE(driver::Items(form.get(), list), items);
            // Both lists start on the newest year, 2025.
            QCOMPARE(driver::Text(form.get(), list), QStringLiteral("2025年"));
        }
        employment_test::Enter(*form, QStringLiteral("本人月工资"), QStringLiteral("5000"));
        driver::Click(form.get(), QStringLiteral("计算按钮"));
        // 2025 figures: funeral pay 13000 × 6 = 78000 and grant 54188 × 20 = 1083760. The fresh
        // lone-elder spouse pension adds 5000 × 40% × 1.1 = 2200, for a total of 1163960.
        QCOMPARE(driver::Text(form.get(), "丧葬费"), QStringLiteral("78000"));
        QCOMPARE(driver::Text(form.get(), "一次性工亡补助金"), QStringLiteral("1083760"));
        QCOMPARE(driver::Text(form.get(), "合计"), QStringLiteral("1163960"));

        // Changing only the income year to 2011 moves the grant to 21810 × 20 = 436200, while
        // funeral pay keeps the 2025 wage.
        employment_test::Enter(*form, kIncomeYear, QStringLiteral("2011年"));
        driver::Click(form.get(), QStringLiteral("计算按钮"));
        QCOMPARE(driver::Text(form.get(), "丧葬费"), QStringLiteral("78000"));
        QCOMPARE(driver::Text(form.get(), "一次性工亡补助金"), QStringLiteral("436200"));
        QCOMPARE(capture.messages(), QStringList());
    }

    // A bad row is reported at the first compute and once only; the good one
    // is used.
    void badRowReportedOnce()
    {
        TestFolders folders;
        // Counting the header, row 3 holds "abc" in the wage column. The report must name the
        // native-form path, that row and that column.
        const QString path = TestFolders::write(Folder::User, kFile,
                                                "年份,统筹地区职工月平均工资,全国城镇居民人均可支配收入\n"
                                                "2025,13000,54188\n2026,abc,56000\n");
        MessageCapture capture;
        auto form = driver::OpenScreen(QStringLiteral("WorkDeathCompForm"));
        // The faulty 2026 row is not offered, so the list still begins at 2025.
        QCOMPARE(driver::Items(form.get(), kWageYear).first(), QStringLiteral("2025年"));
        driver::Click(form.get(), QStringLiteral("计算按钮"));
        // The second compute must not raise a second report.
        driver::Click(form.get(), QStringLiteral("计算按钮"));
        QCOMPARE(capture.messages().size(), 1);
        QVERIFY(capture.last().contains(QDir::toNativeSeparators(path) +
                                        QStringLiteral(" 第3行，“统筹地区职工月平均工资”列")));
        QCOMPARE(driver::Text(form.get(), "丧葬费"), QStringLiteral("78000"));
    }

    // "标准数据" on the work-death screen: a year entered there is offered at
    // once, while the lists keep what they showed.
    void enteringAYear()
    {
        TestFolders folders;
        auto form = driver::OpenScreen(QStringLiteral("WorkDeathCompForm"));
        employment_test::Enter(*form, kWageYear, QStringLiteral("2010年"));
        // "2012年" is not an offered year, so it stays as typed text.
        employment_test::Enter(*form, kIncomeYear, QStringLiteral("2012年"));
        bool builtInReadOnly = false;
        driver::OnNextModal([&](QWidget* dialog) {
            // The dialog opens on the wage list's year with its built-in figure, which it shows
            // read-only.
            QCOMPARE(driver::Text(dialog, "年份"), QStringLiteral("2010"));
            QCOMPARE(driver::Text(dialog, "统筹地区职工月平均工资"), QStringLiteral("4201"));
            builtInReadOnly = driver::Child<QLineEdit>(dialog, "统筹地区职工月平均工资")->isReadOnly();
            driver::Choose(dialog, "年份", "2025");
            driver::Type(dialog, "统筹地区职工月平均工资", "13000");
            driver::Type(dialog, "全国城镇居民人均可支配收入", "54188");
            driver::Click(dialog, "确定按钮");
        });
        driver::Click(form.get(), QStringLiteral("标准数据按钮"));
        QVERIFY(builtInReadOnly);
        // After the dialog the new year heads the list, but neither list's shown text changes, and
        // the row is saved in the user folder.
        QCOMPARE(driver::Items(form.get(), kWageYear).first(), QStringLiteral("2025年"));
        QCOMPARE(driver::Text(form.get(), kWageYear), QStringLiteral("2010年"));
        QCOMPARE(driver::Text(form.get(), kIncomeYear), QStringLiteral("2012年"));
        QVERIFY(TestFolders::read(Folder::User, kFile).contains("2025,13000,54188"));
    }

    void workInjuryShowsTheWages()
    {
        TestFolders folders;
        auto form = driver::OpenScreen(QStringLiteral("WorkInjuryCompForm"));
        QString wage;
        driver::OnNextModal([&](QWidget* dialog) {
            wage = driver::Text(dialog, "统筹地区职工月平均工资");
            driver::Click(dialog, "取消按钮");
        });
        driver::Click(form.get(), QStringLiteral("标准数据按钮"));
        // 4495 is the built-in 2011 wage, the newest year when no file row is written.
        QCOMPARE(wage, QStringLiteral("4495"));
    }
};

QTEST_MAIN(EmploymentStandardsTest)
#include "tst_employment_standards.moc"
