// The civil and criminal engagement contracts as a lawyer prepares them:
// the defaults the screen offers, the notes the lawyer fields decide, the
// firm's clauses after article 2, and the defaults coming back afterwards.
#include "common/Clock.h"
#include "common/ShowMessage.h"
#include "docgen/GeneratorDriver.h"
#include "documents/TemplateDocument.h"
#include "support/FirmProfileFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace driver;

namespace {
// Object names of the two screens, handed to OpenScreen and compared to pick each screen's own
// field and button names.
const QString kCivil = QStringLiteral("CivilEngagementForm");
const QString kCriminal = QStringLiteral("CriminalEngagementForm");

// Adds the screen column with one row per contract, for tests that run unchanged on both screens.
void AddContracts()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("civil") << kCivil;
    QTest::newRow("criminal") << kCriminal;
}

QString ClausesOf(const QString& screen)
{
    // The clauses text box is named differently on each screen: 条款 on the civil one and 内容 on the
    // criminal one.
    return screen == kCivil ? QStringLiteral("第二条以后的条款") : QStringLiteral("第二条以后的内容");
}

QString ClearButtonOf(const QString& screen)
{
    // Likewise, the clear button says 清空 on the civil screen and 清除 on the criminal one.
    return screen == kCivil ? QStringLiteral("清空第二条以后的内容按钮") : QStringLiteral("清除第二条以后的内容按钮");
}

// Every field of the screen that has no default, name=value.
QStringList Entries(const QString& screen)
{
    // Six fields common to both screens come first; each entry is a field name and a value joined
    // by '='.
    QStringList entries = {
        QStringLiteral("合同编号=京衡远2012第0415号"),
        QStringLiteral("甲方=北京丙丁科技有限公司"),
        QStringLiteral("乙方指派的律师2=李华"),
        QStringLiteral("乙方指派的律师3=赵强"),
        QStringLiteral("律师的执业证号=11101200910123456"),
        QStringLiteral("合同签订日期=2012年4月1日"),
    };
    // The civil screen adds five fields (contact, matter, authority, travel cost, fee) and the
    // criminal screen four (suspect, stage, fee, payment terms).
    if (screen == kCivil)
        entries << QStringLiteral("甲方指定的联系人=孙丽") << QStringLiteral("委托代理事项=买卖合同纠纷一审")
                << QStringLiteral("委托代理权限=特别授权") << QStringLiteral("交通费=伍佰元")
                << QStringLiteral("律师代理费=叁万元整");
    else
        entries << QStringLiteral("犯罪嫌疑人或被告人=周某")
                << QStringLiteral("乙方提供法律服务的阶段或内容=审查起诉阶段") << QStringLiteral("委托费用=贰万元整")
                << QStringLiteral("费用的支付条件或日期=签约当日一次付清");
    return entries;
}

void TypeEntries(QWidget* form, const QStringList& entries)
{
    // section(u'=', 0, 0) takes the text before the first '=' and section(u'=', 1) takes
    // everything after it. So 合同编号=京衡远2012第0415号 types 京衡远2012第0415号 into 合同编号, and a value may
    // itself hold '='.
    for (const QString& entry : entries)
        Type(form, entry.section(u'=', 0, 0), entry.section(u'=', 1));
}

// With today fixed at 2012-12-25 by init, the default signing period runs ten days, to 2013-01-04.
const QString kSigningPeriod = QStringLiteral("本协议在2012年12月25日至2013年01月04日之间签订有效（时间手写无效）");
} // namespace

class ContractsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<firmfixture::Profile> m_firm; // a made-up firm's profile

