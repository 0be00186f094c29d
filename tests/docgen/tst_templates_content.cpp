// The firm's templates as the program reads them: every placeholder in one
// piece and in the order the documents use them, the notes that the contract
// filling removes, and the fixed parts of each document in their order.
#include "Config.h"
#include "TemplateDocument.h"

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
        const QString firm = Config::FirmName;

        QTest::newRow("breach letter")
            << QStringLiteral("律师函违约类")
            << Split("{致函方},{委托方},{合同签订日期},{合同类型},{事情经过},"
                     "{欠款金额},{答复时间},{联系方式},{律师姓名},{致函时间}")
            << Split("{委托方}")
            << (Split("律 师 函,致{致函方}：,{委托方},于{合同签订日期},{合同类型}纠纷,"
                      "一、,{事情经过},二、,《中华人民共和国合同法》第六十条,第一百零七条,"
                      "人民币{欠款金额}元,三、,{答复时间}个工作日,联系方式：{联系方式},特此函告")
                << firm << Split("律师 ：{律师姓名},{致函时间},委托方：{委托方}"));

        QTest::newRow("infringement letter")
            << QStringLiteral("律师函侵权类")
            << Split("{致函方},{委托方},{侵权发生日},{侵权类型},{事情经过},"
                     "{欠款金额},{答复时间},{联系方式},{律师姓名},{致函时间}")
            << Split("{委托方}")
            << (Split("律 师 函,致{致函方}：,{委托方},于{侵权发生日},{侵权类型}纠纷,"
                      "一、,{事情经过},二、,《中华人民共和国民法通则》第一百零六条,第一百三十四条,"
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
                     "《中华人民共和国刑事诉讼法》,此致,公安局,人民检察院,申请人,盖章,{致函时间}");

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
                                           << Config::BankAccountName << Config::BankName << Config::BankAccountNumber
                                           << Split("第六条 合同的变更和解除,3.,第七条 违约责任,3.,第八条 合同有效期"));

        QTest::newRow("criminal clauses")
            << QStringLiteral("委托律师合同刑事类二条后") << QStringList() << QStringList()
            << (Split("第三条,承诺,第四条,接替,第五条")
                << Config::BankAccountName << Config::BankName << Config::BankAccountNumber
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
        const QStringList all = PlaceholdersInOrder(text);
        QCOMPARE(FirstAppearances(all), placeholders);
        for (const QString& placeholder : placeholders)
            QCOMPARE(all.count(placeholder), twice.contains(placeholder) ? 2 : 1);
        // Nothing that looks half like a placeholder: a stray brace would
        // survive the filling and end up in the printed document.
        QCOMPARE(text.count(u'{'), all.size());
        QCOMPARE(text.count(u'}'), all.size());

        qsizetype from = 0;
        for (const QString& part : inOrder) {
            const qsizetype at = text.indexOf(part, from);
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("「%1」 missing after %2").arg(part).arg(from)));
            from = at + part.size();
        }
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
