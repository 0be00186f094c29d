// Court costs of every kind of case as the measures on litigation costs give
// them: the fee or its range, what is due after halving, the articles named
// in the working, refusals, and the claim behind a property case's fee.
#include "common/MoneyText.h"
#include "law/ScreenArticles.h"
#include "litigation/CourtCosts.h"

#include <QTest>

namespace {
// A null or empty text gives nullopt, so "no amount" stays apart from an amount of zero. Other
// texts go through ReadYuan, whose fen may itself be empty.
std::optional<std::int64_t> fenOf(const char* yuan)
{
    if (!yuan || !*yuan)
        return std::nullopt;
    return ReadYuan(QString::fromUtf8(yuan)).fen;
}

// The kind, procedure and closing names are dereferenced without a check, so they must be names
// from CaseKindNames, ProcedureNames and ClosingNames. The defaults make an ordinary-procedure
// judgment with no counterclaim and no local standard.
CourtCostsCase caseOf(const QString& kind, const char* amount, const QString& procedure = "普通程序",
                      const QString& closing = "判决", bool counterclaim = false, const char* local = "")
{
    CourtCostsCase c;
    c.kind = *CaseKindNamed(kind);
    c.amountFen = fenOf(amount);
    c.procedure = *ProcedureNamed(procedure);
    c.closing = *ClosingNamed(closing);
    c.counterclaim = counterclaim;
    c.localStandardFen = fenOf(local);
    return c;
}

// The working lines are joined by newlines so that a test can look for any phrase with one
// contains call.
QString working(const CourtCosts& costs)
{
    return costs.working.join(QLatin1Char('\n'));
}
} // namespace

// These tests call the court-cost functions directly, with no screen: ComputeCourtCosts for fees,
// ranges, refusals and working, and ClaimBehindAcceptanceFee for turning a fee back into an
// amount.
class CourtCostsTest : public QObject {
    Q_OBJECT
private slots:
    // The order of these lists is compared too. The rows below pick kinds, procedures and closings
    // by these exact names.
    void listsAreTheLawsKinds()
    {
        QCOMPARE(CaseKindNames(),
                 QStringList({"财产案件", "离婚案件", "人格权案件", "其他非财产案件", "知识产权民事案件",
                              "劳动争议案件", "商标、专利、海事行政案件", "其他行政案件", "管辖权异议", "申请支付令",
                              "申请公示催告", "申请撤销仲裁裁决或认定仲裁协议效力", "破产案件"}));
        QCOMPARE(ProcedureNames(), QStringList({"普通程序", "简易程序"}));
        QCOMPARE(ClosingNames(), QStringList({"判决", "调解", "撤诉"}));
    }

