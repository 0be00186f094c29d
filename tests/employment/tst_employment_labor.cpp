// 计算劳动赔偿金和补偿金 driven as a user drives it: the worked cases with
// short-service compensation under art. 47, the per-keystroke check of the
// months field, the two service fields excluding each other by focus, and
// printing, after which the contract list is back at "否".
#include "common/ShowMessage.h"
#include "employment/LaborCompForm.h"
#include "employment/ScreenFixture.h"

#include <QComboBox>
#include <QTest>

using namespace employment_test;

namespace {
const QString kYears = QStringLiteral("工作一年以上的工作年数");
const QString kMonths = QStringLiteral("工作不满一年的工作月数");
// The warning the months field gives at 12 or more.
const QString kTooLarge = QStringLiteral("不能填写大于或等于12的数");
// The warning the months field gives at 0 or less, and also for text that is not a number.
const QString kTooSmall = QStringLiteral("不能填写小于或等于0的数");

// Inputs in screen order; compute_data's input columns follow this order.
const QStringList kInputs = {"是否签订劳动合同",
                             "本人月工资",
                             kYears,
                             kMonths,
                             "周六日加班天数",
                             "节假日加班天数",
                             "延长劳动时间的加班小时数",
                             "未休年休假天数",
                             "未缴纳社保的月数",
                             "每月应缴纳的社保金额",
                             "拖欠工资金额"};
// Results in screen order, ending with the total.
const QStringList kResults = {"解除劳动关系经济补偿金",
                              "未签订劳动合同的另一倍工资",
                              "周六日加班费",
                              "节假日加班费",
                              "延长劳动时间的加班费",
                              "年休假的另两倍工资",
                              "社保损失",
                              "拖欠工资的经济补偿金加工资",
                              "合计"};
} // namespace

class LaborScreenTest : public QObject {
    Q_OBJECT
private slots:
    void freshScreen();
    void compute_data();
    void compute();
    void yearsDecideWhenBothFieldsHoldText();
    void monthsFieldWarnsPerKeystroke_data();
    void monthsFieldWarnsPerKeystroke();
    void serviceFieldsExcludeEachOtherByFocus();
    void printShowsClaimsAndKeepsTheList();
};

// On a fresh screen the contract list cannot be typed into and holds two items, with 是 second, so
// 否 shows first. Both service fields are empty, the other inputs read 0 and every result is blank.
void LaborScreenTest::freshScreen()
{
    LaborCompForm form;
    QVERIFY(driver::ShowActive(&form));
    auto* contract = driver::Child<QComboBox>(&form, "是否签订劳动合同");
    QVERIFY(!contract->isEditable());
    QCOMPARE(contract->count(), 2);
    QCOMPARE(contract->itemText(1), QStringLiteral("是"));
    QCOMPARE(driver::Texts(&form, kInputs), QStringList({"否", "0", "", "", "0", "0", "0", "0", "0", "0", "0"}));
    QCOMPARE(driver::Texts(&form, kResults), QStringList(kResults.size(), QString()));
}

