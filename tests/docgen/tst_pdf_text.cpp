// What a PDF reader finds in a saved or printed-to-PDF document is the
// document's text: every paragraph and table cell code point for code point,
// ideographs as typed (never the radicals that share their glyphs), case and
// account numbers whole, whatever mix of Chinese, Latin, digits and
// punctuation a field holds.
#include "docgen/DocgenTestSupport.h"
#include "docgen/GeneratorDriver.h"
#include "docgen/OutputTestSupport.h"
#include "documents/TemplateDocument.h"
#include "documents/output/DocumentOutput.h"
#include "documents/output/DocumentPrinting.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace support;
using namespace driver;

namespace {
// Values as lawyers type them: case and account numbers, firms with Latin
// names, sums, dates, and 方 and 户, whose glyphs the radicals ⽅ and ⼾ share.
const QStringList& MixedValues()
{
    static const QStringList values = {
        QStringLiteral("北京甲乙商贸有限公司（MS-2012-0415号案）"),
        QStringLiteral("开户行：工商银行 账号6222 0202 0001 2345 678"),
        QStringLiteral("Zhang & Li Law Office, official affiliate（张三）"),
        QStringLiteral("人民币125,000.50元（壹拾贰万伍仟元伍角）"),
        QStringLiteral("甲方户方：第1、2、3条；50%"),
        QStringLiteral("2026年12月13日10:30"),
        QStringLiteral("京(2012)朝民初字第0415号"),
        QStringLiteral("方户MS2012AB-7x"),
    };
    return values;
}

// Whitespace removed, nothing else changed; the object character of a
// picture is no text.
QString Bare(const QString& text)
{
    QString out;
    for (const QChar c : text)
        if (!c.isSpace() && c != QChar(0xFEFF) && c != QChar::ObjectReplacementCharacter)
            out += c;
    return out;
}

void CheckPdfHoldsDocument(const QString& pdf, const QTextDocument& document)
{
    const auto extracted = PdfText(pdf);
    if (!extracted)
        QSKIP("pdftotext is not installed");
    const QString text = Bare(*extracted);
    QVERIFY2(!text.isEmpty(), qPrintable(pdf));
    for (const char32_t c : text.toUcs4())
        QVERIFY2(c < 0x2E80 || c > 0x2FDF, qPrintable(QStringLiteral("U+%1 in %2").arg(uint(c), 4, 16).arg(text)));
    for (const QTextBlock& block : Blocks(document)) {
        const QString paragraph = Bare(block.text());
        QVERIFY2(text.contains(paragraph), qPrintable(paragraph + QStringLiteral("\n---\n") + text));
    }
}

std::unique_ptr<QTextDocument> FilledTemplate(const QString& name)
{
    auto document = LoadTemplate(name);
    int next = 0;
    for (const QString& placeholder : PlaceholdersLeft(document->toPlainText()))
        FillPlaceholder(*document, placeholder, MixedValues()[next++ % MixedValues().size()]);
    return document;
}

// Every field of an input screen typed with a mixed value, every rich-text
// block too.
void TypeMixedValues(QWidget* form)
{
    int next = 0;
    for (QLineEdit* edit : form->findChildren<QLineEdit*>()) {
        if (edit->objectName().isEmpty() || !edit->isEnabled() || edit->isReadOnly() ||
            qobject_cast<QComboBox*>(edit->parentWidget()))
            continue;
        Type(form, edit->objectName(), MixedValues()[next++ % MixedValues().size()]);
    }
    for (QComboBox* box : form->findChildren<QComboBox*>())
        if (box->isEditable() && !box->objectName().isEmpty())
            box->setEditText(MixedValues()[next++ % MixedValues().size()]);
    for (QTextEdit* block : form->findChildren<QTextEdit*>())
        if (!block->isReadOnly()) {
            block->clear();
            TypeInBlock(block, MixedValues()[next++ % MixedValues().size()]);
            QTest::keyClick(block, Qt::Key_Return);
            TypeInBlock(block, MixedValues()[next++ % MixedValues().size()]);
        }
}
} // namespace

