// Which articles each calculator screen applies: every reference is quoted in
// the statute files, and each screen points at the law of its own subject.
#include "law/LawLibrary.h"
#include "law/ScreenArticles.h"

#include <QSet>
#include <QTest>

using namespace law;

class ScreenArticlesTest : public QObject {
    Q_OBJECT
private slots:
    void everyReferenceIsQuoted();
    void everyCalculatorIsListedOnce();
    void screensApplyTheirOwnStatutes_data();
    void screensApplyTheirOwnStatutes();
    void acceptanceFeeBeginsWithArticle13();
    void noScreenAppliesASupersededRule();
    void unknownScreenHasNone();
};

// For every screen, each ref must resolve to an article in the library, and no two refs of one
// screen may resolve to the same Article, compared by pointer.
void ScreenArticlesTest::everyReferenceIsQuoted()
{
    for (const ScreenArticles& screen : ScreenArticleTable()) {
        QSet<const Article*> seen;
        for (const ArticleRef& ref : screen.articles) {
            const Article* a = Resolve(ref);
            // The article is null here, so the message cites the ref itself through RefCitation.
            QVERIFY2(a, qPrintable(QString::fromUtf8(screen.screenClass) + QStringLiteral(": ") + RefCitation(ref)));
            QVERIFY2(!seen.contains(a),
                     qPrintable(QString::fromUtf8(screen.screenClass) + QStringLiteral(" twice: ") + a->citation()));
            seen.insert(a);
        }
    }
}

// The table must list exactly these 22 screens, 20 calculators and 2 deadline screens, each once.
void ScreenArticlesTest::everyCalculatorIsListedOnce()
{
    const QStringList calculators = {
        "RuralDeathCompForm",       "UrbanDeathCompForm",     "UrbanDisabilityCompForm", "RuralDisabilityCompForm",
        "WorkInjuryCompForm",       "WorkDeathCompForm",      "LaborCompForm",           "AcceptanceFeeForm",
        "EnforcementFeeForm",       "PreservationFeeForm",    "ArbitrationFeeForm",      "IncomeTaxForm",
        "CivilLitigationFeeForm",   "CriminalDefenseFeeForm", "CounselRetainerFeeForm",  "OtherServicesFeeForm",
        "LawyerContractingFeeForm", "LawyerIncomeSplitForm",  "CourtCostsForm",          "AmountInWordsForm"};
    const QStringList deadlines = {"DeadlineForm", "DateSpanForm"};
    QStringList listed;
    for (const ScreenArticles& screen : ScreenArticleTable())
        listed << QString::fromUtf8(screen.screenClass);
    // The size check rejects extra names and the per-name count rejects missing or doubled ones;
    // together the table holds just these 22.
    QCOMPARE(listed.size(), calculators.size() + deadlines.size());
    for (const QString& c : calculators + deadlines)
        QCOMPARE(listed.count(c), 1);
}