private slots:
    void init()
    {
        // Each test gets a fixed date and a fresh firm profile; cleanup drops the profile before
        // restoring the clock.
        Clock::setToday(QDate(2012, 12, 25));
        m_firm = std::make_unique<firmfixture::Profile>();
    }
    void cleanup()
    {
        m_firm.reset();
        Clock::reset();
    }

    void freshScreenOffersTheDefaults_data() { AddContracts(); }
    void freshScreenOffersTheDefaults()
    {
        QFETCH(QString, screen);
        const auto form = OpenScreen(screen);
        // 乙方 and the first lawyer come from the firm profile, while 甲方 starts empty.
        QCOMPARE(Text(form.get(), QStringLiteral("乙方")), firmfixture::kName);
        QCOMPARE(Text(form.get(), QStringLiteral("乙方指派的律师1")), firmfixture::kLawyer);
        QCOMPARE(Text(form.get(), QStringLiteral("合同签订期间")), kSigningPeriod);
        QCOMPARE(Text(form.get(), QStringLiteral("甲方")), QString());
        if (screen == kCivil) {
            QCOMPARE(Text(form.get(), QStringLiteral("案件委托合同")), QStringLiteral("案件委托合同"));
            // Only the civil screen has the title and copies fields, which default to 案件委托合同 and
            // 二.
            QCOMPARE(Text(form.get(), QStringLiteral("合同份数")), QStringLiteral("二"));
        }
        // The firm's clauses are already in the text box at opening: they begin at article 3, hold
        // the firm's account and reach article 8.
        const QString clauses = form->findChild<QTextEdit*>(ClausesOf(screen))->toPlainText();
        QVERIFY2(clauses.startsWith(QStringLiteral("第三条")), qPrintable(clauses));
        QVERIFY(clauses.contains(firmfixture::kAccount));
        QVERIFY(clauses.contains(QStringLiteral("第八条")));
    }

    // A freshly opened civil screen gives the firm's standard contract.
    void freshCivilContract()
    {
        const auto form = OpenScreen(kCivil);
        // GenerateText gives the contract as text with lines separated by \n, so the title is
        // checked as the first line.
        const QString contract = GenerateText(form.get());
        QVERIFY2(contract.startsWith(QStringLiteral("案件委托合同\n")), qPrintable(contract.left(40)));
        QVERIFY(contract.contains(QStringLiteral("乙方\n") + firmfixture::kName));
        // The default lawyer is followed by the two spaces that separate lawyer names, even when
        // the other two names are empty.
        QVERIFY(contract.contains(firmfixture::kLawyer + QStringLiteral("  ")));
        QVERIFY(contract.contains(QStringLiteral("本合同一式二份")));
        QVERIFY(contract.contains(kSigningPeriod));
        QVERIFY(contract.contains(QStringLiteral("第三条 甲方的义务")));
    }

    // Printed lawyer names make the handwriting note meaningful; without any
    // name the licence number must be filled in by hand, so its note stays.
    void notesFollowTheLawyerFields_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("lawyers");
        QTest::addColumn<bool>("namesNoteStays");
        QTest::addColumn<bool>("requiredNoteStays");
        // Each row fills three name slots. The handwriting note stays when any slot is filled, and
        // the required mark on the licence number stays only when all three are empty.
        const QStringList none = {QString(), QString(), QString()};
        const QStringList third = {QString(), QString(), QStringLiteral("赵强")};
        const QStringList first = {QStringLiteral("王明"), QString(), QString()};
        QTest::newRow("civil, all three empty") << kCivil << none << false << true;
        QTest::newRow("civil, only the third named") << kCivil << third << true << false;
        QTest::newRow("civil, only the first named") << kCivil << first << true << false;
        QTest::newRow("criminal, all three empty") << kCriminal << none << false << true;
        QTest::newRow("criminal, only the third named") << kCriminal << third << true << false;
    }
    void notesFollowTheLawyerFields()
    {
        QFETCH(QString, screen);
        QFETCH(QStringList, lawyers);
        QFETCH(bool, namesNoteStays);
        QFETCH(bool, requiredNoteStays);
        const auto form = OpenScreen(screen);
        // All three slots are typed, empty ones included, so the default first lawyer is
        // overwritten too.
        for (int i = 0; i < 3; ++i)
            Type(form.get(), QStringLiteral("乙方指派的律师%1").arg(i + 1), lawyers[i]);

        const QString contract = GenerateText(form.get());
        QCOMPARE(contract.contains(QStringLiteral("（律师姓名手写无效）")), namesNoteStays);
        QCOMPARE(contract.contains(QStringLiteral("（必填）")), requiredNoteStays);
        // The licence label differs between screens; when the required mark is kept, it sits right
        // after the label, before the line break.
        const QString licenceLabel =
            screen == kCivil ? QStringLiteral("律师的执业证号") : QStringLiteral("律师执业证号");
        QVERIFY(contract.contains(licenceLabel +
                                  (requiredNoteStays ? QStringLiteral("（必填）\n") : QStringLiteral("\n"))));
    }

    void filledContractLeavesNoPlaceholder_data() { AddContracts(); }
    void filledContractLeavesNoPlaceholder()
    {
        QFETCH(QString, screen);
        const auto form = OpenScreen(screen);
        const QStringList entries = Entries(screen);
        TypeEntries(form.get(), entries);

        const QString contract = GenerateText(form.get());
        // PlaceholdersLeft must find nothing once every field without a default is filled, and
        // each typed value must appear.
        QCOMPARE(PlaceholdersLeft(contract), QStringList());
        for (const QString& entry : entries)
            QVERIFY2(contract.contains(entry.section(u'=', 1)), qPrintable(entry));
        // Lawyer names are joined with two spaces: the default lawyer first, then 李华 and 赵强.
        QVERIFY(contract.contains(firmfixture::kLawyer + QStringLiteral("  李华  赵强")));
        QVERIFY(contract.contains(firmfixture::kAccount));
    }

    // The saved contract, read back by an independent reader: the basic
    // data in its table, the copies, the firm's clauses after article 2.
    void savedContractReadsBack_data() { AddContracts(); }
    void savedContractReadsBack()
    {
        QFETCH(QString, screen);
        const auto form = OpenScreen(screen);
        const QStringList entries = Entries(screen);
        TypeEntries(form.get(), entries);

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("委托合同.docx"));
        // GenerateAndSave writes the .docx. ReadWithPythonDocx gives an empty list and fills error
        // when it cannot read the file.
        GenerateAndSave(form.get(), path);
        QString error;
        const QList<SavedParagraph> contract = ReadWithPythonDocx(path, error);
        QVERIFY2(!contract.isEmpty(), qPrintable(error));

        // The paragraphs are joined into one text so the same kinds of checks as on screen apply.
        const QString text = JoinedText(contract);
        QCOMPARE(PlaceholdersLeft(text), QStringList());
        for (const QString& entry : entries)
            QVERIFY2(text.contains(entry.section(u'=', 1)), qPrintable(entry));
        // The firm name stands on a line of its own. With all names given, the handwriting note
        // follows them and the required mark is gone.
        QVERIFY(text.contains(QStringLiteral("\n") + firmfixture::kName + QStringLiteral("\n")));
        QVERIFY(text.contains(firmfixture::kLawyer + QStringLiteral("  李华  赵强（律师姓名手写无效）")));
        QVERIFY(text.contains(QStringLiteral("本合同一式二份")));
        QVERIFY(text.contains(kSigningPeriod));
        QVERIFY(!text.contains(QStringLiteral("（必填）")));
        QVERIFY(text.contains(firmfixture::kAccount));
        // Article 3 starts its own paragraph.
        QVERIFY(text.contains(QStringLiteral("\n第三条")));
        QVERIFY(text.contains(QStringLiteral("第八条")));
    }

    // The title is filled first: a title naming the client by its placeholder
    // gets the client's name when {甲方} is filled after it.
    void titleMayNameTheClient()
    {
        const auto form = OpenScreen(kCivil);
        // The title holds the {甲方} placeholder, which is resolved only because the title is filled
        // before 甲方.
        Type(form.get(), QStringLiteral("案件委托合同"), QStringLiteral("{甲方}委托合同"));
        Type(form.get(), QStringLiteral("甲方"), QStringLiteral("北京丙丁科技有限公司"));
        const QString contract = GenerateText(form.get());
        QVERIFY2(contract.startsWith(QStringLiteral("北京丙丁科技有限公司委托合同\n")), qPrintable(contract.left(40)));
    }

    void clearedClausesLeaveNothing_data() { AddContracts(); }
    void clearedClausesLeaveNothing()
    {
        QFETCH(QString, screen);
        const auto form = OpenScreen(screen);
        // Clicking the clear button empties the clauses box.
        Click(form.get(), ClearButtonOf(screen));
        QCOMPARE(form->findChild<QTextEdit*>(ClausesOf(screen))->toPlainText(), QString());

        const QString contract = GenerateText(form.get());
        // Neither the clauses placeholder nor any firm clause may be left.
        QVERIFY(!contract.contains(QStringLiteral("{第二条以后的条款}")));
        QVERIFY(!contract.contains(QStringLiteral("第三条")));
        // The last special term is followed at once by the signature lines.
        const QStringList lines = contract.split(u'\n');
        // lastTerm is the last line beginning with '8. ', the final special term; lastTerm > 0
        // requires that such a line exists and is not the first line.
        int lastTerm = -1;
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].startsWith(QStringLiteral("8. ")))
                lastTerm = i;
        QVERIFY(lastTerm > 0);
        // Every line after it must be empty or part of the signature block: a line with 签字, the
        // firm name or the firm address.
        for (int i = lastTerm + 1; i < lines.size(); ++i)
            QVERIFY2(lines[i].isEmpty() || lines[i].contains(QStringLiteral("签字")) ||
                         lines[i].contains(firmfixture::kName) || lines[i].contains(firmfixture::kAddress),
                     qPrintable(lines[i]));
    }

    // A firm's clause document damaged beside the program: the lawyer is told,
    // the defaults still come, and the contract is made with empty clauses.
    void unreadableClausesAreReported_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("clauses");
        // Each row names the clause document that the screen reads, without its .docx extension.
        QTest::newRow("civil") << kCivil << QStringLiteral("委托律师合同民事类二条后");
        QTest::newRow("criminal") << kCriminal << QStringLiteral("委托律师合同刑事类二条后");
    }
    void unreadableClausesAreReported()
    {
        QFETCH(QString, screen);
        QFETCH(QString, clauses);
        QTemporaryDir folder;
        QFile damaged(folder.filePath(clauses + QStringLiteral(".docx")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // The damaged file starts with the zip signature and carries nothing readable after it.
        damaged.write("PK\x03\x04 not a Word file");
        damaged.close();
        // The folder is set only around OpenScreen, because the clauses are read when the screen
        // opens; the single message checked right afterwards shows this.
        SetTemplateFolder(folder.path());
        MessageCapture capture;

        const auto form = OpenScreen(screen);
        SetTemplateFolder(QString());
        QCOMPARE(capture.messages().size(), 1);
        QVERIFY2(capture.last().contains(clauses), qPrintable(capture.last()));
        // The message is a warning that names the document. The firm's defaults are filled
        // regardless, and the clauses box stays empty.
        QCOMPARE(capture.icons().value(0), QMessageBox::Warning);
        QCOMPARE(Text(form.get(), QStringLiteral("乙方")), firmfixture::kName);
        QCOMPARE(form->findChild<QTextEdit*>(ClausesOf(screen))->toPlainText(), QString());

        // The fields left empty are asked about (and generated all the same).
        capture.answerNext(QStringLiteral("仍要生成"));
        // With empty clauses and unfilled fields, the contract still has article 2 and no
        // placeholders, and the second message is the list of fields not filled.
        const QString contract = GenerateText(form.get());
        QVERIFY(contract.contains(QStringLiteral("第二条 特别约定")));
        QCOMPARE(PlaceholdersLeft(contract), QStringList());
        QCOMPARE(capture.messages().size(), 2);
        QVERIFY(capture.last().startsWith(QStringLiteral("以下栏目尚未填写：")));
    }

    // Closing the contract brings back every default, whatever the lawyer made
    // of it; the client, the other fields and the edited clauses stay.
    void defaultsReturnAfterTheContract_data() { AddContracts(); }
    void defaultsReturnAfterTheContract()
    {
        QFETCH(QString, screen);
        const auto form = OpenScreen(screen);
        QStringList defaults = {QStringLiteral("乙方"), QStringLiteral("乙方指派的律师1"),
                                QStringLiteral("合同签订期间")};
        // The civil screen has two more default fields: the title and the number of copies.
        if (screen == kCivil)
            defaults << QStringLiteral("案件委托合同") << QStringLiteral("合同份数");
        QStringList before;
        // Each default is recorded, then overwritten with 改过的 followed by its field name.
        for (const QString& name : defaults) {
            before << Text(form.get(), name);
            Type(form.get(), name, QStringLiteral("改过的") + name);
        }
        Type(form.get(), QStringLiteral("甲方"), QStringLiteral("北京丙丁科技有限公司"));
        Type(form.get(), QStringLiteral("合同编号"), QStringLiteral("0415"));
        auto* clauses = form->findChild<QTextEdit*>(ClausesOf(screen));
        clauses->setPlainText(QStringLiteral("第三条 本合同另有约定。"));

        // Moving today to 2012-12-26 before generating makes the signing period that comes back
        // run from 2012-12-26 to 2013-01-05.
        Clock::setToday(QDate(2012, 12, 26));
        const QString contract = GenerateText(form.get());
        // The generated contract uses the edited values; the defaults only return after it.
        QVERIFY(contract.contains(QStringLiteral("改过的乙方指派的律师1")));
        QVERIFY(contract.contains(QStringLiteral("第三条 本合同另有约定。")));

        before[defaults.indexOf(QStringLiteral("合同签订期间"))] =
            QStringLiteral("本协议在2012年12月26日至2013年01月05日之间签订有效（时间手写无效）");
        // Every default field is back on its earlier value, with the signing period recomputed
        // from the new date, while 甲方, 合同编号 and the edited clauses keep what was typed.
        for (int i = 0; i < defaults.size(); ++i)
            QCOMPARE(Text(form.get(), defaults[i]), before[i]);
        QCOMPARE(Text(form.get(), QStringLiteral("甲方")), QStringLiteral("北京丙丁科技有限公司"));
        QCOMPARE(Text(form.get(), QStringLiteral("合同编号")), QStringLiteral("0415"));
        QCOMPARE(clauses->toPlainText(), QStringLiteral("第三条 本合同另有约定。"));
    }
};

// QTEST_MAIN supplies main, and the moc include serves the Q_OBJECT class declared in this file.
QTEST_MAIN(ContractsTest)
#include "tst_contracts.moc"
