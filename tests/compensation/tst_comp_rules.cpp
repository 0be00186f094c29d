// The Beijing standards and the rules the compensation screens share.
#include "common/CalculationStopped.h"
#include "compensation/CompRules.h"
#include "compensation/CompStandards.h"

#include <QTest>

// The slots are only declared in the class and defined below. Every one calls a rule function
// directly with plain values, which is why the file ends with the application-less main.
class CompRulesTest : public QObject {
    Q_OBJECT
private slots:
    void standardsByAccidentYear_data();
    void standardsByAccidentYear();
    void fullRows();
    void incomeAndConsumptionByResidence();
    void gradeCoefficient_data();
    void gradeCoefficient();
    void ageAtAccident_data();
    void ageAtAccident();
    void ageNeedsWholeNumberDateParts_data();
    void ageNeedsWholeNumberDateParts();
    void compensationYears_data();
    void compensationYears();
    void divisors_data();
    void divisors();
    void dependantsRulesSideBySide_data();
    void dependantsRulesSideBySide();
    void roundedYearsAtTheBounds_data();
    void roundedYearsAtTheBounds();
    void exactSharesWithStandards_data();
    void exactSharesWithStandards();
    void ceiling_data();
    void ceiling();
};

void CompRulesTest::standardsByAccidentYear_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<bool>("found");
    QTest::addColumn<double>("urbanIncome");
    // Only 2011 and 2012 are built in. The year must be the exact digit text: surrounding blanks,
    // empty text or "2012.0" find no row, and the urban income is then not checked.
    QTest::newRow("2011") << "2011" << true << 29073.0;
    QTest::newRow("2012") << "2012" << true << 32903.0;
    QTest::newRow("2010") << "2010" << false << 0.0;
    QTest::newRow("2013") << "2013" << false << 0.0;
    QTest::newRow("leading blank") << " 2012" << false << 0.0;
    QTest::newRow("trailing blank") << "2012 " << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("as a decimal") << "2012.0" << false << 0.0;
}

void CompRulesTest::standardsByAccidentYear()
{
    QFETCH(QString, year);
    QFETCH(bool, found);
    QFETCH(double, urbanIncome);
    const auto row = LookUpStandards(year);
    QCOMPARE(row.has_value(), found);
    if (found)
        QCOMPARE(row->urbanDisposableIncome, urbanIncome);
}

void CompRulesTest::fullRows()
{
    // Reads the seven figures in a fixed order: urban income, urban consumption, rural income,
    // rural consumption, monthly wage, lodging per day, hospital meal per day. The whole array is
    // compared in one go.
    const auto check = [](const CompStandards& s, std::array<double, 7> expected) {
        const std::array<double, 7> got = {s.urbanDisposableIncome,  s.urbanConsumption,   s.ruralNetIncome,
                                           s.ruralLivingConsumption, s.monthlyAverageWage, s.lodgingPerDay,
                                           s.hospitalMealPerDay};
        QCOMPARE(got, expected);
    };
    check(*LookUpStandards(QStringLiteral("2011")), {29073, 19934, 13262, 10109, 4201, 50, 50});
    check(*LookUpStandards(QStringLiteral("2012")), {32903, 21984, 14736, 11078, 4201, 50, 50});
    // ZeroStandards has every figure 0; these are the figures a calculation goes on with when no
    // row exists.
    check(ZeroStandards, {0, 0, 0, 0, 0, 0, 0});
}

void CompRulesTest::incomeAndConsumptionByResidence()
{
    const CompStandards row = *LookUpStandards(QStringLiteral("2012"));
    // The residence kind alone picks between the urban pair and the rural pair of the same row.
    QCOMPARE(IncomeOf(row, ResidenceKind::Urban), 32903.0);
    QCOMPARE(ConsumptionOf(row, ResidenceKind::Urban), 21984.0);
    QCOMPARE(IncomeOf(row, ResidenceKind::Rural), 14736.0);
    QCOMPARE(ConsumptionOf(row, ResidenceKind::Rural), 11078.0);
}

