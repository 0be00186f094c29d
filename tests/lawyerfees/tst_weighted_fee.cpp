// The weighted-fee rule and the factor lists it is fed from.
#include "lawyerfees/FeeFactors.h"
#include "lawyerfees/WeightedFee.h"

#include <QTest>
#include <vector>

Q_DECLARE_METATYPE(std::vector<double>)

class WeightedFeeTest : public QObject {
    Q_OBJECT
private slots:
    void addsEachWeightInTurn_data();
    void addsEachWeightInTurn();
    void textOutsideTheListWeighsByTheListsRule_data();
    void textOutsideTheListWeighsByTheListsRule();
};

void WeightedFeeTest::addsEachWeightInTurn_data()
{
    QTest::addColumn<double>("base");
    QTest::addColumn<std::vector<double>>("weights");
    QTest::addColumn<double>("expected");

    const std::vector<double> civilPresets{0.01, 0.005, 0.01, 0.01, 0.01, 0.01, 0, 0.0003};
    QTest::newRow("no weights leave the base") << 12345.67 << std::vector<double>{} << 12345.67;
    // 1.0553 × 10000 in one product would be 10552.999999999998.
    QTest::newRow("civil presets on 10000 come to exactly 10553") << 10000.0 << civilPresets << 10553.0;
    QTest::newRow("negative base is raised the other way") << -1000.0 << civilPresets << -1055.3;
    QTest::newRow("zero base stays zero") << 0.0 << civilPresets << 0.0;
    QTest::newRow("appeal takes a fifth off") << 8000.0 << std::vector<double>{0, 0, -0.2, 0, 0} << 6400.0;
    // Added from the last weight back, these come to 16729.617416999998.
    QTest::newRow("order of the weights decides the last bit")
        << 12345.67 << std::vector<double>{0.01, 0.005, 0.01, 0.01, 0.01, 0.01, 0.3, 0.0001} << 16729.617417;
}

void WeightedFeeTest::addsEachWeightInTurn()
{
    QFETCH(double, base);
    QFETCH(std::vector<double>, weights);
    QFETCH(double, expected);
    const double fee = WeightedFee(base, weights);
    // Bit for bit: the screens write 15 significant digits of this value.
    QVERIFY2(fee == expected, qPrintable(QString::number(fee, 'g', 17)));
}

void WeightedFeeTest::textOutsideTheListWeighsByTheListsRule_data()
{
    QTest::addColumn<QString>("factor");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("weight");

    // The yes/no lists ask about their first item only: anything else weighs
    // what their second item weighs. The longer lists weigh nothing for a
    // text they do not hold.
    QTest::newRow("difficulty, empty text") << QStringLiteral("立案难度") << QString() << 0.005;
    QTest::newRow("travel, empty text") << QStringLiteral("交通状况") << QString() << 0.01;
    QTest::newRow("counterclaim, unknown text") << QStringLiteral("有无反诉") << QStringLiteral("不详") << 0.005;
    QTest::newRow("outcome tie, empty text") << QStringLiteral("结果关联度") << QString() << 0.0;
    QTest::newRow("outcome tie, listed text") << QStringLiteral("结果关联度") << QStringLiteral("回款额") << 0.3;
}

void WeightedFeeTest::textOutsideTheListWeighsByTheListsRule()
{
    QFETCH(QString, factor);
    QFETCH(QString, text);
    QFETCH(double, weight);
    for (const FeeFactor& f : CivilLitigationFactors())
        if (f.name == factor) {
            QCOMPARE(f.weightOf(text), weight);
            return;
        }
    QFAIL("no such factor");
}

QTEST_GUILESS_MAIN(WeightedFeeTest)
#include "tst_weighted_fee.moc"