class PdfTextTest : public QObject {
    Q_OBJECT

private slots:
    void init() { SetTemplateFolder(QStringLiteral("/nonexistent")); }
    void cleanup()
    {
        SetTemplateFolder(QString());
        SetPrintOutputFile(QString());
    }

    void everyTemplateFilledWithMixedValues_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("printed");
        for (const QString& name : TemplateNames()) {
            QTest::newRow(qPrintable(name + QStringLiteral(", saved"))) << name << false;
            QTest::newRow(qPrintable(name + QStringLiteral(", printed"))) << name << true;
        }
    }
    void everyTemplateFilledWithMixedValues()
    {
        QFETCH(QString, name);
        QFETCH(bool, printed);
        const auto document = FilledTemplate(name);
        QVERIFY(PlaceholdersLeft(document->toPlainText()).isEmpty());
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("文书.pdf"));
        if (printed) {
            SetPrintOutputFile(path);
            PrintDocument(*document);
        } else {
            QCOMPARE(SaveDocument(*document, path), QString());
        }
        CheckPdfHoldsDocument(path, *document);
    }

    // Printed to a file, the template's sheet, header and footer are there
    // as in a saved PDF, and the text is the document's.
    void printedPdfHasTheLetterhead()
    {
        const auto document = outputs::LetterheadDocument();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("打印.pdf"));
        SetPrintOutputFile(path);
        PrintDocument(*document);
        if (outputs::Tool(QStringLiteral("pdfinfo")).isEmpty())
            QSKIP("poppler-utils is not installed");
        QVERIFY(outputs::Run(outputs::Tool(QStringLiteral("pdfinfo")), {path}).contains(QStringLiteral("842 x 595")));
        const int count = outputs::PageCount(path);
        QVERIFY(count >= 4);
        for (int number = 1; number <= count; ++number)
            outputs::CheckPage(path, number, count);
        QCOMPARE(outputs::PicturesOnPage(path, 2), 1);
        const QString text = outputs::PageText(path, 2);
        QVERIFY2(text.contains(QStringLiteral("案号MS-2012-0415，账号6222020200012345678，甲方户方。")),
                 qPrintable(text));
    }

    // The five generators, as a lawyer uses them: type, "生成", then "另存为"
    // a PDF and "打印" to a PDF file.
    void generatorsSaveAndPrintTheirText_data()
    {
        QTest::addColumn<QString>("screen");
        for (const char* screen : {"BreachLetterForm", "InfringementLetterForm", "BailApplicationForm",
                                   "CivilEngagementForm", "CriminalEngagementForm"})
            QTest::newRow(screen) << QString::fromLatin1(screen);
    }
    void generatorsSaveAndPrintTheirText()
    {
        QFETCH(QString, screen);
        const auto form = OpenScreen(screen);
        QVERIFY(form);
        TypeMixedValues(form.get());
        QTemporaryDir folder;
        const QString saved = folder.filePath(QStringLiteral("另存.pdf"));
        const QString printed = folder.filePath(QStringLiteral("打印.pdf"));
        std::unique_ptr<QTextDocument> shown;
        OnResultScreen([&](QWidget* result) {
            if (auto* view = result->findChild<QTextEdit*>(QStringLiteral("模板")))
                shown.reset(view->document()->clone());
            SetNextFileName(saved);
            Click(result, QStringLiteral("另存为按钮"));
            SetPrintOutputFile(printed);
            Click(result, QStringLiteral("打印按钮"));
            Click(result, QStringLiteral("返回按钮"));
        });
        Click(form.get(), QStringLiteral("生成按钮"));
        Settle();
        QVERIFY2(shown, "no result screen");
        QVERIFY(shown->toPlainText().contains(QStringLiteral("MS-2012-0415")));
        CheckPdfHoldsDocument(saved, *shown);
        CheckPdfHoldsDocument(printed, *shown);
    }
};

QTEST_MAIN(PdfTextTest)
#include "tst_pdf_text.moc"