void CompRulesTest::gradeCoefficient_data()
{
    QTest::addColumn<QString>("grade");
    QTest::addColumn<double>("coefficient");
    // The ten Chinese numerals map to 1 down to 0.1 in steps of 0.1. Anything else, such as the
    // digit 3, a numeral with a trailing blank, or empty text, gives 0.
    const char* grades[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
    const double coefficients[] = {1, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1};
    for (int i = 0; i < 10; ++i)
        QTest::addRow("grade %d", i + 1) << QString::fromUtf8(grades[i]) << coefficients[i];
    QTest::newRow("empty item") << "" << 0.0;
    QTest::newRow("digit 3") << "3" << 0.0;
    QTest::newRow("grade with a blank") << QStringLiteral("三 ") << 0.0;
}

void CompRulesTest::gradeCoefficient()
{
    QFETCH(QString, grade);
    QFETCH(double, coefficient);
    QCOMPARE(GradeCoefficient(grade), coefficient);
}

void CompRulesTest::ageAtAccident_data()
{
    QTest::addColumn<QStringList>("birth");
    QTest::addColumn<QStringList>("accident");
    QTest::addColumn<int>("age");
    // Age is whole 365-day years with the fraction dropped. 8495 / 365 = 23.3 gives 23, 26298 /
    // 365 = 72.05 gives 72, 22646 / 365 = 62.04 gives 62, and 21900 / 365 = 60 exactly gives 60,
    // while 21898 days give 59.
    QTest::newRow("8495 days") << QStringList{"1988", "8", "8"} << QStringList{"2011", "11", "11"} << 23;
    QTest::newRow("26298 days") << QStringList{"1940", "1", "1"} << QStringList{"2012", "1", "1"} << 72;
    QTest::newRow("aged 82") << QStringList{"1930", "6", "1"} << QStringList{"2012", "6", "1"} << 82;
    QTest::newRow("22646 days") << QStringList{"1950", "6", "1"} << QStringList{"2012", "6", "1"} << 62;
    // 365-day years: 21900 days count as 60 although the birthday is two weeks off.
    QTest::newRow("21900 days") << QStringList{"1950", "6", "1"} << QStringList{"2010", "5", "17"} << 60;
    QTest::newRow("21898 days") << QStringList{"1950", "6", "1"} << QStringList{"2010", "5", "15"} << 59;
    // 364 days give 0 and 365 give 1. When the birth comes after the accident the days are
    // negative and truncate toward zero: −100 / 365 gives 0, but −400 / 365 = −1.1 gives −1.
    QTest::newRow("364 days") << QStringList{"2011", "1", "1"} << QStringList{"2011", "12", "31"} << 0;
    QTest::newRow("365 days") << QStringList{"2011", "1", "1"} << QStringList{"2012", "1", "1"} << 1;
    QTest::newRow("born 100 days after") << QStringList{"2012", "4", "10"} << QStringList{"2012", "1", "1"} << 0;
    QTest::newRow("born 400 days after") << QStringList{"2013", "2", "4"} << QStringList{"2012", "1", "1"} << -1;
    // 31 April is 1 May; to 30 April 2012 that is 365 days.
    QTest::newRow("day rolls over") << QStringList{"2011", "4", "31"} << QStringList{"2012", "4", "30"} << 1;
}

void CompRulesTest::ageAtAccident()
{
    QFETCH(QStringList, birth);
    QFETCH(QStringList, accident);
    QFETCH(int, age);
    // Each date goes in as three texts (year, month, day); the result is cast to int for the
    // comparison.
    QCOMPARE(int(AgeAtAccident({birth[0], birth[1], birth[2]}, {accident[0], accident[1], accident[2]})), age);
}

void CompRulesTest::ageNeedsWholeNumberDateParts_data()
{
    QTest::addColumn<QStringList>("birth");
    // A date part that is empty, not written in digits, or as large as 99999 stops the calculation
    // with CalculationStopped instead of returning an age.
    QTest::newRow("empty day") << QStringList{"1988", "8", ""};
    QTest::newRow("letters") << QStringList{"1988", "八", "8"};
    QTest::newRow("too large") << QStringList{"99999", "8", "8"};
}

void CompRulesTest::ageNeedsWholeNumberDateParts()
{
    QFETCH(QStringList, birth);
    QVERIFY_THROWS_EXCEPTION(CalculationStopped, AgeAtAccident({birth[0], birth[1], birth[2]}, {"2011", "11", "11"}));
}

void CompRulesTest::compensationYears_data()
{
    QTest::addColumn<int>("age");
    QTest::addColumn<int>("years");
    // 20 years up to age 60, one year less for each year above 60 (70 gives 10), and never below 5
    // from 75 on (100 still gives 5).
    QTest::newRow("age 1") << 1 << 20;
    QTest::newRow("age 60") << 60 << 20;
    QTest::newRow("age 61") << 61 << 19;
    QTest::newRow("age 70") << 70 << 10;
    QTest::newRow("age 74") << 74 << 6;
    QTest::newRow("age 75") << 75 << 5;
    QTest::newRow("age 100") << 100 << 5;
}

void CompRulesTest::compensationYears()
{
    QFETCH(int, age);
    QFETCH(int, years);
    QCOMPARE(CompensationYears(age), years);
}

void CompRulesTest::divisors_data()
{
    QTest::addColumn<QString>("familyStatus");
    QTest::addColumn<int>("childDivisor");
    QTest::addColumn<QString>("siblings");
    QTest::addColumn<double>("elderDivisor");
    // The child divisor is 2 only for the exact text 夫妻; any other text, including 夫妻 with a
    // trailing blank, gives 1. The elder divisor is the sibling count plus one: empty gives 1, 2
    // gives 3, -1 gives 0, and the text 1,5 gives 2.
    QTest::newRow("couple, no siblings") << "夫妻" << 2 << "" << 1.0;
    QTest::newRow("single parent, two siblings") << "单亲" << 1 << "2" << 3.0;
    QTest::newRow("other status, siblings -1") << "" << 1 << "-1" << 0.0;
    QTest::newRow("siblings typed 1,5") << "夫妻 " << 1 << "1,5" << 2.0;
}

void CompRulesTest::divisors()
{
    QFETCH(QString, familyStatus);
    QFETCH(int, childDivisor);
    QFETCH(QString, siblings);
    QFETCH(double, elderDivisor);
    QCOMPARE(ChildDivisor(familyStatus), childDivisor);
    QCOMPARE(ElderDivisor(siblings), elderDivisor);
}

// The disability screens round the years, the death screens take the age as
// typed; with consumption 1 and divisor 1 the exact share is the years.
void CompRulesTest::dependantsRulesSideBySide_data()
{
    QTest::addColumn<QString>("age");
    QTest::addColumn<int>("childRounded");
    QTest::addColumn<double>("childExact");
    QTest::addColumn<int>("elderRounded");
    QTest::addColumn<double>("elderExact");
    // An empty age and age 0 give nothing for either kind. For a child, 0.5 gives an exact 17.5
    // that rounds to 18, and 17.5 gives 0.5 that rounds to 0. At exactly 18 a child gets nothing,
    // while the exact elder share already counts 20 years but the rounded one does not yet.
    QTest::newRow("empty") << "" << 0 << 0.0 << 0 << 0.0;
    QTest::newRow("0") << "0" << 0 << 0.0 << 0 << 0.0;
    QTest::newRow("0.5") << "0.5" << 18 << 17.5 << 0 << 0.0;
    QTest::newRow("17.5") << "17.5" << 0 << 0.5 << 0 << 0.0;
    QTest::newRow("18") << "18" << 0 << 0.0 << 0 << 20.0;
    // For an elder, 60.5 gives 19.5 exact, which rounds to 20, and 61.5 gives 18.5, which rounds
    // to 18. Both are consistent with rounding halves to the even number. 74.5 gives 6 rounded but
    // 5.0 exact, and 80 gives 5 both ways.
    QTest::newRow("60.5") << "60.5" << 0 << 0.0 << 20 << 19.5;
    QTest::newRow("61.5") << "61.5" << 0 << 0.0 << 18 << 18.5;
    QTest::newRow("74.5") << "74.5" << 0 << 0.0 << 6 << 5.0;
    QTest::newRow("80") << "80" << 0 << 0.0 << 5 << 5.0;
}

void CompRulesTest::dependantsRulesSideBySide()
{
    QFETCH(QString, age);
    QFETCH(int, childRounded);
    QFETCH(double, childExact);
    QFETCH(int, elderRounded);
    QFETCH(double, elderExact);
    QCOMPARE(RoundedSupportYears(Dependant::Child, age), childRounded);
    QCOMPARE(ExactSupportShare(Dependant::Child, age, 1, 1), childExact);
    QCOMPARE(RoundedSupportYears(Dependant::Elder, age), elderRounded);
    QCOMPARE(ExactSupportShare(Dependant::Elder, age, 1, 1), elderExact);
}

void CompRulesTest::roundedYearsAtTheBounds_data()
{
    QTest::addColumn<bool>("child");
    QTest::addColumn<QString>("age");
    QTest::addColumn<int>("years");
    // The rounded years for a child at 16.5 are 18 − 16.5 = 1.5, which goes to 2. A negative age
    // or 18.5 gives a child nothing. An elder at 18.5 already gets 20, 65 gets 15, 75 and above
    // get 5, and text that is not a number gives 0.
    QTest::newRow("child 16.5 rounds to even") << true << "16.5" << 2;
    QTest::newRow("child 10") << true << "10" << 8;
    QTest::newRow("child negative") << true << "-3" << 0;
    QTest::newRow("child 18.5") << true << "18.5" << 0;
    QTest::newRow("elder 18.5") << false << "18.5" << 20;
    QTest::newRow("elder 60") << false << "60" << 20;
    QTest::newRow("elder 65") << false << "65" << 15;
    QTest::newRow("elder 75") << false << "75" << 5;
    QTest::newRow("elder 75.5") << false << "75.5" << 5;
    QTest::newRow("elder letters") << false << "abc" << 0;
}

void CompRulesTest::roundedYearsAtTheBounds()
{
    QFETCH(bool, child);
    QFETCH(QString, age);
    QFETCH(int, years);
    QCOMPARE(RoundedSupportYears(child ? Dependant::Child : Dependant::Elder, age), years);
}

void CompRulesTest::exactSharesWithStandards_data()
{
    QTest::addColumn<bool>("child");
    QTest::addColumn<QString>("age");
    QTest::addColumn<double>("divisor");
    QTest::addColumn<double>("share");
    // 2012 urban consumption 21984.
    QTest::newRow("child 10, couple") << true << "10" << 2.0 << 87936.0;
    QTest::newRow("child 17.5, single parent") << true << "17.5" << 1.0 << 10992.0;
    QTest::newRow("elder 65, no siblings") << false << "65" << 1.0 << 329760.0;
    QTest::newRow("elder 85, two siblings") << false << "85" << 3.0 << 36640.0;
    QTest::newRow("elder 74") << false << "74" << 1.0 << 131904.0;
    QTest::newRow("child, divisor 0") << true << "10" << 0.0 << 0.0;
    QTest::newRow("elder, divisor 0") << false << "65" << 0.0 << 0.0;
}

void CompRulesTest::exactSharesWithStandards()
{
    QFETCH(bool, child);
    QFETCH(QString, age);
    QFETCH(double, divisor);
    QFETCH(double, share);
    QCOMPARE(ExactSupportShare(child ? Dependant::Child : Dependant::Elder, age, divisor, 21984), share);
}

void CompRulesTest::ceiling_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<bool>("urban");
    QTest::addColumn<double>("ceiling");
    // The ceiling is 20 years of the chosen consumption figure: 21984 × 20 = 439680, 11078 × 20 =
    // 221560, 19934 × 20 = 398680 and 10109 × 20 = 202180.
    QTest::newRow("2012 urban") << "2012" << true << 439680.0;
    QTest::newRow("2012 rural") << "2012" << false << 221560.0;
    QTest::newRow("2011 urban") << "2011" << true << 398680.0;
    QTest::newRow("2011 rural") << "2011" << false << 202180.0;
}

void CompRulesTest::ceiling()
{
    QFETCH(QString, year);
    QFETCH(bool, urban);
    QFETCH(double, ceiling);
    const CompStandards row = *LookUpStandards(year);
    QCOMPARE(DependantsCeiling(ConsumptionOf(row, urban ? ResidenceKind::Urban : ResidenceKind::Rural)), ceiling);
}

// No application object is created, since every slot here calls plain functions and opens no
// widget.
QTEST_APPLESS_MAIN(CompRulesTest)
#include "tst_comp_rules.moc"
