// The firm's templates as the program reads them: every placeholder in one
// piece and in the order the documents use them, the notes that the contract
// filling removes, the fixed parts of each document in their order, and the
// law they cite: statutes in force, articles quoted word for word.
#include "documents/TemplateDocument.h"
#include "firm/FirmProfile.h"

#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>

namespace {
QStringList PlaceholdersInOrder(const QString& text)
{
    QStringList found;
    static const QRegularExpression placeholder(QStringLiteral("\\{[^{}]+\\}"));
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found << match.captured();
    return found;
}

QStringList FirstAppearances(const QStringList& all)
{
    QStringList first;
    for (const QString& name : all)
        if (!first.contains(name))
            first << name;
    return first;
}

QStringList Split(const char* commaSeparated)
{
    return QString::fromUtf8(commaSeparated).split(u',');
}
} // namespace

class TemplatesContentTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetTemplateFolder(QString::fromLocal8Bit(qgetenv("QUILLMERE_TEMPLATES"))); }

    void placeholdersAndFixedParts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("placeholders"); // in order of first appearance
        QTest::addColumn<QStringList>("twice");        // the ones that stand twice
        QTest::addColumn<QStringList>("inOrder");      // fixed parts, in this order
        // The firm's particulars are placeholders filled from its profile.
        const QString firm = QStringLiteral("{事务所名称}");

        QTest::newRow("breach letter")
            << QStringLiteral("律师函违约类")
            << Split("{致函方},{委托方},{合同签订日期},{合同类型},{事情经过},"
                     "{欠款金额},{答复时间},{联系方式},{律师姓名},{致函时间}")
            << Split("{委托方}")
            << (Split("律 师 函,致{致函方}：,{委托方},于{合同签订日期},{合同类型}纠纷,"
                      "一、,{事情经过},二、,《中华人民共和国民法典》第五百零九条,第五百七十七条,"
                      "人民币{欠款金额}元,三、,{答复时间}个工作日,联系方式：{联系方式},特此函告")
                << firm << Split("律师 ：{律师姓名},{致函时间},委托方：{委托方}"));

        QTest::newRow("infringement letter")
            << QStringLiteral("律师函侵权类")
            << Split("{致函方},{委托方},{侵权发生日},{侵权类型},{事情经过},"
                     "{欠款金额},{答复时间},{联系方式},{律师姓名},{致函时间}")
            << Split("{委托方}")
            << (Split("律 师 函,致{致函方}：,{委托方},于{侵权发生日},{侵权类型}纠纷,"
                      "一、,{事情经过},二、,《中华人民共和国民法典》第一千一百六十五条,第一千一百六十七条,"
                      "人民币{欠款金额}元,三、,{答复时间}个工作日,联系方式：{联系方式},特此函告")
                << firm << Split("律师 ：{律师姓名},{致函时间},委托方：{委托方}"));

        QTest::newRow("bail application")
            << QStringLiteral("取保候审申请书")
            << Split("{律师事务所},{律师姓名},{通讯地址},{电话},{犯罪嫌疑人姓名},{涉嫌罪名},"
                     "{羁押时间},{要求人},{要求人姓名},{保证方式},{保证人姓名或保证金额},{致函时间}")
            << Split("{犯罪嫌疑人姓名}")
            << Split("取保候审申请书,字第,申请人: {律师事务所}{律师姓名}律师。,"
                     "通讯地址：{通讯地址}电话：{电话},犯罪嫌疑人{犯罪嫌疑人姓名},涉嫌{涉嫌罪名},"
                     "人民检察院批准,{羁押时间},{要求人}{要求人姓名},{保证方式},{保证人姓名或保证金额},"
                     "《中华人民共和国刑事诉讼法》第六十七条,第九十七条,此致,公安局,人民检察院,申请人,盖章,"
                     "{致函时间}");

        QTest::newRow("civil contract")
            << QStringLiteral("委托律师合同民事类")
            << Split("{案件委托合同},{合同编号},{甲方},{乙方},{甲方指定的联系人},"
                     "{乙方指派的律师1},{乙方指派的律师2},{乙方指派的律师3},{律师的执业证号},"
                     "{委托代理事项},{委托代理权限},{交通费},{律师代理费},{合同签订日期},"
                     "{合同签订期间},{X},{第二条以后的条款}")
            << QStringList()
            << (Split("{案件委托合同},第一条 基本信息,合同编号,甲方,乙方,甲方指定的联系人,"
                      "乙方指派的律师,{乙方指派的律师3}（律师姓名手写无效）,"
                      "律师的执业证号（必填）,{律师的执业证号},委托代理事项,交通费,律师代理费（大写）,"
                      "合同签订日期,{合同签订期间},第二条 特别约定,1.,5.,6. 本合同一式{X}份,7.,8.,"
                      "{第二条以后的条款},甲方")
                << firm << QStringLiteral("洽谈律师"));

        QTest::newRow("criminal contract")
            << QStringLiteral("委托律师合同刑事类")
            << Split("{合同编号},{甲方},{犯罪嫌疑人或被告人},{乙方},"
                     "{乙方指派的律师1},{乙方指派的律师2},{乙方指派的律师3},{律师的执业证号},"
                     "{乙方提供法律服务的阶段或内容},{合同签订日期},{委托费用},"
                     "{费用的支付条件或日期},{合同签订期间},{第二条以后的条款}")
            << QStringList()
            << (Split("刑事案件聘请律师合同,第一条、基本信息,编号,委托人（甲方）,"
                      "犯罪嫌疑人或被告,受托人（乙方）,乙方指派的律师,"
                      "{乙方指派的律师3}（律师姓名手写无效）,律师执业证号（必填）,"
                      "乙方提供法律服务的阶段或内容,合同签订日期,委托费用（大写）,"
                      "费用的支付条件或日期,会见,{合同签订期间},第二条 特别约定,1.,"
                      "6. 本合同一式二份,8.,{第二条以后的条款},委托人（甲方）")
                << firm << QStringLiteral("洽谈律师"));

        QTest::newRow("civil clauses") << QStringLiteral("委托律师合同民事类二条后") << QStringList() << QStringList()
                                       << (Split("第三条 甲方的义务,4.,第四条  乙方的义务,4.,第五条 费用")
                                           << Split("户名：{开户名称},开户银行：{开户银行},账号：{银行账号}")
                                           << Split("第六条 合同的变更和解除,3.,第七条 违约责任,3.,第八条 合同有效期"));

        QTest::newRow("criminal clauses")
            << QStringLiteral("委托律师合同刑事类二条后") << QStringList() << QStringList()
            << (Split("第三条,承诺,第四条,接替,第五条")
                << Split("户名：{开户名称},开户银行：{开户银行},账号：{银行账号}")
                << Split("不予退还,第六条,通知,不予退还,第七条,住所地,第八条,办理完毕"));
    }
    void placeholdersAndFixedParts()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, placeholders);
        QFETCH(QStringList, twice);
        QFETCH(QStringList, inOrder);

        const std::unique_ptr<QTextDocument> document = LoadTemplate(name);
        const QString text = document->toPlainText();
        const QStringList every = PlaceholdersInOrder(text);
        // The firm's particulars come from its profile, not from the input
        // screen: they are checked with the fixed parts.
        QStringList firmPlaceholders;
        for (const auto& [placeholder, text] : FirmPlaceholders(FirmProfile{}))
            firmPlaceholders << placeholder;
        QStringList all;
        for (const QString& placeholder : every)
            if (!firmPlaceholders.contains(placeholder))
                all << placeholder;
        QCOMPARE(FirstAppearances(all), placeholders);
        for (const QString& placeholder : placeholders)
            QCOMPARE(all.count(placeholder), twice.contains(placeholder) ? 2 : 1);
        // Nothing that looks half like a placeholder: a stray brace would
        // survive the filling and end up in the printed document.
        QCOMPARE(text.count(u'{'), every.size());
        QCOMPARE(text.count(u'}'), every.size());

        qsizetype from = 0;
        for (const QString& part : inOrder) {
            const qsizetype at = text.indexOf(part, from);
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("「%1」 missing after %2").arg(part).arg(from)));
            from = at + part.size();
        }
    }

    // A letter or application that cites repealed law, or an article by a
    // superseded number, tells the addressee the lawyer does not know the law.
    // Each template quotes its articles in full as published (the Civil Code
    // since 2021; the Criminal Procedure Law as amended in 2018), names no
    // repealed statute, and mentions no article beyond those expected.
    void citesLawInForce_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("citations"); // in this order, word for word
        QTest::addColumn<QStringList>("articles");  // every 第…条 the document mentions
        const QString civilCode = QStringLiteral("《中华人民共和国民法典》");
        const QString criminalProcedure = QStringLiteral("《中华人民共和国刑事诉讼法》");
        const QString lawyersLaw = QStringLiteral("《中华人民共和国律师法》");

        QTest::newRow("breach letter")
            << QStringLiteral("律师函违约类")
            << QStringList{civilCode + QStringLiteral("第五百零九条规定：“当事人应当按照约定全面履行自己的义务。"
                                                      "当事人应当遵循诚信原则，根据合同的性质、目的和交易习惯履行通知、"
                                                      "协助、保密等义务。当事人在履行合同过程中，应当避免浪费资源、"
                                                      "污染环境和破坏生态。”"),
                           QStringLiteral("第五百七十七条规定：“当事人一方不履行合同义务或者履行合同义务不符合约定的，"
                                          "应当承担继续履行、采取补救措施或者赔偿损失等违约责任。”")}
            << Split("第五百零九条,第五百七十七条");

        QTest::newRow("infringement letter")
            << QStringLiteral("律师函侵权类")
            << QStringList{civilCode +
                               QStringLiteral("第一千一百六十五条规定：“行为人因过错侵害他人民事权益造成损害的，"
                                              "应当承担侵权责任。依照法律规定推定行为人有过错，其不能证明自己"
                                              "没有过错的，应当承担侵权责任。”"),
                           QStringLiteral("第一千一百六十七条规定：“侵权行为危及他人人身、财产安全的，被侵权人有权请求"
                                          "侵权人承担停止侵害、排除妨碍、消除危险等侵权责任。”")}
            << Split("第一千一百六十五条,第一千一百六十七条");

        QTest::newRow("bail application")
            << QStringLiteral("取保候审申请书")
            << QStringList{criminalProcedure +
                               QStringLiteral("第六十七条规定：“人民法院、人民检察院和公安机关对有下列情形之一的"
                                              "犯罪嫌疑人、被告人，可以取保候审：（一）可能判处管制、拘役或者独立适用"
                                              "附加刑的；（二）可能判处有期徒刑以上刑罚，采取取保候审不致发生社会危险性"
                                              "的；（三）患有严重疾病、生活不能自理，怀孕或者正在哺乳自己婴儿的妇女，"
                                              "采取取保候审不致发生社会危险性的；（四）羁押期限届满，案件尚未办结，需要"
                                              "采取取保候审的。取保候审由公安机关执行。”"),
                           QStringLiteral("第九十七条规定：“犯罪嫌疑人、被告人及其法定代理人、近亲属或者辩护人有权申请"
                                          "变更强制措施。人民法院、人民检察院和公安机关收到申请后，应当在三日以内作出"
                                          "决定；不同意变更强制措施的，应当告知申请人，并说明不同意的理由。”")}
            << Split("第六十七条,第九十七条");

        // The contracts name the statutes they rest on; their own articles
        // are the only ones they number.
        QTest::newRow("civil contract") << QStringLiteral("委托律师合同民事类")
                                        << QStringList{QStringLiteral("根据") + civilCode + lawyersLaw}
                                        << Split("第一条,第二条");
        QTest::newRow("criminal contract")
            << QStringLiteral("委托律师合同刑事类")
            << QStringList{QStringLiteral("根据") + civilCode + criminalProcedure + lawyersLaw}
            << Split("第一条,第二条");
        QTest::newRow("civil clauses") << QStringLiteral("委托律师合同民事类二条后") << QStringList()
                                       << Split("第三条,第四条,第五条,第六条,第七条,第八条");
        QTest::newRow("criminal clauses") << QStringLiteral("委托律师合同刑事类二条后") << QStringList()
                                          << Split("第三条,第四条,第五条,第六条,第七条,第八条");
    }
    void citesLawInForce()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, citations);
        QFETCH(QStringList, articles);

        const QString text = LoadTemplate(name)->toPlainText();
        qsizetype from = 0;
        for (const QString& citation : citations) {
            const qsizetype at = text.indexOf(citation, from);
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("「%1」 missing after %2").arg(citation).arg(from)));
            from = at + citation.size();
        }
        // Repealed on 1 January 2021, when the Civil Code took effect.
        for (const char* repealed : {"合同法", "民法通则", "侵权责任法"})
            QVERIFY2(!text.contains(QString::fromUtf8(repealed)), repealed);

        QStringList mentioned;
        static const QRegularExpression article(QStringLiteral("第[零一二三四五六七八九十百千]+条"));
        for (const QRegularExpressionMatch& match : article.globalMatch(text))
            if (!mentioned.contains(match.captured()))
                mentioned << match.captured();
        QCOMPARE(mentioned, articles);
    }

    // The filling removes one of the two notes of a contract; each must stand
    // exactly once, or the removal would take text the firm meant to keep.
    void contractNotesStandOnce_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("civil contract") << QStringLiteral("委托律师合同民事类");
        QTest::newRow("criminal contract") << QStringLiteral("委托律师合同刑事类");
    }
    void contractNotesStandOnce()
    {
        QFETCH(QString, name);
        const QString text = LoadTemplate(name)->toPlainText();
        QCOMPARE(text.count(QStringLiteral("（必填）")), 1);
        QCOMPARE(text.count(QStringLiteral("（律师姓名手写无效）")), 1);
    }
};

QTEST_MAIN(TemplatesContentTest)
#include "tst_templates_content.moc"
