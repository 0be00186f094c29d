// "导出计算书" on the calculators: the button in the row after 打印 and Ctrl+E;
// nothing to export before a computation; a doubtful result asked about and
// noted on the sheet; the dialog's matter on the sheet; a failed save said as
// such; printing the same pages as the saved PDF; the screen untouched. And
// every calculator of the registry: computed with typical inputs, exported as
// .docx and .pdf, read back whole.
#include "calculation/CalculationSheet.h"
#include "calculation/SheetReaders.h"
#include "common/Clock.h"
#include "common/ShowMessage.h"
#include "documents/FileDialog.h"
#include "documents/TemplateDocument.h"
#include "documents/output/DocumentPrinting.h"
#include "frame/ToolForm.h"
#include "law/LawLibrary.h"
#include "law/ScreenArticles.h"
#include "shell/ScreenRegistry.h"
#include "support/FirmProfileFixture.h"
#include "support/ScreenDriver.h"


#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace driver;
using namespace sheetreaders;

namespace {


// What a lawyer typically enters, by screen; fields not named here that are
// empty get "1" (as the registry's test does), lists keep their choice.
const QHash<QString, QList<std::pair<QString, QString>>> kTypicalInputs = {
    {"SheetTrialForm", {{"金额", "2500000"}}},
    {"AcceptanceFeeForm", {{"标的额", "2500000"}}},
    {"PreservationFeeForm", {{"标的额", "2500000"}}},
    {"EnforcementFeeForm", {{"标的额", "2500000"}}},
    {"ArbitrationFeeForm", {{"争议金额", "2500000"}}},
    {"CourtCostsForm", {{"标的额", "2500000"}}},
    {"InterestForm",
     {{"本金", "100000"}, {"起息日", "2024-01-01"}, {"截止日", "2024-12-31"}, {"利率方式", "约定年利率"}, {"年利率", "3.65"}}},
    {"DelayInterestForm", {{"金钱债务", "100000"}, {"履行期间届满日", "2024-01-01"}, {"计算截止日", "2024-06-30"}}},
    {"DateSpanForm", {{"开始日期", "2026-01-01"}, {"结束日期", "2026-03-31"}}},
    {"DeadlineForm", {{"起算事件日", "2026-09-11"}}},
    {"IncomeTaxForm", {{"个人收入", "20000"}, {"五险一金之和", "2000"}}},
    {"LaborCompForm", {{"本人月工资", "10000"}, {"工作一年以上的工作年数", "3"}}},
    {"WorkInjuryCompForm", {{"本人月均工资", "8000"}, {"统筹月工资", "9000"}}},
    {"WorkDeathCompForm", {{"本人月工资", "8000"}}},
    {"AmountInWordsForm", {{"金额", "12345.67"}}},
    {"LawyerIncomeSplitForm", {{"当事人交款额", "100000"}}},
    {"CivilLitigationFeeForm", {{"标的额", "1000000"}}},
};

// Screens whose typical inputs above are complete: their other fields stay
// empty (an empty field there means "none", which "1" would not).
const QStringList kEnteredInFull = {"CourtCostsForm", "InterestForm",  "DelayInterestForm",
                                    "DateSpanForm",   "DeadlineForm",  "AmountInWordsForm"};

// Clock::setToday in initTestCase uses this day, so the offered file name is 计算书-试算受理费-2026-12-13.
const QDate kToday(2026, 12, 13);

// A calculator that exists only in this test, whose record is known.
class SheetTrialForm : public ToolForm {
    Q_OBJECT
public:
    // The object name is the class name the registry entry uses, so OpenScreen finds this form.
    SheetTrialForm() : ToolForm(QStringLiteral("SheetTrialForm"))
    {
        // A label, the 金额 input field and the 受理费 field that compute() fills.
        addControls({
            {Ctl::Label, "", "金额", 240, 1020, 1080, 300},
            {Ctl::Field, "金额", "", 1500, 1020, 2400, 300},
            {Ctl::Field, "受理费", "", 6060, 1020, 2400, 300},
        });
    }

protected:
    void compute() override
    {
        // toLongLong gives 0 for text that is not a number, so an empty field computes a fee of
        // 50.
        const qint64 amount = text(QStringLiteral("金额")).toLongLong();
        // Integer division. 100000 gives 50 + 2500 = 2550, the amount whose capitals the matter
        // test expects.
        const QString fee = QString::number(50 + amount / 40);
        setText(QStringLiteral("受理费"), fee);
        calc::Record record;
        record.title = QStringLiteral("诉讼费计算书");
        record.inputs = {{QStringLiteral("金额"), text(QStringLiteral("金额")), QStringLiteral("元")}};
        record.steps = {{QStringLiteral("受理费 = 50 + %1 × 2.5% = %2元").arg(amount).arg(fee), std::nullopt}};
        record.results = {{QStringLiteral("受理费"), fee, QStringLiteral("元")}};
        record.total = calc::MoneyTotal{QStringLiteral("受理费"), fee};
        record.articles = {{"诉讼费用交纳办法", 13}};
        // The record stored here is what exporting writes. Editing a field afterwards does not
        // change it, which the doubtful-result test relies on.
        setCalculationRecord(record);
    }
    // The lines PrintText reads, compared before and after exporting to show that printing is
    // unchanged.
    QStringList printLines() const override
    {
        return {QStringLiteral("金额:") + text(QStringLiteral("金额")),
                QStringLiteral("受理费:") + text(QStringLiteral("受理费"))};
    }
};

// Added to the registry in initTestCase and removed in cleanupTestCase. Its factory builds a fresh
// SheetTrialForm on every open.
const ScreenEntry kTrialEntry{
    {"SheetTrialForm", "试算受理费", 4000, true, true}, "试算受理费按钮", "试算受理费", "试 算", []() -> QWidget* {
        return new SheetTrialForm;
    }};

// The texts of the screen's fields and lists, by name: what exporting must
// leave as it was.
QStringList FieldTexts(const ToolForm& tool)
{
    QStringList texts;
    for (const QLineEdit* field : tool.panel()->findChildren<QLineEdit*>())
        texts << field->objectName() + u'=' + field->text() + u'|' + field->styleSheet();
    for (const QComboBox* list : tool.panel()->findChildren<QComboBox*>())
        texts << list->objectName() + u'=' + list->currentText();
    return texts;
}

// Presses 导出计算书 and answers the dialog: the matter's fields, then saving
// to `path` (or, with `print`, printing). False when no dialog came.
bool ExportSheet(ToolForm* tool, const QString& path, const calc::Matter& matter = {}, bool print = false)
{
    // Shared with the answer, which outlives this call when no dialog comes:
    // then it leaves alone whatever opens later, for the next answer to take.
    auto dialogShown = std::make_shared<bool>(false);
    // Set once the call is over, so an answer still waiting for a modal ignores later ones.
    auto expired = std::make_shared<bool>(false);
    // The file dialog takes this name. It is cleared again after the export, so later dialogs do
    // not reuse it.
    SetNextFileName(path);
    OnNextModal([=](QWidget* modal) {
        if (*expired)
            return;
        // Any other modal is closed unanswered, and dialogShown stays false.
        if (modal->objectName() != QLatin1String("CalculationSheetDialog")) {
            modal->close();
            return;
        }
        *dialogShown = true;
        // Empty matter fields are left blank, so the sheet omits their lines.
        TypeInto(modal->findChild<QLineEdit*>(QStringLiteral("案件名称")), matter.caseName);
        TypeInto(modal->findChild<QLineEdit*>(QStringLiteral("案号")), matter.caseNumber);
        TypeInto(modal->findChild<QLineEdit*>(QStringLiteral("委托人")), matter.client);
        if (print) {
            Click(modal, QStringLiteral("打印计算书按钮"));
        } else {
            // Enter in a field goes on to saving.
            QTest::keyClick(modal->findChild<QLineEdit*>(QStringLiteral("委托人")), Qt::Key_Return);
        }
        // A successful save closes the dialog. Cancelling the one left open lets Settle return.
        if (modal->isVisible())
            Click(modal, QStringLiteral("取消按钮")); // a failed save leaves it open
    });
    // Settle processes pending events, so the modal opens and the answer runs before the result is
    // read.
    Click(tool, QStringLiteral("导出计算书按钮"));
    Settle();
    SetNextFileName(QString());
    *expired = true;
    // Reports only that the sheet dialog appeared, not that saving worked. The failed-save test
    // therefore still expects true.
    return *dialogShown;
}

// What every reader must find of a record: title, every input and result
// with its unit, every line and table cell of the working, the total in
// capitals, the sources and the full text of the first article quoted.
QStringList RecordTexts(const calc::Record& record)
{
    // Texts in sheet order: the .docx is checked for them in this order, the PDF only for their
    // presence.
    QStringList texts = {record.title};
    for (const calc::Item& item : record.inputs)
        texts << item.label << item.value + item.unit;
    for (const calc::Step& step : record.steps) {
        if (!step.text.isEmpty())
            texts << step.text;
        if (step.table) {
            // Appending a QStringList adds each header cell and each row cell as a text of its
            // own.
            texts << step.table->header;
            for (const QStringList& row : step.table->rows)
                texts << row;
        }
    }
    for (const calc::Item& item : record.results)
        texts << item.label << item.value + item.unit;
    // A record without a total has no capitals line to look for.
    if (record.total)
        texts << calc::TotalLine(*record.total);
    texts << record.sources;
    // Only the first article that resolves is quoted in full; the break stops after it.
    for (const law::ArticleRef& ref : record.articles)
        if (const law::Article* article = law::Resolve(ref)) {
            texts << article->text.split(u'\n', Qt::SkipEmptyParts);
            break;
        }
    return texts;
}

} // namespace

class CalculationSheetScreensTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_folder;
    std::unique_ptr<firmfixture::Profile> m_profile;

    ToolForm* openTrial()
    {
        // Kept in m_screen, so cleanup() destroys the screen after each test.
        m_screen = OpenScreen(QStringLiteral("SheetTrialForm"));
        return qobject_cast<ToolForm*>(m_screen.get());
    }
    std::unique_ptr<QWidget> m_screen;

private slots:
    void initTestCase()
    {
        m_profile = std::make_unique<firmfixture::Profile>();
        SetTemplateFolder(qEnvironmentVariable("QUILLMERE_TEMPLATES"));
        Clock::setToday(kToday);
        // Added before any data function runs, so the data-driven tests also cover this
        // calculator.
        ScreenRegistry::Add(kTrialEntry);
    }
    void cleanupTestCase()
    {
        ScreenRegistry::Remove(QStringLiteral("SheetTrialForm"));
        Clock::reset();
        m_profile.reset();
    }
    void cleanup()
    {
        // Drops the screen and the print redirection, then settles so deferred deletions finish
        // before the next test.
        m_screen.reset();
        SetPrintOutputFile(QString());
        Settle();
    }

    void theButtonFollowsPrintAndTheRowFitsThePanel_data()
    {
        QTest::addColumn<QString>("screen");
        // Only calculators with a panel of positive height have the button row.
        for (const ScreenEntry& entry : ScreenRegistry::Entries())
            if (entry.info.calculator && entry.info.panelHeight > 0)
                QTest::newRow(entry.info.className) << QString::fromUtf8(entry.info.className);
    }
    void theButtonFollowsPrintAndTheRowFitsThePanel()
    {
        QFETCH(QString, screen);
        m_screen = OpenScreen(screen);
        auto* tool = qobject_cast<ToolForm*>(m_screen.get());
        QVERIFY(tool);
        // Buttons must run left to right in this order. The legal-basis button comes last, and
        // only where the screen has one.
        QStringList order = {"计算按钮", "打印按钮", "导出计算书按钮", "返回按钮", "清空按钮"};
        if (tool->screenInfo().legalBasis)
            order << "法条依据按钮";
        auto* button = Child<QPushButton>(tool, QStringLiteral("导出计算书按钮"));
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("导出计算书"));
        // -1 lets the first button sit at x = 0.
        int right = -1;
        for (const QString& name : order) {
            auto* each = Child<QPushButton>(tool, name);
            QVERIFY(each);
            QVERIFY2(each->x() > right, qPrintable(name + " overlaps the button before it"));
            // The caption plus 8 pixels of margin must fit inside the button.
            QVERIFY2(each->fontMetrics().horizontalAdvance(each->text()) + 8 <= each->width(),
                     qPrintable(name + " is too narrow for its caption"));
            right = each->x() + each->width();
        }
        // The right edge of the last button must lie within the panel.
        QVERIFY2(right <= tool->panel()->width(), qPrintable(QString::number(right)));
    }

    void nothingIsExportedBeforeAComputation()
    {
        ToolForm* tool = openTrial();
        MessageCapture messages;
        // With no computation there is no record: a message asks for one and no dialog opens.
        QVERIFY(!ExportSheet(tool, m_folder.filePath(QStringLiteral("never.docx"))));
        QCOMPARE(messages.last(), QStringLiteral("请先计算。"));
        QVERIFY(!QFile::exists(m_folder.filePath(QStringLiteral("never.docx"))));
    }

    void theSheetCarriesTheMatterAndLeavesTheScreenAsItWas()
    {
        ToolForm* tool = openTrial();
        Type(tool, QStringLiteral("金额"), QStringLiteral("100000"));
        Click(tool, QStringLiteral("计算按钮"));
        // Taken before exporting, to compare afterwards.
        const QStringList fields = FieldTexts(*tool);
        const QString printed = PrintText(tool);
        Settle();
        const QString path = m_folder.filePath(QStringLiteral("matter.docx"));
        MessageCapture messages;
        // The case number is empty, so 案号 must be absent from the sheet.
        QVERIFY2(ExportSheet(tool, path, {QStringLiteral("甲诉乙借款合同纠纷"), QString(), QStringLiteral("甲")}),
                 qPrintable(messages.last()));
        QVERIFY2(messages.messages().isEmpty(), qPrintable(messages.last()));
        // The name offered: the calculator and the day (with the type saved last).
        QCOMPARE(QFileInfo(LastFileDialogOffer().name).completeBaseName(),
                 QStringLiteral("计算书-试算受理费-2026-12-13"));
        const auto read = ReadDocx(path);
        QVERIFY(read);
        QVERIFY(read->header.join(QString()).contains(firmfixture::kName));
        for (const QString& line : {QStringLiteral("诉讼费计算书"), QStringLiteral("案件名称：甲诉乙借款合同纠纷"),
                                    QStringLiteral("委托人：甲"), QStringLiteral("计算项目：试算受理费"),
                                    QStringLiteral("受理费：2550元（大写：人民币贰仟伍佰伍拾元整）")})
            QVERIFY2(read->body.contains(line), qPrintable(line));
        QVERIFY(!read->bodyText().contains(QStringLiteral("案号")));
        QCOMPARE(FieldTexts(*tool), fields);
        QCOMPARE(PrintText(tool), printed);
    }

    void ctrlEExportsToo()
    {
        ToolForm* tool = openTrial();
        Type(tool, QStringLiteral("金额"), QStringLiteral("4000"));
        Click(tool, QStringLiteral("计算按钮"));
        const QString path = m_folder.filePath(QStringLiteral("key.pdf"));
        auto shown = std::make_shared<bool>(false);
        SetNextFileName(path);
        OnNextModal([shown](QWidget* modal) {
            *shown = modal->objectName() == QLatin1String("CalculationSheetDialog");
            Click(modal, QStringLiteral("保存计算书按钮"));
            if (modal->isVisible())
                modal->close();
        });
        // Sent to a field, so the shortcut must work while focus is inside the form.
        QTest::keyClick(tool->control(QStringLiteral("金额")), Qt::Key_E, Qt::ControlModifier);
        Settle();
        QVERIFY(*shown);
        // A non-empty file shows the shortcut led all the way to a save.
        QVERIFY(QFileInfo(path).size() > 0);
    }

    void aDoubtfulResultIsAskedAboutAndNoted_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("exported");
        QTest::newRow("back to the inputs") << "返回修改" << false;
        QTest::newRow("export anyway") << "仍要导出" << true;
    }
    void aDoubtfulResultIsAskedAboutAndNoted()
    {
        QFETCH(QString, answer);
        QFETCH(bool, exported);
        ToolForm* tool = openTrial();
        Type(tool, QStringLiteral("金额"), QStringLiteral("100000"));
        Click(tool, QStringLiteral("计算按钮"));
        // The field no longer matches the computation, so printFlags marks the result as doubtful.
        Type(tool, QStringLiteral("金额"), QStringLiteral("200000")); // not computed again
        const QStringList flags = tool->printFlags();
        QVERIFY(!flags.isEmpty());
        MessageCapture messages;
        // Answers the question asked before the dialog. 返回修改 stops the export, and no dialog or
        // file follows.
        messages.answerNext(answer);
        const QString path = m_folder.filePath(QStringLiteral("doubtful-%1.docx").arg(exported));
        QCOMPARE(ExportSheet(tool, path), exported);
        // The question is the first message shown.
        QVERIFY(messages.messages().value(0).endsWith(QStringLiteral("仍要导出计算书吗？")));
        QCOMPARE(QFile::exists(path), exported);
        if (exported) {
            const auto read = ReadDocx(path);
            QVERIFY(read);
            for (const QString& flag : flags)
                QVERIFY2(read->bodyText().contains(flag), qPrintable(flag));
            // The sheet is of the computation made, not of the changed field.
            QVERIFY(read->body.contains(QStringLiteral("100000元")));
        }
    }

    void aFailedSaveIsSaidAndNothingIsWritten()
    {
        ToolForm* tool = openTrial();
        Type(tool, QStringLiteral("金额"), QStringLiteral("100000"));
        Click(tool, QStringLiteral("计算按钮"));
        // The folder does not exist, so the save fails after the dialog has been answered.
        const QString path = m_folder.filePath(QStringLiteral("no such folder/sheet.docx"));
        MessageCapture messages;
        QVERIFY(ExportSheet(tool, path));
        QVERIFY2(messages.last().startsWith(QStringLiteral("计算书未能保存：")), qPrintable(messages.last()));
        // The failure is shown as a warning, not as information.
        QCOMPARE(messages.icons().value(0), QMessageBox::Warning);
        QVERIFY(!QFile::exists(path));
    }

    void thePrintedSheetIsTheSavedOne()
    {
        ToolForm* tool = openTrial();
        Type(tool, QStringLiteral("金额"), QStringLiteral("100000"));
        Click(tool, QStringLiteral("计算按钮"));
        // Here the case number is filled and the client left empty, the reverse of the other
        // matter test.
        const calc::Matter matter{QStringLiteral("甲诉乙"), QStringLiteral("（2026）京0105民初1号"), QString()};
        const QString saved = m_folder.filePath(QStringLiteral("saved.pdf"));
        const QString printed = m_folder.filePath(QStringLiteral("printed.pdf"));
        QVERIFY(ExportSheet(tool, saved, matter));
        // Printing goes to this file instead of a printer.
        SetPrintOutputFile(printed);
        // Printing does not use the file dialog, hence the empty path.
        QVERIFY(ExportSheet(tool, QString(), matter, true));
        const auto savedText = PdfText(saved);
        const auto printedText = PdfText(printed);
        if (!savedText || !printedText)
            QSKIP("pdftotext is not installed");
        QVERIFY(savedText->contains(QStringLiteral("案号：（2026）京0105民初1号")));
        // Printing must produce exactly the text of the saved PDF.
        QCOMPARE(*printedText, *savedText);
    }

    void everyCalculatorExportsItsRecordWhole_data()
    {
        QTest::addColumn<QString>("screen");
        // This test's own calculator among them, whose record is always there.
        for (const ScreenEntry& entry : ScreenRegistry::Entries())
            if (entry.info.calculator && entry.info.panelHeight > 0)
                QTest::newRow(entry.info.className) << QString::fromUtf8(entry.info.className);
    }
    void everyCalculatorExportsItsRecordWhole()
    {
        QFETCH(QString, screen);
        m_screen = OpenScreen(screen);
        auto* tool = qobject_cast<ToolForm*>(m_screen.get());
        QVERIFY(tool);
        // Typical inputs first. Remaining empty, editable, enabled fields then get "1", except on
        // screens whose inputs are listed in full.
        for (const auto& [name, value] : kTypicalInputs.value(screen))
            tool->setText(name, value);
        for (QLineEdit* field : tool->panel()->findChildren<QLineEdit*>())
            if (!kEnteredInFull.contains(screen) && !field->isReadOnly() && field->isEnabled() &&
                field->text().isEmpty())
                field->setText(QStringLiteral("1"));
        MessageCapture messages;
        Click(tool, QStringLiteral("计算按钮"));
        const calc::Record record = tool->calculationRecord();
        // A computation that fills no record shows the last message as the likely reason.
        QVERIFY2(!record.empty(), qPrintable(QStringLiteral("the computation filled no record; ") + messages.last()));
        // A screen with articles attached must cite at least one in its record.
        if (!law::ArticlesForScreen(screen).empty())
            QVERIFY(!record.articles.isEmpty());

        const QString docx = m_folder.filePath(screen + QStringLiteral(".docx"));
        const QString pdf = m_folder.filePath(screen + QStringLiteral(".pdf"));
        for (const QString& path : {docx, pdf}) {
            // A doubtful result asks before every export, so the answer is queued before each of
            // the two.
            if (!tool->printFlags().isEmpty())
                messages.answerNext(QStringLiteral("仍要导出"));
            QVERIFY(ExportSheet(tool, path));
            QVERIFY2(QFileInfo(path).size() > 0, qPrintable(messages.last()));
        }
        const QStringList expected = RecordTexts(record);
        const auto read = ReadDocx(docx);
        QVERIFY(read);
        QVERIFY(read->header.join(QString()).contains(firmfixture::kName));
        // The .docx must hold every text in order; the PDF text is then checked with FirstMissing,
        // without order.
        QString missing = FirstMissingInOrder(read->bodyText(), expected);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral(".docx lacks: ") + missing));
        const auto text = PdfText(pdf);
        if (!text)
            QSKIP("pdftotext is not installed");
        QVERIFY(text->contains(firmfixture::kName));
        missing = FirstMissing(WithoutPageFurniture(*text, firmfixture::kName), expected);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral(".pdf lacks: ") + missing));
    }
};

QTEST_MAIN(CalculationSheetScreensTest)
#include "tst_calculation_sheet_screens.moc"
