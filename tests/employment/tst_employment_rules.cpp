// The figures and rules behind the three employment screens, checked without
// the screens: grade and nursing tables with their single-precision values,
// the wage base, the year table, short-service compensation and the check of
// the months-of-service field.
#include "common/CalculationStopped.h"
#include "employment/LaborRules.h"
#include "employment/WorkDeathTables.h"
#include "employment/WorkInjuryTables.h"

#include <QTest>

class EmploymentRulesTest : public QObject {
    Q_OBJECT
private slots:
    void gradeTable_data();
    void gradeTable();
    void nursingTable_data();
    void nursingTable();
    void wageBase_data();
    void wageBase();
    void wageBaseThatIsNoNumberStops();
    void yearTable_data();
    void yearTable();
    void shortServiceCompensation_data();
    void shortServiceCompensation();
    void monthsOfServiceCheck_data();
    void monthsOfServiceCheck();
};

void EmploymentRulesTest::gradeTable_data()
{
    // The ratios as the screen multiplies with them: single precision, so
    // 0.85 is held as 0.8500000238418579.
    QTest::addColumn<QString>("item");
    QTest::addColumn<double>("months");
    QTest::addColumn<double>("allowanceRatio");
    // Grades one to six pair a month count with a non-zero allowance ratio.
    QTest::newRow("grade one") << "一" << 27.0 << 0.8999999761581421;
    QTest::newRow("grade two") << "二" << 25.0 << 0.8500000238418579;
    QTest::newRow("grade three") << "三" << 23.0 << 0.800000011920929;
    QTest::newRow("grade four") << "四" << 21.0 << 0.75;
    QTest::newRow("grade five") << "五" << 18.0 << 0.699999988079071;
    QTest::newRow("grade six") << "六" << 16.0 << 0.6000000238418579;
    // From grade seven on, the allowance ratio is 0 while a month count still applies.
    QTest::newRow("grade seven has no allowance") << "七" << 13.0 << 0.0;
    QTest::newRow("grade eight") << "八" << 11.0 << 0.0;
    QTest::newRow("grade nine") << "九" << 9.0 << 0.0;
    QTest::newRow("grade ten") << "十" << 7.0 << 0.0;
    QTest::newRow("no grade") << "" << 0.0 << 0.0;
    // The lookup compares the whole item text, so an Arabic digit or "一级" gives zeros, like an
    // empty grade.
    QTest::newRow("arabic digit is not a grade") << "1" << 0.0 << 0.0;
    QTest::newRow("compared exactly") << "一级" << 0.0 << 0.0;
}

void EmploymentRulesTest::gradeTable()
{
    QFETCH(QString, item);
    QFETCH(double, months);
    QFETCH(double, allowanceRatio);
    const WorkInjuryGrade grade = WorkInjuryGradeFor(item);
    // Both fields are widened to double before comparing, so each expected value must be the
    // float's exact value, not the decimal ratio.
    QCOMPARE(static_cast<double>(grade.months), months);
    QCOMPARE(static_cast<double>(grade.allowanceRatio), allowanceRatio);
}

void EmploymentRulesTest::nursingTable_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<double>("ratio");
    // 0.5 is exact in single precision; 0.4 and 0.3 are not, hence their long expected values.
    QTest::newRow("full nursing") << "完全护理" << 0.5;
    QTest::newRow("most nursing") << "大部分护理" << 0.4000000059604645;
    QTest::newRow("partial nursing") << "部分护理" << 0.30000001192092896;
    QTest::newRow("no nursing") << "" << 0.0;
    // Only the three exact list texts carry a ratio; a partial text such as "护理" gives 0.
    QTest::newRow("other text") << "护理" << 0.0;
}

void EmploymentRulesTest::nursingTable()
{
    QFETCH(QString, item);
    QFETCH(double, ratio);
    QCOMPARE(static_cast<double>(NursingRatioFor(item)), ratio);
}

void EmploymentRulesTest::wageBase_data()
{
    QTest::addColumn<double>("own");
    QTest::addColumn<double>("regional");
    QTest::addColumn<double>("base");
    // Regional 4672 sets the limits at 0.6 × 4672 = 2803.2 and 3 × 4672 = 14016; 6000 lies between
    // them and is kept.
    QTest::newRow("own wage within the limits") << 6000.0 << 4672.0 << 6000.0;
    QTest::newRow("capped at three times") << 20000.0 << 4672.0 << 14016.0;
    QTest::newRow("exactly three times") << 14016.0 << 4672.0 << 14016.0;
    // 2000 is under the floor 2803.2 and is raised to it, which rounds to 2803.
    QTest::newRow("floored at six tenths, rounded") << 2000.0 << 4672.0 << 2803.0;
    // With own and regional wages equal, the wage is within the limits and only rounding acts:
    // 4673.5 goes to the even 4674 and 4672.5 to 4672.
    QTest::newRow("half rounds up to even") << 4673.5 << 4673.5 << 4674.0;
    QTest::newRow("half rounds down to even") << 4672.5 << 4672.5 << 4672.0;
    // Three times today's regional wage is well above 32767 yuan.
    QTest::newRow("beyond sixteen bits") << 40000.0 << 20000.0 << 40000.0;
    // Here the limits are 12000 and 60000, so 40000 is kept and 90000 is capped at 60000. Both
    // results exceed 16 bits.
    QTest::newRow("cap beyond sixteen bits") << 90000.0 << 20000.0 << 60000.0;
    // A regional wage of 0 makes both limits 0, so the base is 0.
    QTest::newRow("no regional wage gives no base") << 6000.0 << 0.0 << 0.0;
}