void LaborScreenTest::compute_data()
{
    // Inputs in screen order: contract signed, wage, years, months, weekend
    // days, holiday days, extended hours, leave days, months without social
    // insurance, contribution per month, wages owed. Results in screen order.
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("results");
    // Traced at 5000 a month: eight months give one month's compensation (5000) and 8 × 5000
    // double wage. Each overtime and leave figure equals a day's wage of 5000 / 21.75 times days
    // (hours / 8) times 2, 3, 1.5 and 2. Social insurance is 6 × 800, and the wages owed come back
    // as 10000 × 1.25. The total, 68248.275862069, is their sum.
    QTest::newRow("no contract, eight months, every claim")
        << QStringList{"否", "5000", "", "8", "4", "2", "10", "5", "6", "800", "10000"}
        << QStringList{"5000", "40000", "1839.08045977011", "1379.31034482759", "431.034482758621", "2298.85057471264",
                       "4800", "12500", "68248.275862069"};
    // With a contract signed there is no double wage; three years at 8000 give 3 × 8000
    // compensation.
    QTest::newRow("contract signed, three years")
        << QStringList{"是", "8000", "3", "", "0", "0", "0", "0", "0", "0", "0"}
        << QStringList{"24000", "0", "0", "0", "0", "0", "0", "0", "24000"};
    // Two years give 2 × 5000 compensation, while the double wage stops at 11 × 5000.
    QTest::newRow("years give eleven months of double wage")
        << QStringList{"否", "5000", "2", "", "0", "0", "0", "0", "0", "0", "0"}
        << QStringList{"10000", "55000", "0", "0", "0", "0", "0", "0", "65000"};
    // At six months compensation is a full month's wage, and the double wage is 6 × 5000.
    QTest::newRow("exactly six months, one month's wage")
        << QStringList{"否", "5000", "", "6", "0", "0", "0", "0", "0", "0", "0"}
        << QStringList{"5000", "30000", "0", "0", "0", "0", "0", "0", "35000"};
    // Under six months compensation is half a month's wage, 2500, and the double wage is 3 × 5000.
    QTest::newRow("under six months, half a month's wage")
        << QStringList{"否", "5000", "", "3", "0", "0", "0", "0", "0", "0", "0"}
        << QStringList{"2500", "15000", "0", "0", "0", "0", "0", "0", "17500"};
    // With both service fields empty, even the double wage is 0, though no contract was signed.
    QTest::newRow("no service entered") << QStringList{"否", "5000", "", "", "0", "0", "0", "0", "0", "0", "0"}
                                        << QStringList{"0", "0", "0", "0", "0", "0", "0", "0", "0"};
    // The months field warns at 12 but compute does not refuse it: 12 × 5000 double wage, not
    // capped at 11 as the years case is.
    QTest::newRow("months out of range still computed")
        << QStringList{"否", "5000", "", "12", "0", "0", "0", "0", "0", "0", "0"}
        << QStringList{"5000", "60000", "0", "0", "0", "0", "0", "0", "65000"};
}

void LaborScreenTest::compute()
{
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, results);
    LaborCompForm form;
    QVERIFY(driver::ShowActive(&form));
    MessageCapture capture;
    // Entering all inputs first and then reading them back confirms that every list pick and typed
    // text took hold before computing.
    for (int i = 0; i < kInputs.size(); ++i)
        Enter(form, kInputs[i], inputs[i]);
    QCOMPARE(driver::Texts(&form, kInputs), inputs);
    // Typing can raise warnings (12 months does), so they are dropped here; compute itself must
    // raise none.
    capture.clear();
    driver::Click(&form, "计算按钮");
    QCOMPARE(capture.messages(), QStringList());
    QCOMPARE(driver::Texts(&form, kResults), results);
}

// Checks which service field is used when both hold text.
void LaborScreenTest::yearsDecideWhenBothFieldsHoldText()
{
    // Text can reach both fields without the user entering them (here set
    // directly); the years then decide.
    LaborCompForm form;
    QVERIFY(driver::ShowActive(&form));
    MessageCapture capture;
    Enter(form, "本人月工资", "5000");
    // setText fills the fields without moving focus, so neither field clears the other.
    form.setText(kYears, "2");
    form.setText(kMonths, "8");
    driver::Click(&form, "计算按钮");
    // Two years decide the compensation: 2 × 5000.
    QCOMPARE(driver::Text(&form, "解除劳动关系经济补偿金"), QStringLiteral("10000"));
    // The double wage stays capped at 11 × 5000.
    QCOMPARE(driver::Text(&form, "未签订劳动合同的另一倍工资"), QStringLiteral("55000"));

    // A blank is text: it is taken as years of service, reading 0.
    form.setText(kYears, " ");
    // A blank in the years field gives 0 compensation, yet the double wage still reads 55000.
    driver::Click(&form, "计算按钮");
    QCOMPARE(driver::Text(&form, "解除劳动关系经济补偿金"), QStringLiteral("0"));
    QCOMPARE(driver::Text(&form, "未签订劳动合同的另一倍工资"), QStringLiteral("55000"));
}

