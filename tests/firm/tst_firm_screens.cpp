// The firm's particulars on the screens and in the five documents: with a
// made-up firm's profile they carry its name, address, telephone, bank,
// account and default lawyer; without a profile no sample firm, example
// domain or placeholder account shows anywhere. Also the profile dialog and
// its home button, the question before 生成 and the save dialog's offer.
#include "common/Clock.h"
#include "common/ShowMessage.h"
#include "docgen/GeneratorDriver.h"
#include "documents/FileDialog.h"
#include "documents/TemplateDocument.h"
#include "documents/output/DocumentOutput.h"
#include "firm/FirmProfileDialog.h"
#include "frame/ToolForm.h"
#include "shell/HomeForm.h"
#include "shell/Navigator.h"
#include "shell/ScreenRegistry.h"
#include "support/FirmProfileFixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace driver;
using namespace firmfixture;

namespace {
// The five screens that make documents; each becomes a row of the no-profile document test.
const QStringList kGenerators = {"BreachLetterForm", "InfringementLetterForm", "BailApplicationForm",
                                 "CivilEngagementForm", "CriminalEngagementForm"};

// Every field the lawyer would fill, where the screen has not filled it.
void FillTheRest(QWidget* form)
{
    // Only named, enabled, writable and still-empty fields are typed into, so values the screen
    // filled itself, such as the firm's particulars, are left as the screen set them.
    for (QLineEdit* edit : form->findChildren<QLineEdit*>())
        if (!edit->objectName().isEmpty() && edit->isEnabled() && !edit->isReadOnly() && edit->text().isEmpty())
            Type(form, edit->objectName(), QStringLiteral("测试内容"));
    // The letter body block, where a screen has one, gets a sentence so the document has body
    // text.
    if (auto* block = form->findChild<QTextEdit*>(QStringLiteral("OLE1")))
        block->setPlainText(QStringLiteral("对方至今未付款。"));
}

QString GenerateFilled(const QString& screen)
{
    // Opens the screen, fills every field the lawyer would fill, then returns the generated
    // document's text.
    const auto form = OpenScreen(screen);
    FillTheRest(form.get());
    return GenerateText(form.get());
}

// All a screen shows: its caption and the texts of its labels, buttons and fields.
QString ScreenText(QWidget* screen)
{
    // The caption comes first, then labels, buttons, line fields and text blocks, joined by
    // newlines into one string to search.
    QStringList texts{screen->windowTitle()};
    for (QLabel* label : screen->findChildren<QLabel*>())
        texts << label->text();
    for (QAbstractButton* button : screen->findChildren<QAbstractButton*>())
        texts << button->text();
    for (QLineEdit* edit : screen->findChildren<QLineEdit*>())
        texts << edit->text();
    for (QTextEdit* edit : screen->findChildren<QTextEdit*>())
        texts << edit->toPlainText();
    return texts.join(QLatin1Char('\n'));
}

void VerifyNothingForbidden(const QString& text, const QString& where)
{
    // Each string in kForbidden is searched for regardless of case; a failure names the screen and
    // the string found.
    for (const QString& forbidden : kForbidden)
        QVERIFY2(!text.contains(forbidden, Qt::CaseInsensitive),
                 qPrintable(QStringLiteral("%1 shows %2").arg(where, forbidden)));
}
} // namespace

class FirmScreensTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Qt's test mode points the standard locations at test folders, so profiles and saved
        // settings written here stay out of the user's own.
        QStandardPaths::setTestModeEnabled(true);
        // Templates come from the folder named by QUILLMERE_TEMPLATES;
        // anyAmountPlaceholderInCapitals switches away and then back to this same folder.
        SetTemplateFolder(QString::fromLocal8Bit(qgetenv("QUILLMERE_TEMPLATES")));
    }
    // A fixed day, so the day part of the offered file name in saveDialogOffersANameAndRemembers
    // is known in advance.
    void init() { Clock::setToday(QDate(2026, 12, 13)); }
    // Resets the clock so the fixed day doesn't carry over past this test.
    void cleanup() { Clock::reset(); }

    void madeUpFirmOnTheDocuments_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("expected");
        // Both letters must carry the firm's name, address and telephone, the lawyer after "律师 ："
        // and the lawyer's phone after "联系方式：".
        const QStringList letter = {kName, kAddress, kTelephone, QStringLiteral("律师 ：") + kLawyer,
                                    QStringLiteral("联系方式：") + kLawyerPhone};
        const QStringList contract = {kName, kAddress, kTelephone, kLawyer, kBank, kAccountName, kAccount};
        QTest::newRow("breach letter") << "BreachLetterForm" << letter;
        QTest::newRow("infringement letter") << "InfringementLetterForm" << letter;
        // The bail application writes the firm and lawyer in one sentence, and the address and the
        // lawyer's phone in another.
        QTest::newRow("bail application")
            << "BailApplicationForm"
            << QStringList{QStringLiteral("申请人: %1%2律师。").arg(kName, kLawyer),
                           QStringLiteral("通讯地址：%1电话：%2").arg(kAddress, kLawyerPhone)};
        QTest::newRow("civil contract") << "CivilEngagementForm" << contract;
        QTest::newRow("criminal contract") << "CriminalEngagementForm" << contract;
    }
    void madeUpFirmOnTheDocuments()
    {
        QFETCH(QString, screen);
        QFETCH(QStringList, expected);
        // With the fixture's made-up profile in place for this test.
        Profile firm;
        const QString document = GenerateFilled(screen);
        for (const QString& part : expected)
            QVERIFY2(document.contains(part), qPrintable(part + QStringLiteral("\n---\n") + document));
        // A filled profile leaves no "not filled in" text, and no template placeholder is left
        // unreplaced.
        QVERIFY(!document.contains(kFirmNotFilledIn));
        QCOMPARE(PlaceholdersLeft(document), QStringList());
    }

    void madeUpFirmOnTheFooterLine()
    {
        Profile firm;
        const auto form = OpenScreen(QStringLiteral("AcceptanceFeeForm"));
        QVERIFY(form);
        // The calculator's footer carries the firm's name, lawyer, telephone and website.
        const QString footer = Text(form.get(), QStringLiteral("FooterLine"));
        QVERIFY2(footer.contains(kName) && footer.contains(kLawyer) && footer.contains(kTelephone) &&
                     footer.contains(kWebsite),
                 qPrintable(footer));
    }

    // A new user's program: every screen, its print text, the home screen
    // and the five documents name no firm of the program's own.
    void withoutProfileNoSampleFirmAnywhere()
    {
        Profile none(Profile::None);
        MessageCapture messages;
        // Every registered screen is opened and must open; only calculator screens also have their
        // print text searched.
        for (const ScreenEntry& entry : ScreenRegistry::Entries()) {
            const QString name = QString::fromUtf8(entry.info.className);
            const auto screen = OpenScreen(name);
            QVERIFY2(screen, qPrintable(name));
            VerifyNothingForbidden(ScreenText(screen.get()), name);
            if (entry.info.calculator)
                VerifyNothingForbidden(PrintText(screen.get()), name + QStringLiteral(" print"));
        }
        HomeForm home;
        VerifyNothingForbidden(ScreenText(&home), QStringLiteral("HomeForm"));
        // With no profile, the home screen's contact line asks for the particulars instead of
        // showing any.
        QVERIFY(Text(&home, QStringLiteral("联系方式")).contains(kFirmNotFilledIn));
        messages.answerNext(QStringLiteral("仍要生成"));
    }

    void withoutProfileDocumentsAskForTheParticulars_data()
    {
        QTest::addColumn<QString>("screen");
        for (const QString& screen : kGenerators)
            QTest::newRow(qPrintable(screen)) << screen;
    }
    void withoutProfileDocumentsAskForTheParticulars()
    {
        QFETCH(QString, screen);
        Profile none(Profile::None);
        const QString document = GenerateFilled(screen);
        VerifyNothingForbidden(document, screen);
        QCOMPARE(PlaceholdersLeft(document), QStringList());
        // Every generator but the bail application must show the "not filled in" text where the
        // firm's particulars go.
        if (screen != QLatin1String("BailApplicationForm"))
            QVERIFY2(document.contains(kFirmNotFilledIn), qPrintable(document));
    }

    // Empty fields of the body are named before anything is made; the
    // default answer makes nothing.
    void emptyRequiredFieldsAreAskedAbout()
    {
        Profile firm;
        const auto form = OpenScreen(QStringLiteral("BreachLetterForm"));
        FillTheRest(form.get());
        // Clears two body fields the lawyer left empty; they are expected back, in this order, in
        // the question.
        Type(form.get(), QStringLiteral("致函方"), QString());
        Type(form.get(), QStringLiteral("合同签订日期"), QString());
        MessageCapture messages;
        // Shared so the modal hook can report, after it runs, whether a result dialog appeared.
        const auto opened = std::make_shared<bool>(false);
        // Runs on the next modal window: a result dialog is flagged and closed, and anything else
        // is left to MessageCapture.
        OnNextModal([opened](QWidget* modal) {
            if (qobject_cast<QDialog*>(modal) && modal->objectName().endsWith(QStringLiteral("ResultForm"))) {
                *opened = true;
                modal->close();
            }
        });
        Click(form.get(), QStringLiteral("生成按钮"));
        // Lets the click's queued events run so the question is shown before it is checked.
        Settle();
        // The question lists the empty fields joined by 、 in the form's order, before anything is
        // generated.
        QCOMPARE(messages.messages(),
                 QStringList{QStringLiteral("以下栏目尚未填写：致函方、合同签订日期。仍要生成吗？")});
        QVERIFY(!*opened);
    }

    void theDialogWritesTheProfile()
    {
        Profile none(Profile::None);
        FirmProfileDialog dialog;
        dialog.findChild<QLineEdit*>(QStringLiteral("事务所名称"))->setText(kName);
        dialog.findChild<QLineEdit*>(QStringLiteral("银行账号"))->setText(kAccount);
        auto* lawyers = dialog.findChild<QTableWidget*>(QStringLiteral("律师"));
        QVERIFY(lawyers);
        // Each click adds one lawyer row; rows 0 and 1 are filled below.
        Click(&dialog, QStringLiteral("添加律师按钮"));
        Click(&dialog, QStringLiteral("添加律师按钮"));
        lawyers->item(0, 0)->setText(QStringLiteral("李华"));
        lawyers->item(1, 0)->setText(kLawyer);
        lawyers->item(1, 1)->setText(kLawyerLicence);
        lawyers->item(1, 3)->setCheckState(Qt::Checked); // the first loses its mark
        QCOMPARE(lawyers->item(0, 3)->checkState(), Qt::Unchecked);
        Click(&dialog, QStringLiteral("保存按钮"));
        // Saving closes the dialog as accepted, and only then is the profile read back.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        const FirmProfile saved = LoadFirmProfile();
        QCOMPARE(saved.path, UserFirmProfilePath());
        QCOMPARE(saved.name, kName);
        QCOMPARE(saved.account, kAccount);
        QCOMPARE(saved.defaultLawyer().name, kLawyer);
        QCOMPARE(saved.defaultLawyer().licence, kLawyerLicence);
        // Removes the profile the dialog saved, so later tests start without it.
        Profile::remove();
    }

    // The home button opens the dialog; what it saves shows at once.
    void homeButtonOpensTheDialog()
    {
        Profile none(Profile::None);
        HomeForm home;
        // The hook fills the dialog's e-mail field and saves, standing in for the user.
        OnNextModal([](QWidget* modal) {
            if (auto* name = modal->findChild<QLineEdit*>(QStringLiteral("电子邮箱")))
                name->setText(kEmail);
            Click(modal, QStringLiteral("保存按钮"));
        });
        Click(&home, QStringLiteral("事务所信息按钮"));
        Settle();
        // The home screen's contact line shows the new e-mail as soon as the dialog is saved.
        QCOMPARE(Text(&home, QStringLiteral("联系方式")), QStringLiteral("联系我们：") + kEmail);
        Profile::remove();
    }

    // The save dialog offers a name made of the document, its addressee and
    // the day, .docx first, and then the folder and type last used.
    void saveDialogOffersANameAndRemembers()
    {
        Profile firm;
        // Clears the remembered folder and type, so the first offer is the defaults: the documents
        // folder and .docx.
        QSettings().remove(QStringLiteral("保存文件"));
        QTemporaryDir folder;
        const auto form = OpenScreen(QStringLiteral("BreachLetterForm"));
        FillTheRest(form.get());
        Type(form.get(), QStringLiteral("致函方"), QStringLiteral("张三"));
        const QString docx = folder.filePath(QStringLiteral("律师函.docx"));
        GenerateAndSave(form.get(), docx);
        FileDialogOffer offer = LastFileDialogOffer();
        QCOMPARE(offer.name, QStringLiteral("律师函（违约）-致张三-2026-12-13.docx"));
        QCOMPARE(offer.filter, QStringLiteral("Word文档(*.docx)"));
        QCOMPARE(QDir(offer.folder), QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));

        // Two saves as PDF: the second offer must recall the first save's type and folder, keeping
        // the same name stem.
        GenerateAndSave(form.get(), folder.filePath(QStringLiteral("律师函.pdf")));
        GenerateAndSave(form.get(), folder.filePath(QStringLiteral("再次.pdf")));
        offer = LastFileDialogOffer();
        QCOMPARE(offer.name, QStringLiteral("律师函（违约）-致张三-2026-12-13.pdf"));
        QCOMPARE(offer.filter, QStringLiteral("PDF文件(*.pdf)"));
        QCOMPARE(QDir(offer.folder), QDir(folder.path()));
        // Clears the remembered settings again so they don't reach other tests.
        QSettings().remove(QStringLiteral("保存文件"));

        // The saved Word file, read by python-docx: the firm and the addressee.
        QString error;
        // Reads the saved Word file independently of the program; any failure comes back in error
        // and the list is then not used.
        const QList<SavedParagraph> paragraphs = ReadWithPythonDocx(docx, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList texts;
        for (const SavedParagraph& paragraph : paragraphs)
            texts << paragraph.text;
        const QString text = texts.join(QLatin1Char('\n'));
        QVERIFY2(text.contains(QStringLiteral("致张三：")) && text.contains(kName) && text.contains(kAddress),
                 qPrintable(text));
    }

    // The contracts' 大写 rows: a plain amount in capitals, words as typed.
    void feeRowsInCapitals_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // A plain number is written out in capitals followed by 元整.
        QTest::newRow("civil fee, plain number") << "CivilEngagementForm"
                                                 << "律师代理费"
                                                 << "50000"
                                                 << "伍万元整";
        // Text already in words is kept as typed.
        QTest::newRow("civil fee, in words") << "CivilEngagementForm"
                                             << "律师代理费"
                                             << "人民币贰万元整"
                                             << "人民币贰万元整";
        // A trailing 元 is read past, and the number is converted.
        QTest::newRow("civil transport, with yuan") << "CivilEngagementForm"
                                                    << "交通费"
                                                    << "1500元"
                                                    << "壹仟伍佰元整";
        // A fractional part is written out too: .5 becomes 伍角.
        QTest::newRow("criminal fee, with cents") << "CriminalEngagementForm"
                                                  << "委托费用"
                                                  << "100000.5"
                                                  << "壹拾万元伍角";
    }
    void feeRowsInCapitals()
    {
        QFETCH(QString, screen);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Profile firm;
        const auto form = OpenScreen(screen);
        FillTheRest(form.get());
        Type(form.get(), field, typed);
        const QString contract = GenerateText(form.get());
        QVERIFY2(contract.contains(shown), qPrintable(contract));
        // When the amount was converted, the typed form must not appear in the contract at all.
        if (typed != shown)
            QVERIFY(!contract.contains(typed));
    }

    // "{X大写}" in a firm's template gives the field X in capitals.
    void anyAmountPlaceholderInCapitals()
    {
        Profile firm;
        QTemporaryDir folder;
        QTextDocument letter;
        // A minimal template: {欠款金额} is replaced as typed, {欠款金额大写} with the same field in
        // capitals.
        letter.setPlainText(QStringLiteral("致{致函方}：请支付人民币{欠款金额}元（大写：{欠款金额大写}）。"));
        QCOMPARE(SaveDocument(letter, folder.filePath(QStringLiteral("律师函违约类.docx"))), QString());
        // Points the screens at the temporary folder holding only this template.
        SetTemplateFolder(folder.path());
        const auto form = OpenScreen(QStringLiteral("BreachLetterForm"));
        FillTheRest(form.get());
        Type(form.get(), QStringLiteral("欠款金额"), QStringLiteral("1,234,567.89"));
        const QString text = GenerateText(form.get());
        // Switches the template folder back before any check, because a failed QVERIFY returns
        // early and would leave the temporary folder set for later tests.
        SetTemplateFolder(QString::fromLocal8Bit(qgetenv("QUILLMERE_TEMPLATES")));
        // The grouping commas stay in the plain amount, but the capitals read 1234567.89 as one
        // number, cents included.
        QVERIFY2(
            text.contains(QStringLiteral("请支付人民币1,234,567.89元（大写：壹佰贰拾叁万肆仟伍佰陆拾柒元捌角玖分）")),
            qPrintable(text));
    }

    // A file name holds none of the characters file systems refuse.
    void safeFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("safe");
        // Each refused character becomes one underscore: "/" and ":" here.
        QTest::newRow("slash and colon") << "律师函-致A/B:公司"
                                         << "律师函-致A_B_公司";
        // Spaces at both ends are trimmed, and each of the quotes, "*" and "?" becomes one
        // underscore, giving "致_甲__乙_".
        QTest::newRow("quotes, stars, spaces") << " 致\"甲\"*乙? "
                                               << "致_甲__乙_";
        // A name with no refused characters comes back unchanged.
        QTest::newRow("plain") << "取保候审申请书-王小明-2026-12-13"
                               << "取保候审申请书-王小明-2026-12-13";
    }
    void safeFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, safe);
        QCOMPARE(SafeFileName(name), safe);
    }
};

QTEST_MAIN(FirmScreensTest)
#include "tst_firm_screens.moc"
