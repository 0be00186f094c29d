// The working of the weighted fee estimates on their calculation sheets, from
// the core alone: each circumstance's weight as the fee rule took it.
#include "common/Numbers.h"
#include "lawyerfees/LawyerFeeRecords.h"
#include "lawyerfees/WeightedFee.h"

#include <QHash>
#include <QTest>

namespace {
const QList<FeeFactor>& FactorsNamed(const QString& name)
{
    return name == QLatin1String("civil") ? CivilLitigationFactors() : CriminalDefenseFactors();
}

// Each list at its first item, but for the texts given ("名称=文字").
std::function<QString(const QString&)> Chosen(const QList<FeeFactor>& factors, const QStringList& overrides)
{
    QHash<QString, QString> texts;
    for (const FeeFactor& factor : factors)
        texts.insert(factor.name, factor.items.first().text);
    for (const QString& entry : overrides)
        texts.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    return [texts](const QString& name) { return texts.value(name); };
}
} // namespace

class WeightedFeeRecordTest : public QObject {
    Q_OBJECT
private slots:
    void weightedWorking_data()
    {
        QTest::addColumn<QString>("factors");
        QTest::addColumn<QStringList>("overrides");
        QTest::addColumn<QStringList>("row"); // the table row of the first override
        QTest::addColumn<QString>("sum");     // the line of the working, from the base on
        QTest::newRow("a text none of the items weighs what the rule gives it")
            << "civil" << QStringList{"立案难度="} << QStringList{"立案难度", "", "0.005", "50"}
            << "10000 + 50 + 50 + 100 + 100 + 100 + 100 + 0 + 3 = 10503元";
        QTest::newRow("an appeal alone takes a fifth off")
            << "criminal" << QStringList{"阶段=二审"} << QStringList{"阶段", "二审", "-0.2", "-2000"}
            << "10000 + 0 + 0 − 2000 + 100 + 5000 = 13100元";
    }

    void weightedWorking()
    {
        QFETCH(QString, factors);
        QFETCH(QStringList, overrides);
        QFETCH(QStringList, row);
        QFETCH(QString, sum);
        const auto textOf = Chosen(FactorsNamed(factors), overrides);
        const std::vector<double> weights = SelectedWeights(FactorsNamed(factors), textOf);
        const QString fee = NumText(WeightedFee(10000, weights));
        const calc::Record record = WeightedFeeRecord({QStringLiteral("计算书"), QStringLiteral("费用"), fee,
                                                       QStringLiteral("10000"), 10000, &FactorsNamed(factors), textOf});
        QVERIFY(record.steps.first().table->rows.contains(row));
        QVERIFY2(record.steps.last().text.endsWith(sum), qPrintable(record.steps.last().text));
        QCOMPARE(record.total->yuan, fee);
    }

    // An agency fee tied to the outcome is a contingency fee: the sheet cites
    // the rules that limit one.
    void contingencyCitesItsLimits_data()
    {
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<bool>("contingent");
        QTest::newRow("not tied") << "不包结果" << false;
        QTest::newRow("tied to the judgment") << "胜诉额" << true;
        QTest::newRow("tied to the money recovered") << "回款额" << true;
    }

    void contingencyCitesItsLimits()
    {
        QFETCH(QString, outcome);
        QFETCH(bool, contingent);
        const auto textOf = Chosen(CivilLitigationFactors(), {QStringLiteral("结果关联度=") + outcome});
        const calc::Record record =
            CivilLitigationFeeRecord({QStringLiteral("计算书"), QStringLiteral("应收代理费"), QStringLiteral("1"),
                                      QStringLiteral("1"), 1, &CivilLitigationFactors(), textOf},
                                     QStringLiteral("0"), 0, 1);
        bool citesContingency = false;
        for (const law::ArticleRef& ref : record.articles)
            citesContingency |= ref.number == 11;
        QCOMPARE(citesContingency, contingent);
    }
};

QTEST_MAIN(WeightedFeeRecordTest)
#include "tst_weighted_fee_record.moc"