void EmploymentRulesTest::wageBase()
{
    QFETCH(double, own);
    QFETCH(double, regional);
    QFETCH(double, base);
    QCOMPARE(WorkInjuryWageBase(own, regional), base);
}

// A regional wage whose limits cannot be computed must stop the calculation with
// CalculationStopped, not return a base.
void EmploymentRulesTest::wageBaseThatIsNoNumberStops()
{
    // Three times the most negative readable wage is minus infinity.
    QVERIFY_THROWS_EXCEPTION(CalculationStopped, WorkInjuryWageBase(0, -1e308));
}

void EmploymentRulesTest::yearTable_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<double>("wage");
    QTest::addColumn<double>("income");
    // Only 2009 to 2011 are in the table, and each item is matched with its "年" suffix.
    QTest::newRow("2011") << "2011年" << 4495.0 << 21810.0;
    QTest::newRow("2010") << "2010年" << 4201.0 << 19109.0;
    QTest::newRow("2009") << "2009年" << 4037.0 << 17175.0;
    // A year outside the table, or one written without "年", gives zero wage and income, not an
    // error.
    QTest::newRow("year not offered") << "2012年" << 0.0 << 0.0;
    QTest::newRow("year without its character") << "2011" << 0.0 << 0.0;
}

void EmploymentRulesTest::yearTable()
{
    QFETCH(QString, item);
    QFETCH(double, wage);
    QFETCH(double, income);
    const WorkDeathYear year = WorkDeathYearFor(item);
    QCOMPARE(static_cast<double>(year.averageMonthlyWage), wage);
    QCOMPARE(static_cast<double>(year.disposableIncome), income);
}

void EmploymentRulesTest::shortServiceCompensation_data()
{
    QTest::addColumn<double>("months");
    QTest::addColumn<double>("compensation");
    // Months of zero or less give nothing. Under six months gives half the 5000 wage, 2500; six
    // months or more gives the whole wage.
    QTest::newRow("no service") << 0.0 << 0.0;
    QTest::newRow("negative months") << -2.0 << 0.0;
    QTest::newRow("half a month") << 0.5 << 2500.0;
    QTest::newRow("just under six months") << 5.9 << 2500.0;
    QTest::newRow("exactly six months") << 6.0 << 5000.0;
    QTest::newRow("eleven months") << 11.0 << 5000.0;
}

void EmploymentRulesTest::shortServiceCompensation()
{
    QFETCH(double, months);
    QFETCH(double, compensation);
    QCOMPARE(ShortServiceCompensation(5000, months), compensation);
}

void EmploymentRulesTest::monthsOfServiceCheck_data()
{
    // These are the exact texts the check returns; an empty text means the entry is accepted.
    const QString tooLarge = QStringLiteral("不能填写大于或等于12的数");
    const QString tooSmall = QStringLiteral("不能填写小于或等于0的数");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");
    // An empty field passes, so leaving the months blank is no problem.
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("one month") << "1"
                               << "";
    QTest::newRow("eleven months") << "11"
                                   << "";
    QTest::newRow("half a month") << "0.5"
                                  << "";
    QTest::newRow("eleven and a half") << "11.5" << tooLarge;
    QTest::newRow("twelve") << "12" << tooLarge;
    QTest::newRow("zero") << "0" << tooSmall;
    // Texts that do not read as a positive number, such as "0.", "-", letters or a blank, get the
    // too-small message.
    QTest::newRow("unfinished decimal") << "0." << tooSmall;
    QTest::newRow("lone minus sign") << "-" << tooSmall;
    QTest::newRow("letters") << "abc" << tooSmall;
    QTest::newRow("blank") << " " << tooSmall;
    // An exponent too large to read counts as too large, and with a minus sign as too small.
    QTest::newRow("too many digits to read") << "1e999" << tooLarge;
    QTest::newRow("too many negative digits") << "-1e999" << tooSmall;
}

void EmploymentRulesTest::monthsOfServiceCheck()
{
    QFETCH(QString, text);
    QFETCH(QString, problem);
    QCOMPARE(ShortServiceMonthsProblem(text), problem);
}

QTEST_APPLESS_MAIN(EmploymentRulesTest)
#include "tst_employment_rules.moc"
