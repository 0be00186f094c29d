// Templates edited the way firms do (a logo and a placeholder in the header,
// "第 X 页 共 Y 页" in the footer, a first-page header of its own, a seal and a
// signature in the body, numbered lists, landscape or custom margins),
// generated through each of the five generators: saved as PDF, printed to
// PDF and saved as .doc (opened by LibreOffice), every page shows its header
// and footer with the right numbers, and the pictures are there.
#include "docgen/DocgenTestSupport.h"
#include "docgen/GeneratorDriver.h"
#include "docgen/OutputTestSupport.h"
#include "documents/TemplateDocument.h"
#include "documents/output/DocumentPrinting.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace driver;
using namespace outputs;

namespace {
const QString kFirm = QStringLiteral("北京Orvanta律师事务所");
const QString kFirstPageAddress = QStringLiteral("地址：北京市朝阳区建国路88号");
const QString kClient = QStringLiteral("北京甲乙商贸有限公司（MS-2012-0415号案）");

void TypeEverything(QWidget* form)
{
    for (QLineEdit* edit : form->findChildren<QLineEdit*>())
        if (!edit->objectName().isEmpty() && edit->isEnabled() && !edit->isReadOnly())
            Type(form, edit->objectName(), kClient);
}

// Every page: the firm's letterhead, the first page's own with the address,
// the footer's numbers right, the placeholders of the header filled, and the
// header's logo drawn.
void CheckLetterhead(const QString& pdf)
{
    const int count = PageCount(pdf);
    QVERIFY2(count >= 2, qPrintable(pdf));
    for (int number = 1; number <= count; ++number) {
        const QString text = PageText(pdf, number);
        const QString where = QStringLiteral("%1 page %2: %3").arg(pdf).arg(number).arg(text);
        QVERIFY2(text.contains(kFirm), qPrintable(where));
        QVERIFY2(text.contains(QStringLiteral("第%1页共%2页").arg(number).arg(count)), qPrintable(where));
        QVERIFY2(text.contains(kFirstPageAddress) == (number == 1), qPrintable(where));
        QVERIFY2(!text.contains(QLatin1Char('{')) && !text.contains(QLatin1Char('}')), qPrintable(where));
        QVERIFY2(PicturesOnPage(pdf, number) >= 1, qPrintable(where));
    }
}

QString Bare(QString text)
{
    static const QRegularExpression blanks(QStringLiteral("[\\s\\x{FEFF}\\x{FFFC}]"));
    return text.remove(blanks);
}

// The template's headers as filled by TypeEverything, blanks removed.
QStringList FilledHeaders(const QString& templateName)
{
    const auto document = LoadTemplate(templateName);
    QStringList headers;
    if (const auto* parts = docx::TemplateParts::Of(*document))
        for (const auto kind : {docx::HeaderFooterKind::First, docx::HeaderFooterKind::Default})
            if (const QTextDocument* header = parts->header(kind))
                headers
                    << Bare(header->toPlainText()).replace(QRegularExpression(QStringLiteral("\\{[^{}]*\\}")), kClient);
    return headers;
}

// The body's paragraphs and cells in the PDF's text, blanks removed, code
// point for code point. A paragraph running over a page break has the
// page's footer and the next page's header amid its lines: those are taken
// out of each page's text first.
void CheckBodyText(const QString& pdf, const QTextDocument& document, const QString& templateName)
{
    const QStringList headers = FilledHeaders(templateName);
    QVERIFY(!headers.isEmpty());
    QString text;
    const int count = PageCount(pdf);
    for (int number = 1; number <= count; ++number) {
        QString page = PageText(pdf, number);
        page.remove(QStringLiteral("第%1页共%2页").arg(number).arg(count));
        for (const QString& header : headers)
            if (page.startsWith(header))
                page.remove(0, header.size());
        text += page;
    }
    for (const QTextBlock& block : support::Blocks(document)) {
        const QString paragraph = Bare(block.text());
        QVERIFY2(text.contains(paragraph), qPrintable(paragraph + QStringLiteral("\n---\n") + text));
    }
}
} // namespace

class FirmOutputsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (Tool(QStringLiteral("pdftotext")).isEmpty() || Tool(QStringLiteral("pdfimages")).isEmpty())
            QSKIP("poppler-utils is not installed");
    }
    void init() { SetTemplateFolder(support::FixturePath(QStringLiteral("firm"))); }
    void cleanup()
    {
        SetTemplateFolder(QString());
        SetPrintOutputFile(QString());
    }

    void generatorsKeepTheLetterhead_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("templateName");
        QTest::newRow("breach") << "BreachLetterForm"
                                << "律师函违约类";
        QTest::newRow("infringement") << "InfringementLetterForm"
                                      << "律师函侵权类";
        QTest::newRow("bail") << "BailApplicationForm"
                              << "取保候审申请书";
        QTest::newRow("civil") << "CivilEngagementForm"
                               << "委托律师合同民事类";
        QTest::newRow("criminal") << "CriminalEngagementForm"
                                  << "委托律师合同刑事类";
    }
    void generatorsKeepTheLetterhead()
    {
        QFETCH(QString, screen);
        QFETCH(QString, templateName);
        const auto form = OpenScreen(screen);
        QVERIFY(form);
        TypeEverything(form.get());
        QTemporaryDir folder;
        const QString saved = folder.filePath(QStringLiteral("saved.pdf"));
        const QString printed = folder.filePath(QStringLiteral("printed.pdf"));
        const QString rtf = folder.filePath(QStringLiteral("saved.doc"));
        std::unique_ptr<QTextDocument> shown;
        OnResultScreen([&](QWidget* result) {
            if (auto* view = result->findChild<QTextEdit*>(QStringLiteral("模板")))
                shown.reset(view->document()->clone());
            SetNextFileName(saved);
            Click(result, QStringLiteral("另存为按钮"));
            SetNextFileName(rtf);
            Click(result, QStringLiteral("另存为按钮"));
            SetPrintOutputFile(printed);
            Click(result, QStringLiteral("打印按钮"));
            Click(result, QStringLiteral("返回按钮"));
        });
        Click(form.get(), QStringLiteral("生成按钮"));
        Settle();
        QVERIFY2(shown, "no result screen");
        CheckLetterhead(saved);
        CheckLetterhead(printed);
        for (const QString& pdf : {saved, printed})
            CheckBodyText(pdf, *shown, templateName);
        // The client's name with its case number, digits and all.
        QVERIFY(PageText(saved, 1).contains(kClient) || PageText(saved, 2).contains(kClient));

        const QByteArray doc = support::ReadBytes(rtf);
        for (const char* part : {"{\\header", "{\\headerf ", "{\\footer", "\\titlepg", "\\fldinst", "blip"})
            QVERIFY2(doc.contains(part), part);
        const QString office = LibreOfficePdf(rtf, folder.path());
        if (office.isEmpty())
            QSKIP("LibreOffice is not installed");
        CheckLetterhead(office);
    }
};

QTEST_MAIN(FirmOutputsTest)
#include "tst_firm_outputs.moc"