// Each row gives the statute keys a screen may cite and one "key number" ref it must cite; an
// empty key list means the screen cites nothing. AcceptanceFeeForm, CivilLitigationFeeForm,
// CounselRetainerFeeForm and OtherServicesFeeForm have no row here.
void ScreenArticlesTest::screensApplyTheirOwnStatutes_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("statutes"); // the only keys it may use
    QTest::addColumn<QString>("mustInclude");  // "key number"
    const QStringList injury = {"人身损害赔偿解释", "民法典"};
    QTest::newRow("RuralDeathCompForm") << "RuralDeathCompForm" << injury << "人身损害赔偿解释 15";
    QTest::newRow("UrbanDeathCompForm") << "UrbanDeathCompForm" << injury << "人身损害赔偿解释 15";
    QTest::newRow("UrbanDisabilityCompForm") << "UrbanDisabilityCompForm" << injury << "人身损害赔偿解释 12";
    QTest::newRow("RuralDisabilityCompForm") << "RuralDisabilityCompForm" << injury << "人身损害赔偿解释 12";
    QTest::newRow("WorkInjuryCompForm") << "WorkInjuryCompForm" << QStringList{"工伤保险条例"} << "工伤保险条例 35";
    QTest::newRow("WorkDeathCompForm") << "WorkDeathCompForm" << QStringList{"工伤保险条例"} << "工伤保险条例 39";
    QTest::newRow("LaborCompForm") << "LaborCompForm"
                                   << QStringList{"劳动合同法", "劳动合同法实施条例", "劳动争议调解仲裁法"}
                                   << "劳动合同法 47";
    QTest::newRow("EnforcementFeeForm") << "EnforcementFeeForm" << QStringList{"诉讼费用交纳办法"}
                                        << "诉讼费用交纳办法 14";
    QTest::newRow("PreservationFeeForm") << "PreservationFeeForm" << QStringList{"诉讼费用交纳办法"}
                                         << "诉讼费用交纳办法 14";
    QTest::newRow("ArbitrationFeeForm") << "ArbitrationFeeForm" << QStringList{"仲裁收费办法"} << "仲裁收费办法 2";
    QTest::newRow("IncomeTaxForm") << "IncomeTaxForm" << QStringList{"个人所得税法", "个人所得税法修改决定2011"}
                                   << "个人所得税法 3";
    QTest::newRow("CriminalDefenseFeeForm")
        << "CriminalDefenseFeeForm" << QStringList{"律师服务收费管理办法", "律师服务收费意见", "北京律师收费标准"}
        << "律师服务收费管理办法 12";
    QTest::newRow("DeadlineForm") << "DeadlineForm"
                                  << QStringList{"民事诉讼法", "民法典", "劳动争议调解仲裁法", "刑事诉讼法"}
                                  << "民事诉讼法 85";
    QTest::newRow("DateSpanForm") << "DateSpanForm" << QStringList{"放假办法"} << "放假办法 2";
    QTest::newRow("LawyerIncomeSplitForm") << "LawyerIncomeSplitForm" << QStringList{} << "";
    QTest::newRow("LawyerContractingFeeForm") << "LawyerContractingFeeForm" << QStringList{} << "";
    QTest::newRow("CourtCostsForm") << "CourtCostsForm" << QStringList{"诉讼费用交纳办法"} << "诉讼费用交纳办法 13";
    QTest::newRow("AmountInWordsForm") << "AmountInWordsForm" << QStringList{} << "";
}

void ScreenArticlesTest::screensApplyTheirOwnStatutes()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, statutes);
    QFETCH(QString, mustInclude);
    const auto refs = ArticlesForScreen(screen);
    // A screen has refs exactly when its row allows some statute.
    QCOMPARE(refs.empty(), statutes.isEmpty());
    // An empty requirement is met at once; otherwise e.g. "劳动合同法 47" is met by a ref with key
    // 劳动合同法 and number 47, rebuilt below as key, space, number.
    bool included = mustInclude.isEmpty();
    for (const ArticleRef& ref : refs) {
        const QString key = QString::fromUtf8(ref.key);
        // Every ref's key must be among the allowed ones; the offending key is the message.
        QVERIFY2(statutes.contains(key), qPrintable(key));
        if (key + u' ' + QString::number(ref.number) == mustInclude)
            included = true;
    }
    QVERIFY(included);
}

// At least four refs, and the first three must be articles 13, 15 and 16 in that order; only the
// first one's key is checked.
void ScreenArticlesTest::acceptanceFeeBeginsWithArticle13()
{
    const auto refs = ArticlesForScreen(u"AcceptanceFeeForm");
    QVERIFY(refs.size() >= 4);
    QCOMPARE(QString::fromUtf8(refs[0].key), QStringLiteral("诉讼费用交纳办法"));
    QCOMPARE(refs[0].number, 13);
    QCOMPARE(refs[1].number, 15);
    QCOMPARE(refs[2].number, 16);
}

// The 2006 measures' 30 % contingency cap gave way to the 2021 opinion's bands,
// and the 2017 Arbitration Law to its 2025 revision: no calculator cites them.
void ScreenArticlesTest::noScreenAppliesASupersededRule()
{
    // Every ref must resolve, and none may be article 13 of the measures or carry a version marked
    // "已被新法取代"; the screen class is the failure message.
    for (const ScreenArticles& screen : ScreenArticleTable())
        for (const ArticleRef& ref : screen.articles) {
            const Article* a = Resolve(ref);
            QVERIFY(a);
            QVERIFY2(a->citation() != QStringLiteral("《律师服务收费管理办法》第十三条"), screen.screenClass);
            QVERIFY2(!a->version.contains(QStringLiteral("已被新法取代")), screen.screenClass);
        }
}

void ScreenArticlesTest::unknownScreenHasNone()
{
    // A screen missing from the table, and an empty name, both give an empty list.
    QVERIFY(ArticlesForScreen(u"BreachLetterForm").empty());
    QVERIFY(ArticlesForScreen(u"").empty());
}

// No QApplication is created, as these checks build no widgets.
QTEST_APPLESS_MAIN(ScreenArticlesTest)
#include "tst_screen_articles.moc"