    // Fee and due are written as "low-high" pairs in FenText form. A fixed fee has both ends
    // equal.
    void feeAndDue_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<QString>("closing");
        QTest::addColumn<bool>("counterclaim");
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("fee"); // low-high
        QTest::addColumn<QString>("due");
        const QString ordinary = "普通程序", simple = "简易程序", judgment = "判决", mediation = "调解",
                      withdrawal = "撤诉";
        // The C-string tags and literals are turned into QString with fromUtf8, so the Chinese
        // names match those of CaseKindNames.
        auto row = [&](const char* tag, const char* kind, const char* amount, const QString& procedure,
                       const QString& closing, bool counter, const char* local, const char* fee, const char* due) {
            QTest::newRow(tag) << QString::fromUtf8(kind) << QString::fromUtf8(amount) << procedure << closing
                               << counter << QString::fromUtf8(local) << QString::fromUtf8(fee)
                               << QString::fromUtf8(due);
        };
        // 50 + 2250 + 2000 + 4500 + 5000 = 13800, the bracket terms that
        // propertyWorkingListsEveryBracket reads in the working.
        row("property 1,000,000", "财产案件", "1000000", ordinary, judgment, false, "", "13800-13800", "13800-13800");
        row("property simple", "财产案件", "1000000", simple, judgment, false, "", "13800-13800", "6900-6900");
        // Simple procedure and mediation each halve, but together they halve only once: 6900, not
        // 3450.
        row("property mediated and simple: halved once", "财产案件", "1000000", simple, mediation, false, "",
            "13800-13800", "6900-6900");
        row("property withdrawn", "财产案件", "1000000", ordinary, withdrawal, false, "", "13800-13800", "6900-6900");
        row("property 10,000", "财产案件", "10000", ordinary, judgment, false, "", "50-50", "50-50");
        // 50 + 5000 × 2.5% = 175. Simple procedure halves it to 87.50, kept to the fen.
        row("property 15,000 halved to fen", "财产案件", "15000", simple, judgment, false, "", "175-175",
            "87.50-87.50");
        // 50 + 2250 + 23456.78 × 2% = 2769.1356, which rounds half up to 2769.14.
        row("property with fen, rounded half up", "财产案件", "123456.78", ordinary, judgment, false, "",
            "2769.14-2769.14", "2769.14-2769.14");
        // One fen above 10000 adds 0.00025 yuan, which rounds away and leaves 50.
        row("property just above 10,000", "财产案件", "10000.01", ordinary, judgment, false, "", "50-50", "50-50");
        row("property counterclaim", "财产案件", "100000", ordinary, judgment, true, "", "2300-2300", "1150-1150");
        // Unlike simple procedure plus mediation, a counterclaim and mediation both halve: 2300
        // goes to 1150 and then to 575.
        row("property counterclaim mediated", "财产案件", "100000", ordinary, mediation, true, "", "2300-2300",
            "575-575");
        // The 50–300 range gets (500000 − 200000) × 0.5% = 1500 added at both ends.
        row("divorce with 500,000", "离婚案件", "500000", ordinary, judgment, false, "", "1550-1800", "1550-1800");
        row("divorce with 200,000: nothing added", "离婚案件", "200000", ordinary, judgment, false, "", "50-300",
            "50-300");
        row("divorce without property, simple", "离婚案件", "", simple, judgment, false, "", "50-300", "25-150");
        row("divorce local standard 200", "离婚案件", "", ordinary, judgment, false, "200", "200-200", "200-200");
        // The local standard of 200 plus 100000 × 0.5% makes 700, and mediation halves it to 350.
        row("divorce local standard plus property", "离婚案件", "300000", ordinary, mediation, false, "200", "700-700",
            "350-350");
        row("personality with 200,000", "人格权案件", "200000", ordinary, judgment, false, "", "1100-1500",
            "1100-1500");
        row("personality with 50,000: nothing added", "人格权案件", "50000", ordinary, judgment, false, "", "100-500",
            "100-500");
        // The 30000 above 50000 at 1% adds 300 to each end of the 100–500 range.
        row("personality with 80,000", "人格权案件", "80000", ordinary, judgment, false, "", "400-800", "400-800");
        row("other non-property", "其他非财产案件", "", ordinary, judgment, false, "", "50-100", "50-100");
        row("IP without an amount", "知识产权民事案件", "", ordinary, judgment, false, "", "500-1000", "500-1000");
        // With an amount, an IP case is charged on the property scale, 13800 as for property of
        // 1000000.
        row("IP with an amount", "知识产权民事案件", "1000000", ordinary, judgment, false, "", "13800-13800",
            "13800-13800");
        row("labour", "劳动争议案件", "", ordinary, judgment, false, "", "10-10", "10-10");
        // Labour cases are 10 per case, whatever amount is given.
        row("labour with an amount is still per case", "劳动争议案件", "500000", ordinary, judgment, false, "", "10-10",
            "10-10");
        row("labour simple", "劳动争议案件", "", simple, judgment, false, "", "10-10", "5-5");
        row("trademark administrative", "商标、专利、海事行政案件", "", ordinary, judgment, false, "", "100-100",
            "100-100");
        row("other administrative", "其他行政案件", "", ordinary, judgment, false, "", "50-50", "50-50");
        // A jurisdiction objection keeps its range even with simple procedure and mediation.
        row("jurisdiction objection not halved", "管辖权异议", "", simple, mediation, false, "", "50-100", "50-100");
        // A payment order costs a third of the property fee: 13800 ÷ 3 = 4600.
        row("payment order on 1,000,000", "申请支付令", "1000000", ordinary, judgment, false, "", "4600-4600",
            "4600-4600");
        // 175 ÷ 3 = 58.333…, rounded to 58.33.
        row("payment order third rounded", "申请支付令", "15000", ordinary, judgment, false, "", "58.33-58.33",
            "58.33-58.33");
        row("payment order not halved", "申请支付令", "1000000", simple, mediation, false, "", "4600-4600",
            "4600-4600");
        row("public notice", "申请公示催告", "", ordinary, judgment, false, "", "100-100", "100-100");
        row("set aside an award", "申请撤销仲裁裁决或认定仲裁协议效力", "", ordinary, judgment, false, "", "400-400",
            "400-400");
        row("bankruptcy 10,000,000", "破产案件", "10000000", ordinary, judgment, false, "", "40900-40900",
            "40900-40900");
        // 300000 is the cap for bankruptcy. The next row, at 111639600, sits just under it at
        // 299999.
        row("bankruptcy 200,000,000 capped", "破产案件", "200000000", ordinary, judgment, false, "", "300000-300000",
            "300000-300000");
        row("bankruptcy just below the cap", "破产案件", "111639600", ordinary, judgment, false, "", "299999-299999",
            "299999-299999");
    }
    // On top of the fee and due, each computed case must bring no refusal and a working whose last
    // line begins with 应交纳.
    void feeAndDue()
    {
        QFETCH(QString, kind);
        QFETCH(QString, amount);
        QFETCH(QString, procedure);
        QFETCH(QString, closing);
        QFETCH(bool, counterclaim);
        QFETCH(QString, local);
        QFETCH(QString, fee);
        QFETCH(QString, due);
        // The UTF-8 arrays stay alive as locals, so the constData pointers given to caseOf remain
        // valid while it reads them.
        const QByteArray amountText = amount.toUtf8();
        const QByteArray localText = local.toUtf8();
        const CourtCosts costs = ComputeCourtCosts(
            caseOf(kind, amountText.constData(), procedure, closing, counterclaim, localText.constData()));
        QVERIFY2(costs.refusal.isEmpty(), qPrintable(costs.refusal));
        QCOMPARE(FenText(costs.feeLowFen) + "-" + FenText(costs.feeHighFen), fee);
        QCOMPARE(FenText(costs.dueLowFen) + "-" + FenText(costs.dueHighFen), due);
        QVERIFY(!costs.working.isEmpty());
        QVERIFY(costs.working.last().startsWith("应交纳"));
    }

    // The saying column holds only a part of the refusal text, matched with contains.
    void refusals_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("saying");
        // 400 lies outside the 50–300 divorce range, so the local standard is refused rather than
        // clamped.
        QTest::newRow("divorce local standard outside the range") << "离婚案件"
                                                                  << ""
                                                                  << "400"
                                                                  << "不在离婚案件每件50元至300元的幅度内";
        QTest::newRow("local standard below the range") << "其他非财产案件"
                                                        << ""
                                                        << "40"
                                                        << "幅度内";
        // A local standard is refused for kinds without a range to fix, such as property and
        // labour.
        QTest::newRow("no range to fix for property") << "财产案件"
                                                      << "1000000"
                                                      << "200"
                                                      << "地方标准只适用于";
        QTest::newRow("no range to fix for labour") << "劳动争议案件"
                                                    << ""
                                                    << "10"
                                                    << "地方标准只适用于";
        // An IP case with an amount has no range, so a local standard cannot apply to it.
        QTest::newRow("IP with an amount has no range") << "知识产权民事案件"
                                                        << "100000"
                                                        << "600"
                                                        << "有争议金额的";
        // Kinds charged on an amount refuse to compute without one.
        QTest::newRow("property without amount") << "财产案件"
                                                 << ""
                                                 << ""
                                                 << "请填写标的额";
        QTest::newRow("payment order without amount") << "申请支付令"
                                                      << ""
                                                      << ""
                                                      << "请填写标的额";
        QTest::newRow("bankruptcy without estate") << "破产案件"
                                                   << ""
                                                   << ""
                                                   << "请填写标的额";
        QTest::newRow("negative amount") << "财产案件"
                                         << "-5"
                                         << ""
                                         << "不能为负数";
    }
    // Every refusal row is computed as an ordinary-procedure judgment with no counterclaim.
    void refusals()
    {
        QFETCH(QString, kind);
        QFETCH(QString, amount);
        QFETCH(QString, local);
        QFETCH(QString, saying);
        const QByteArray amountText = amount.toUtf8();
        const QByteArray localText = local.toUtf8();
        const CourtCosts costs =
            ComputeCourtCosts(caseOf(kind, amountText.constData(), "普通程序", "判决", false, localText.constData()));
        QVERIFY2(costs.refusal.contains(saying), qPrintable(costs.refusal));
    }

    void divorceWorkingNamesArticleAndPropertyPart()
    {
        const QString text = working(ComputeCourtCosts(caseOf("离婚案件", "500000")));
        QVERIFY2(text.contains("离婚案件每件50元至300元（第十三条第二项）"), qPrintable(text));
        // Only the 300000 above 200000 is charged, at 0.5%, which gives 1500.
        QVERIFY2(text.contains("超过20万元的部分300000元×0.5%=1500元"), qPrintable(text));
        QVERIFY2(text.contains("不超过20万元的，不另行交纳"), qPrintable(text));
    }

    // Each bracket up to 1000000 has its own line, and the fee cites article 13 of
    // kCourtCostsStatute alone.
    void propertyWorkingListsEveryBracket()
    {
        const CourtCosts costs = ComputeCourtCosts(caseOf("财产案件", "1000000"));
        const QString text = working(costs);
        for (const char* line :
             {"不超过1万元的，每件50元", "超过1万元至10万元的部分90000元×2.5%=2250元",
              "超过10万元至20万元的部分100000元×2%=2000元", "超过20万元至50万元的部分300000元×1.5%=4500元",
              "超过50万元至100万元的部分500000元×1%=5000元", "第十三条第一项", "财产案件受理费合计13800元"})
            QVERIFY2(text.contains(QString::fromUtf8(line)), qPrintable(line + QString("\n") + text));
        QCOMPARE(costs.articles, QList<CitedArticle>({{kCourtCostsStatute, 13}}));
    }

    // With simple procedure and mediation together, the working names both halving articles, says
    // the fee is halved only once, and names the court.
    void halvingOnceNamesBothArticlesAndTheCourt()
    {
        const CourtCosts costs = ComputeCourtCosts(caseOf("财产案件", "1000000", "简易程序", "调解"));
        const QString text = working(costs);
        QVERIFY2(text.contains("第十五条、第十六条"), qPrintable(text));
        QVERIFY2(text.contains("只减半一次"), qPrintable(text));
        QVERIFY2(text.contains("13800元÷2=6900元"), qPrintable(text));
        QVERIFY2(text.contains("法院"), qPrintable(text));
        QVERIFY(costs.articles.contains(CitedArticle{kCourtCostsStatute, 15}));
        QVERIFY(costs.articles.contains(CitedArticle{kCourtCostsStatute, 16}));
    }

    // Simple procedure alone names article 16 only, never 15.
    void singleHalvingNamesItsArticleOnly()
    {
        const QString text = working(ComputeCourtCosts(caseOf("财产案件", "1000000", "简易程序")));
        QVERIFY2(text.contains("适用简易程序审理，减半交纳案件受理费（第十六条）"), qPrintable(text));
        QVERIFY(!text.contains("第十五条"));
    }

    // The rounding note appears only when the fee had a part below a fen: 15000 ÷ 3 and the
    // 123456.78 case need it, while 1000000 comes out exact.
    void roundingIsSaid()
    {
        QVERIFY(working(ComputeCourtCosts(caseOf("申请支付令", "15000"))).contains("按分四舍五入"));
        QVERIFY(working(ComputeCourtCosts(caseOf("财产案件", "123456.78"))).contains("按分四舍五入"));
        QVERIFY(!working(ComputeCourtCosts(caseOf("财产案件", "1000000"))).contains("按分四舍五入"));
    }

    // QCOMPARE on the lists also checks their order: article 14 comes before 13.
    void applicationsAreNotHalved()
    {
        const CourtCosts costs = ComputeCourtCosts(caseOf("申请支付令", "1000000", "简易程序", "调解", true));
        QVERIFY2(working(costs).contains("不适用第十五条、第十六条、第十八条的减半"), qPrintable(working(costs)));
        QCOMPARE(costs.articles, QList<CitedArticle>({{kCourtCostsStatute, 14}, {kCourtCostsStatute, 13}}));
    }

    void jurisdictionObjectionSaysWhyNotHalved()
    {
        const QString text = working(ComputeCourtCosts(caseOf("管辖权异议", "", "简易程序", "调解")));
        QVERIFY2(text.contains("管辖权异议不成立的，每件50元至100元（第十三条第六项）"), qPrintable(text));
        QVERIFY2(text.contains("不随本案的结案方式、简易程序或反诉减半"), qPrintable(text));
    }

    // At 200000000 the working states the 300000 cap and cites 第二十条第二款.
    void bankruptcyCapAndPaymentAfterLiquidationAreSaid()
    {
        const QString text = working(ComputeCourtCosts(caseOf("破产案件", "200000000")));
        QVERIFY2(text.contains("超过30万元，按最高300000元交纳"), qPrintable(text));
        QVERIFY2(text.contains("第二十条第二款"), qPrintable(text));
    }

    // Exact rows give the amount whose fee is the given fee to the fen. Rounded rows give the
    // range of amounts whose fee rounds to it, and None rows give 无.
    void claimBehindFee_data()
    {
        QTest::addColumn<QString>("fee");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("amount");
        QTest::newRow("2,300") << "2300" << int(AmountsForFee::Exact) << "100000";
        QTest::newRow("13,800") << "13800" << int(AmountsForFee::Exact) << "1000000";
        QTest::newRow("50: up to 10,000") << "50" << int(AmountsForFee::Exact) << "不超过10000元";
        QTest::newRow("175") << "175" << int(AmountsForFee::Exact) << "15000";
        QTest::newRow("141,800") << "141800" << int(AmountsForFee::Exact) << "20000000";
        // 2300 + (123456 − 100000) × 2% = 2769.12, exactly.
        QTest::newRow("2769.12") << "2769.12" << int(AmountsForFee::Exact) << "123456";
        // Above 1000000 the rate is 0.9%, so one yuan more would need 111.11… yuan, not a whole
        // fen. Instead, amounts from 1000110.56 to 1000111.66 give fees that round to 13801.
        QTest::newRow("no fen amount gives 13,801 exactly")
            << "13801" << int(AmountsForFee::Rounded) << "1000110.56元至1000111.66元";
        // Below the 50 minimum, and at zero, no amount gives the fee.
        QTest::newRow("below 50") << "49.99" << int(AmountsForFee::None) << "无";
        QTest::newRow("zero") << "0" << int(AmountsForFee::None) << "无";
    }
    // ReadYuan's fen is dereferenced directly, so every fee text in the data must parse.
    void claimBehindFee()
    {
        QFETCH(QString, fee);
        QFETCH(int, kind);
        QFETCH(QString, amount);
        const ClaimBehindFee claim = ClaimBehindAcceptanceFee(*ReadYuan(fee).fen);
        QCOMPARE(int(claim.amounts.kind), kind);
        QCOMPARE(claim.amountText, amount);
        QVERIFY(!claim.working.isEmpty());
    }

    void claimBehindFeeSaysWhatRoundsToIt()
    {
        const QString text = ClaimBehindAcceptanceFee(230000).working.join('\n');
        QVERIFY2(text.contains("受理费2300元对应的标的额为100000元"), qPrintable(text));
        // 99999.80 gives 2300 − 0.005, and 100000.24 gives 2300 + 0.0048. Both round to 2300.00,
        // while one fen beyond either end no longer does.
        QVERIFY2(text.contains("标的额99999.80元至100000.24元的受理费也都是2300元"), qPrintable(text));
        QVERIFY2(text.contains("合计2300元"), qPrintable(text));
    }

    // Every amount the inversion gives has the fee it was given, exactly or
    // rounded to fen as it says, and the amounts just outside do not.
    void claimBehindFeeGivesTheFeeBack_data()
    {
        // Tags are the fees in FenText form, since QTest row names must be distinct strings.
        QTest::addColumn<qint64>("feeFen");
        for (qint64 fee : {5001LL, 5099LL, 230001LL, 480000LL, 1380099LL, 4180001LL, 54180000LL, 99999999LL})
            QTest::newRow(qPrintable(FenText(fee))) << fee;
    }
    void claimBehindFeeGivesTheFeeBack()
    {
        QFETCH(qint64, feeFen);
        const AmountsForFee amounts = ClaimBehindAcceptanceFee(feeFen).amounts;
        QVERIFY(amounts.kind != AmountsForFee::None);
        const bool exact = amounts.kind == AmountsForFee::Exact;
        // Exact results are checked in the finer fee units of LookUpExactFee; rounded results in
        // whole fen, through LookUpFeeFen.
        const auto feeAt = [exact](std::int64_t amount) {
            return exact ? *LookUpExactFee(AcceptanceFeeSchedule, amount)
                         : *LookUpFeeFen(AcceptanceFeeSchedule, amount);
        };
        // feeFen is scaled by kFeeUnitsPerFen so that it compares with LookUpExactFee's units.
        const std::int64_t wanted = exact ? feeFen * kFeeUnitsPerFen : feeFen;
        QCOMPARE(feeAt(amounts.lowestFen), wanted);
        QCOMPARE(feeAt(amounts.highestFen), wanted);
        // Both ends must be tight: one fen below the lowest amount gives a smaller fee, and one
        // fen above the highest gives a larger one.
        QVERIFY(feeAt(amounts.lowestFen - 1) < wanted);
        QVERIFY(feeAt(amounts.highestFen + 1) > wanted);
        // The range of amounts whose fee rounds to feeFen must contain the exact range and be just
        // as tight at its own ends.
        const AmountsForFee rounded = AmountsRoundingToFee(AcceptanceFeeSchedule, feeFen);
        QVERIFY(rounded.lowestFen <= amounts.lowestFen && amounts.highestFen <= rounded.highestFen);
        QVERIFY(*LookUpFeeFen(AcceptanceFeeSchedule, rounded.lowestFen - 1) < feeFen);
        QVERIFY(*LookUpFeeFen(AcceptanceFeeSchedule, rounded.highestFen + 1) > feeFen);
    }

    // The screen's 法条依据 shows every article a calculation may cite.
    void legalBasisListsEveryArticleApplied()
    {
        QList<CitedArticle> listed;
        // The articles come out of the screen's list as key and number, so they can be compared
        // with CourtCostsArticles, order included.
        for (const law::ArticleRef& ref : law::ArticlesForScreen(u"CourtCostsForm"))
            listed << CitedArticle{ref.key, ref.number};
        QCOMPARE(listed, CourtCostsArticles());
    }

    void articleNumbers()
    {
        // Tens are written without a leading 一 (10 is 第十条), while 20 and 57 keep their tens digit.
        QCOMPARE(ArticleNumberText(13), QString("第十三条"));
        QCOMPARE(ArticleNumberText(20), QString("第二十条"));
        QCOMPARE(ArticleNumberText(10), QString("第十条"));
        QCOMPARE(ArticleNumberText(7), QString("第七条"));
        QCOMPARE(ArticleNumberText(57), QString("第五十七条"));
    }
};

// QTEST_APPLESS_MAIN creates no application object, since only functions without widgets are
// called here.
QTEST_APPLESS_MAIN(CourtCostsTest)
#include "tst_court_costs.moc"