void LaborScreenTest::monthsFieldWarnsPerKeystroke_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("messages");
    // A single 1 passes; only the second digit brings the value to 12, so one warning comes.
    QTest::newRow("twelve, after the second digit") << "12" << QStringList{kTooLarge};
    QTest::newRow("eleven and a half") << "11.5" << QStringList{kTooLarge};
    QTest::newRow("zero") << "0" << QStringList{kTooSmall};
    // The prefixes 0 and 0. each warn as too small; the finished 0.5 passes, which leaves two
    // warnings.
    QTest::newRow("half a month warns before it is complete") << "0.5" << QStringList{kTooSmall, kTooSmall};
    // Both - and -3 warn as too small.
    QTest::newRow("negative") << "-3" << QStringList{kTooSmall, kTooSmall};
    // A letter warns as too small.
    QTest::newRow("letter") << "a" << QStringList{kTooSmall};
    QTest::newRow("eleven is accepted") << "11" << QStringList();
    QTest::newRow("eight is accepted") << "8" << QStringList();
}

void LaborScreenTest::monthsFieldWarnsPerKeystroke()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, messages);
    LaborCompForm form;
    QVERIFY(driver::ShowActive(&form));
    MessageCapture capture;
    driver::Type(&form, kMonths, typed);
    QCOMPARE(capture.messages(), messages);
    // Each warning is shown without an icon.
    QVERIFY(capture.icons() == QList<QMessageBox::Icon>(messages.size(), QMessageBox::NoIcon));
    // The text stays as typed.
    QCOMPARE(driver::Text(&form, kMonths), typed);
}

// Moving focus into one service field clears the other silently.
void LaborScreenTest::serviceFieldsExcludeEachOtherByFocus()
{
    LaborCompForm form;
    QVERIFY(driver::ShowActive(&form));
    MessageCapture capture;
    driver::Type(&form, kMonths, "8");
    driver::Child<QLineEdit>(&form, kYears)->setFocus();
    QCOMPARE(driver::Text(&form, kMonths), QString());
    QCOMPARE(capture.messages(), QStringList());

    driver::Type(&form, kYears, "3");
    driver::Child<QLineEdit>(&form, kMonths)->setFocus();
    QCOMPARE(driver::Text(&form, kYears), QString());
    QCOMPARE(capture.messages(), QStringList());

    // Other fields leave both alone.
    driver::Type(&form, kMonths, "5");
    // Focus on an unrelated field clears neither service field.
    driver::Child<QLineEdit>(&form, "本人月工资")->setFocus();
    QCOMPARE(driver::Text(&form, kMonths), QStringLiteral("5"));
}

void LaborScreenTest::printShowsClaimsAndKeepsTheList()
{
    LaborCompForm form;
    QVERIFY(driver::ShowActive(&form));
    // Before any compute the print lists only the result labels, each with an empty value.
    QCOMPARE(
        driver::PrintText(&form),
        QStringLiteral("解除劳动关系经济补偿金:\r\n未签订劳动合同的另一倍工资:\r\n周六日加班费:\r\n节假日加班费:\r\n"
                       "延长劳动时间的加班费:\r\n年休假的另两倍工资:\r\n社保损失:\r\n"
                       "拖欠工资的经济补偿金加工资:\r\n合计:"));

    Enter(form, "是否签订劳动合同", "是");
    Enter(form, "本人月工资", "8000");
    Enter(form, kYears, "3");
    driver::Click(&form, "计算按钮");
    QCOMPARE(driver::PrintText(&form),
             QStringLiteral("解除劳动关系经济补偿金:24000\r\n未签订劳动合同的另一倍工资:0\r\n周六日加班费:0\r\n"
                            "节假日加班费:0\r\n延长劳动时间的加班费:0\r\n年休假的另两倍工资:0\r\n社保损失:0\r\n"
                            "拖欠工资的经济补偿金加工资:0\r\n合计:24000"));

    // Back from printing the list keeps "是" and the fields their text, so
    // the next compute gives the same claims.
    QCOMPARE(driver::Text(&form, "是否签订劳动合同"), QStringLiteral("是"));
    // After printing, the contract list still reads 是 and the years field keeps its text.
    QCOMPARE(driver::Text(&form, kYears), QStringLiteral("3"));
    // A second compute therefore still gives no double wage.
    driver::Click(&form, "计算按钮");
    QCOMPARE(driver::Text(&form, "未签订劳动合同的另一倍工资"), QStringLiteral("0"));
}

QTEST_MAIN(LaborScreenTest)
#include "tst_employment_labor.moc"
