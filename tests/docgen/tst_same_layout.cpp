// One document, one layout: each of the five generators with typical inputs,
// saved as .docx, as .doc and as the program's PDF. LibreOffice renders the
// two Word files; the three PDFs must have the same number of pages, no page
// may end with a clause heading whose text begins on the next, the signature
// block stays on one page, and the second paragraph of the block pasted into
// the document stands as the placeholder's paragraph does (first-line indent
// and line spacing), in the saved Word file as python-docx reads it and on
// every rendering.
#include "docgen/DocgenTestSupport.h"
#include "docgen/GeneratorDriver.h"
#include "docgen/OutputTestSupport.h"
#include "documents/TemplateDocument.h"
#include "support/FirmProfileFixture.h"

#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <QXmlStreamReader>
#include <cmath>
#include <map>

using namespace driver;
using namespace support;

namespace {

// One generator's case: the screen to open, what is typed into it, and the texts the checks look
// for afterwards. A generator with an empty pastedSecond has no pasted block, and
// addGenerators(true) leaves it out.
struct Generator {
    QString screen;
    QStringList entries;     // name=value typed into the input screen
    QStringList story;       // paragraphs typed into the letter's block; empty: the block as it comes
    QStringList signatures;  // texts of the signature block, all on one page
    QString pastedSecond;    // the start of the pasted block's second paragraph
    QString placeholderLike; // the start of a paragraph formatted as the placeholder's
};

// Typed into the letters' block by generate as three paragraphs, with a Return between each two.
// The second paragraph, starting 乙事实, is the one both letters measure, so Place needs it to run to
// at least two lines.
const QStringList kStory = {
    QStringLiteral("甲事实：2023年3月15日，委托方与贵方签订《钢材买卖合同》，约定委托方向贵方供应螺纹钢300吨，"
                   "贵方于收货后三十日内付清全部货款。"),
    QStringLiteral("乙事实：委托方已于2023年4月20日按约定将全部货物运至贵方指定的仓库，贵方当日验收并签署了收货确认单，"
                   "对货物的数量和质量均未提出异议。此后委托方多次以电话、短信和书面函件的方式催告贵方付款，"
                   "贵方或以资金周转困难为由请求宽限，或置之不理，至今仍拖欠货款人民币1,250,000元。"),
    QStringLiteral("丙事实：2023年10月8日，贵方向委托方出具《还款承诺书》一份，承诺于2023年12月31日前付清全部欠款，"
                   "但期限届满后贵方仍未履行。"),
};

// Fields both letter screens share. Each letter appends its own fields with operator<<, which
// returns the extended list, so the result goes straight into the Generator.
QStringList LetterEntries()
{
    return {QStringLiteral("致函方=北京甲乙商贸有限公司"),
            QStringLiteral("委托方=北京丙丁钢铁贸易有限公司"),
            QStringLiteral("律师姓名=周明远"),
            QStringLiteral("欠款金额=1,250,000.00"),
            QStringLiteral("答复时间=七"),
            QStringLiteral("联系方式=010-62345678"),
            QStringLiteral("致函时间=2026年12月13日")};
}

// Fields the civil and criminal engagement screens share, extended the same way by each.
QStringList ContractEntries()
{
    return {
        QStringLiteral("合同编号=衡远民字2026第0123号"), QStringLiteral("甲方=北京丙丁钢铁贸易有限公司"),
        QStringLiteral("乙方=北京衡远律师事务所"),       QStringLiteral("乙方指派的律师1=周明远"),
        QStringLiteral("乙方指派的律师2=李华"),          QStringLiteral("律师的执业证号=11101201510012345"),
        QStringLiteral("合同签订日期=2026年12月13日"),   QStringLiteral("合同签订期间=2026年12月13日至2027年12月12日")};
}

// Built once, by the lambda, on the first call; every data function and test then reads this same
// list. Its order is the order of the data rows and the order in which initTestCase generates the
// files.
const std::vector<Generator>& Generators()
{
    static const std::vector<Generator> generators = [] {
        std::vector<Generator> all;
        // In the breach letter the pasted block's second paragraph (乙事实) is measured against the
        // block's first paragraph (甲事实). That first paragraph is expected to carry the
        // placeholder's format.
        all.push_back(
            {QStringLiteral("BreachLetterForm"),
             LetterEntries() << QStringLiteral("合同类型=买卖合同") << QStringLiteral("合同签订日期=2023年3月15日"),
             kStory,
             {QStringLiteral("律师：周明远"), QStringLiteral("2026年12月13日")},
             QStringLiteral("乙事实"),
             QStringLiteral("甲事实")});
        all.push_back(
            {QStringLiteral("InfringementLetterForm"),
             LetterEntries() << QStringLiteral("侵权类型=财产损害赔偿") << QStringLiteral("侵权发生日=2026年8月1日"),
             kStory,
             {QStringLiteral("律师：周明远"), QStringLiteral("2026年12月13日")},
             QStringLiteral("乙事实"),
             QStringLiteral("甲事实")});
        // There is no story and no pasted paragraph, so only the page-count, heading and signature
        // checks run for this screen. The signature list has three texts, all of which must fall
        // on one page.
        all.push_back(
            {QStringLiteral("BailApplicationForm"),
             {QStringLiteral("律师事务所=北京衡远律师事务所"), QStringLiteral("律师姓名=周明远"),
              QStringLiteral("通讯地址=北京市海淀区知春路99号衡远大厦8层"), QStringLiteral("电话=010-62345678"),
              QStringLiteral("犯罪嫌疑人姓名=张三"), QStringLiteral("涉嫌罪名=合同诈骗罪"),
              QStringLiteral("羁押时间=2026年11月2日"), QStringLiteral("要求人姓名=张四"),
              QStringLiteral("保证人姓名或保证金额=人民币五万元"), QStringLiteral("致函时间=2026年12月13日")},
             {},
             {QStringLiteral("申请人（签名）"), QStringLiteral("律师事务所（盖章）"), QStringLiteral("2026年12月13日")},
             {},
             {}});
        // Nothing is typed into the block here, so the block as the template has it is measured.
        // Its paragraph starting "1.甲方应当真实" is compared with the template's own "1.本合同第一条".
        all.push_back(
            {QStringLiteral("CivilEngagementForm"),
             ContractEntries() << QStringLiteral("案件委托合同=民事案件委托代理合同")
                               << QStringLiteral("甲方指定的联系人=赵六")
                               << QStringLiteral("委托代理事项=北京丙丁钢铁贸易有限公司诉北京甲乙商贸"
                                                 "有限公司买卖合同纠纷一审")
                               << QStringLiteral("委托代理权限=特别授权") << QStringLiteral("交通费=500")
                               << QStringLiteral("律师代理费=50000") << QStringLiteral("合同份数=二"),
             {},
             {QStringLiteral("甲方（签字或盖章）"), QStringLiteral("（盖章）"), QStringLiteral("洽谈律师（签字）")},
             QStringLiteral("1.甲方应当真实"),
             QStringLiteral("1.本合同第一条")});
        // The criminal contract's pasted second paragraph begins with "第四条" and is compared with
        // the same model paragraph as the civil one.
        all.push_back({QStringLiteral("CriminalEngagementForm"),
                       ContractEntries() << QStringLiteral("犯罪嫌疑人或被告人=张三")
                                         << QStringLiteral("乙方提供法律服务的阶段或内容=侦查阶段")
                                         << QStringLiteral("委托费用=30000")
                                         << QStringLiteral("费用的支付条件或日期=本合同签订之日一次付清"),
                       {},
                       {QStringLiteral("委托人（甲方）（签字或盖章）"), QStringLiteral("（盖章）"),
                        QStringLiteral("洽谈律师（签字）")},
                       QStringLiteral("第四条"),
                       QStringLiteral("1.本合同第一条")});
        return all;
    }();
    return generators;
}

// A linear search by screen name. On an unknown name, qFatal ends the whole test process, because
// there is no Generator to return a reference to. Every name the tests pass comes from
// addGenerators, which reads the same list.
const Generator& GeneratorNamed(const QString& screen)
{
    for (const Generator& generator : Generators())
        if (generator.screen == screen)
            return generator;
    qFatal("no generator %s", qPrintable(screen));
}

// The three renderings of one document.
enum Rendering { ProgramPdf, DocxRendered, DocRendered };
// Indexed by Rendering, so the names must stay in the enum's order: ProgramPdf, DocxRendered,
// DocRendered.
const char* const kRenderingNames[] = {"program's PDF", "LibreOffice's .docx", "LibreOffice's .doc"};

// A line of a PDF page as pdftotext lays it out: its text (blanks removed)
// and where it stands, in points.
struct PdfLine {
    // The words of the line joined, with all whitespace stripped by PdfLines.
    QString text;
    // Taken from pdftotext's xMin and yMin. The sort in PdfLines treats a smaller top as higher on
    // the page.
    double left = 0, top = 0;
};

// The lines of every page, from pdftotext's layout with boxes.
QList<QList<PdfLine>> PdfLines(const QString& pdf)
{
    // One list per page element, so a page without text still counts as a page.
    QList<QList<PdfLine>> pages;
    // With -bbox-layout and "-", pdftotext writes XHTML to standard output. That output is read
    // here as XML nested page, block, line and word.
    QXmlStreamReader xml(outputs::Run(outputs::Tool(QStringLiteral("pdftotext")),
                                      {QStringLiteral("-bbox-layout"), pdf, QStringLiteral("-")})
                             .toUtf8());
    // Reused across line elements: each line start overwrites its text and position, and each line
    // end stores it if it holds text.
    PdfLine line;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("page")) {
            pages.append(QList<PdfLine>());
        } else if (xml.isStartElement() && xml.name() == QLatin1String("line")) {
            // A line's position comes from its own box, not from its first word.
            line = {QString(), xml.attributes().value(QLatin1String("xMin")).toDouble(),
                    xml.attributes().value(QLatin1String("yMin")).toDouble()};
        } else if (xml.isStartElement() && xml.name() == QLatin1String("word")) {
            // readElementText reads up to the word's end tag. Words are joined without a blank
            // because blanks are removed at the end of the line anyway.
            line.text += xml.readElementText();
        } else if (xml.isEndElement() && xml.name() == QLatin1String("line") && !pages.isEmpty()) {
            // With whitespace removed, comparisons ignore how a renderer spaces the words. A line
            // that ends up empty is dropped.
            line.text.remove(QRegularExpression(QStringLiteral("\\s")));
            if (!line.text.isEmpty())
                pages.last().append(line);
        }
    }
    // pdftotext orders lines by its blocks; a page reads top to bottom.
    for (auto& page : pages)
        std::stable_sort(page.begin(), page.end(), [](const PdfLine& a, const PdfLine& b) { return a.top < b.top; });
    return pages;
}

// A clause heading: "第六条 合同的变更和解除", "第一条、基本信息" or a line ending in 条.
bool IsHeading(const QString& paragraph)
{
    // Anchored at both ends, with two alternatives. The first is 第, Chinese numerals, 条, an
    // optional 、 or colon, and then at most 14 non-blank characters. The second is up to 20
    // non-blank characters ending in 条. For example, "第六条合同的变更和解除" matches the first, since
    // 合同的变更和解除 is 8 characters. An empty string matches neither, since each alternative needs 条.
    static const QRegularExpression heading(
        QStringLiteral("^(第[一二三四五六七八九十百零〇]+条[、：:]?\\s*\\S{0,14}|\\S{0,20}条)$"));
    return heading.match(paragraph.trimmed()).hasMatch();
}

// Where a paragraph starting with `start` begins: its first line and the
// one below it (the next line of the same paragraph).
struct ParagraphPlace {
    // Left edges of the found line and of the line below it, and pitch as the difference of their
    // tops. found stays false in the default value Place returns when nothing matches.
    double firstLeft = 0, nextLeft = 0, pitch = 0;
    bool found = false;
};
// Scans pages in order and returns the first line that starts with start and has a line after it
// on the same page. The last line of a page is never taken, because of the i + 1 bound.
ParagraphPlace Place(const QList<QList<PdfLine>>& pages, const QString& start)
{
    for (const auto& page : pages)
        for (int i = 0; i + 1 < page.size(); ++i)
            if (page[i].text.startsWith(start))
                return {page[i].left, page[i + 1].left, page[i + 1].top - page[i].top, true};
    return {};
}

} // namespace

// initTestCase generates every screen's three files and has LibreOffice render the Word files
// once. Each test then only reads those PDFs, or the .docx, by path.
class SameLayoutTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    // Created in initTestCase before any generation, and reset in cleanupTestCase.
    std::unique_ptr<firmfixture::Profile> m_firm;
    // Filled by generate with the result view's document, cloned so it outlives the result screen;
    // keyed by screen.
    std::map<QString, std::unique_ptr<QTextDocument>> m_shown;

    // For example, "BailApplicationForm" with "-docx.docx" gives "BailApplicationForm-docx.docx"
    // in the temporary folder.
    QString path(const QString& screen, const char* suffix) const
    {
        return m_folder.filePath(screen + QLatin1String(suffix));
    }
    // LibreOffice names each PDF after its input's base name. So X-docx.docx becomes lo/X-docx.pdf
    // and X-doc.doc becomes lo/X-doc.pdf, and the distinct suffixes generate uses keep the two
    // from overwriting each other.
    QString pdf(const QString& screen, Rendering rendering) const
    {
        switch (rendering) {
        case ProgramPdf:
            return path(screen, ".pdf");
        case DocxRendered:
            return m_folder.filePath(QStringLiteral("lo/") + screen + QStringLiteral("-docx.pdf"));
        case DocRendered:
            // DocRendered falls through to the return below, which also gives the function a
            // return on every path.
            break;
        }
        return m_folder.filePath(QStringLiteral("lo/") + screen + QStringLiteral("-doc.pdf"));
    }

    // Fills one screen, generates, and saves the result three times. The result-screen handler is
    // registered before the click that is to bring that screen up.
    void generate(const Generator& generator)
    {
        const auto form = OpenScreen(generator.screen);
        QVERIFY(form);
        for (const QString& entry : generator.entries)
            Type(form.get(), entry.section(u'=', 0, 0), entry.section(u'=', 1));
        if (!generator.story.isEmpty()) {
            auto* block = Child<QTextEdit>(form.get(), QStringLiteral("OLE1"));
            QVERIFY(block);
            // Clearing drops the block's preset text. Return goes only between paragraphs, so no
            // empty paragraph follows the last.
            block->clear();
            for (int i = 0; i < generator.story.size(); ++i) {
                if (i > 0)
                    QTest::keyClick(block, Qt::Key_Return);
                TypeInBlock(block, generator.story[i]);
            }
        }
        std::unique_ptr<QTextDocument> shown;
        OnResultScreen([&](QWidget* result) {
            // The view is looked up by its object name; if it is absent, shown stays null and the
            // QVERIFY2 below fails.
            if (auto* view = result->findChild<QTextEdit*>(QStringLiteral("模板")))
                shown.reset(view->document()->clone());
            // Each save sets the file name the next save dialog will receive and then clicks
            // save-as. The extension picks the format: .docx, .doc (RTF) or PDF.
            for (const char* suffix : {"-docx.docx", "-doc.doc", ".pdf"}) {
                SetNextFileName(path(generator.screen, suffix));
                Click(result, QStringLiteral("另存为按钮"));
            }
            Click(result, QStringLiteral("返回按钮"));
        });
        Click(form.get(), QStringLiteral("生成按钮"));
        Settle();
        // A null shown means the handler never ran, or ran without finding the view.
        QVERIFY2(shown, "no result screen");
        m_shown[generator.screen] = std::move(shown);
    }

    // With withPastedBlock true, only generators that have a pastedSecond get a row, so
    // BailApplicationForm has none. Each row is named after its screen.
    static void addGenerators(bool withPastedBlock)
    {
        QTest::addColumn<QString>("screen");
        for (const Generator& generator : Generators())
            if (!withPastedBlock || !generator.pastedSecond.isEmpty())
                QTest::newRow(qPrintable(generator.screen)) << generator.screen;
    }

private slots:
    // Skips before any generation if a tool is missing, so no test below runs against absent
    // files.
    void initTestCase()
    {
        if (outputs::Tool(QStringLiteral("soffice")).isEmpty() || outputs::Tool(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("LibreOffice or poppler-utils is not installed");
        if (!HasPythonDocx())
            QSKIP("python3-docx is not installed");
        QVERIFY(m_folder.isValid());
        m_firm = std::make_unique<firmfixture::Profile>();
        SetTemplateFolder(QStringLiteral("/nonexistent")); // the built-in templates
        // Both Word files of every generator are gathered so a single soffice call converts them
        // all.
        QStringList wordFiles;
        for (const Generator& generator : Generators()) {
            generate(generator);
            wordFiles << path(generator.screen, "-docx.docx") << path(generator.screen, "-doc.doc");
        }
        // LibreOffice is slow to start: every file in one call, with a profile of its own.
        QTemporaryDir profile;
        QProcess soffice;
        // The private profile is passed as a file URL, as -env:UserInstallation takes it.
        soffice.start(
            outputs::Tool(QStringLiteral("soffice")),
            QStringList{QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
                        QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                        QStringLiteral("--outdir"), m_folder.filePath(QStringLiteral("lo"))} +
                wordFiles);
        // Waits up to 600000 ms, ten minutes, for ten files: two for each of the five generators.
        QVERIFY(soffice.waitForFinished(600000));
    }
    void cleanupTestCase()
    {
        // Undoes initTestCase's setup in reverse order: first the template folder, then the firm
        // profile.
        SetTemplateFolder(QString());
        m_firm.reset();
    }

    void samePageCountInEveryFormat_data() { addGenerators(false); }
    void samePageCountInEveryFormat()
    {
        QFETCH(QString, screen);
        // The program's PDF sets the count, and it must be above zero before both LibreOffice
        // renderings are compared with it.
        const int program = outputs::PageCount(pdf(screen, ProgramPdf));
        QVERIFY(program > 0);
        QCOMPARE(outputs::PageCount(pdf(screen, DocxRendered)), program);
        QCOMPARE(outputs::PageCount(pdf(screen, DocRendered)), program);
    }

    // No page ends with a clause heading: it goes over with its text.
    void noHeadingAtTheFootOfAPage_data() { addGenerators(false); }
    void noHeadingAtTheFootOfAPage()
    {
        QFETCH(QString, screen);
        for (const Rendering rendering : {ProgramPdf, DocxRendered, DocRendered}) {
            // Each rendering is read afresh.
            const auto pages = PdfLines(pdf(screen, rendering));
            QVERIFY(!pages.isEmpty());
            // Every page except the last is checked, since the document's own last line may end
            // anything. A page without lines gives an empty string, which IsHeading rejects.
            for (int page = 0; page + 1 < pages.size(); ++page) {
                const QString last = pages[page].isEmpty() ? QString() : pages[page].last().text;
                QVERIFY2(!IsHeading(last), qPrintable(QStringLiteral("%1, page %2 ends with “%3”")
                                                          .arg(QLatin1String(kRenderingNames[rendering]))
                                                          .arg(page + 1)
                                                          .arg(last)));
            }
        }
    }

    void signatureBlockOnOnePage_data() { addGenerators(false); }
    void signatureBlockOnOnePage()
    {
        QFETCH(QString, screen);
        const Generator& generator = GeneratorNamed(screen);
        for (const Rendering rendering : {ProgramPdf, DocxRendered, DocRendered}) {
            const auto pages = PdfLines(pdf(screen, rendering));
            QSet<int> pagesOfBlock;
            // For each signature text, found ends as the last page on which it appears, so a text
            // such as a date that also stands earlier is counted where it last stands. For
            // example, the lawyer's line on page 2 and the date on page 3 give the set {1, 2}, of
            // size 2, and the check fails.
            for (const QString& signature : generator.signatures) {
                int found = -1;
                for (int page = 0; page < pages.size(); ++page)
                    for (const PdfLine& line : pages[page])
                        if (line.text.contains(signature))
                            found = page;
                QVERIFY2(found >= 0,
                         qPrintable(
                             QStringLiteral("%1: no “%2”").arg(QLatin1String(kRenderingNames[rendering]), signature)));
                pagesOfBlock.insert(found);
            }
            QVERIFY2(pagesOfBlock.size() == 1, kRenderingNames[rendering]);
        }
    }

    // The pasted block's second paragraph as python-docx reads the saved
    // file: the first-line indent and the line spacing of the paragraph the
    // placeholder stood in.
    void pastedParagraphsSavedWithThePlaceholdersFormat_data() { addGenerators(true); }
    void pastedParagraphsSavedWithThePlaceholdersFormat()
    {
        QFETCH(QString, screen);
        const Generator& generator = GeneratorNamed(screen);
        // The script takes the .docx as argv[1] and the keys after it. For each key, the first
        // paragraph whose blank-free text starts with it gives [first_line_indent, line_spacing,
        // left_indent], or 0, 1.0 and 0 where python-docx reads no value.
        const QString script = QStringLiteral(R"(
import json, sys
from docx import Document
document = Document(sys.argv[1])
out = {}
for paragraph in document.paragraphs:
    text = paragraph.text.replace(" ", "")
    for key in sys.argv[2:]:
        if text.startswith(key) and key not in out:
            f = paragraph.paragraph_format
            out[key] = [f.first_line_indent or 0, f.line_spacing or 1.0, f.left_indent or 0]
sys.stdout.write(json.dumps(out))
)");
        QProcess python;
        python.start(Python(), {QStringLiteral("-c"), script, path(screen, "-docx.docx"), generator.pastedSecond,
                                generator.placeholderLike});
        QVERIFY(python.waitForFinished(120000));
        // A key that matched no paragraph is absent from the JSON, so its array is empty and the
        // size checks fail.
        const QJsonObject found = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
        const QJsonArray pasted = found.value(generator.pastedSecond).toArray();
        const QJsonArray expected = found.value(generator.placeholderLike).toArray();
        QCOMPARE(pasted.size(), 3);
        QCOMPARE(expected.size(), 3);
        // python-docx gives lengths in EMU, 12700 per point, so 24 pt is 304800.
        QCOMPARE(pasted[0].toDouble(), 24 * 12700.0); // two characters of 12 pt, in EMU
        for (int i = 0; i < 3; ++i)
            QCOMPARE(pasted[i].toDouble(), expected[i].toDouble());
        // A line spacing read as a multiple; 1.5 here means one and a half lines.
        QCOMPARE(pasted[1].toDouble(), 1.5);
    }

    // On every rendering the pasted block's second paragraph begins two
    // characters (24 pt) in, and its lines stand as far apart as those of
    // a paragraph of the template.
    void pastedParagraphsRenderedWithThePlaceholdersFormat_data() { addGenerators(true); }
    void pastedParagraphsRenderedWithThePlaceholdersFormat()
    {
        QFETCH(QString, screen);
        const Generator& generator = GeneratorNamed(screen);
        for (const Rendering rendering : {ProgramPdf, DocxRendered, DocRendered}) {
            const QString name = QLatin1String(kRenderingNames[rendering]);
            const auto pages = PdfLines(pdf(screen, rendering));
            // Both paragraphs are located on the same rendering, so any difference in fonts
            // between renderers cancels out.
            const ParagraphPlace pasted = Place(pages, generator.pastedSecond);
            const ParagraphPlace model = Place(pages, generator.placeholderLike);
            QVERIFY2(pasted.found && model.found, qPrintable(name));
            // The indent is the first line's left edge minus the next line's, within 1.5 pt of 24.
            // For example, 114 pt and 90 pt give 24 and pass.
            QVERIFY2(std::abs(pasted.firstLeft - pasted.nextLeft - 24) < 1.5,
                     qPrintable(
                         QStringLiteral("%1: first line %2 pt in").arg(name).arg(pasted.firstLeft - pasted.nextLeft)));
            // The pitch is the distance between the tops of the first two lines, and it must agree
            // with the model's within 0.5 pt.
            QVERIFY2(std::abs(pasted.pitch - model.pitch) < 0.5,
                     qPrintable(QStringLiteral("%1: lines %2 pt apart, the template's %3 pt")
                                    .arg(name)
                                    .arg(pasted.pitch)
                                    .arg(model.pitch)));
        }
    }
};

QTEST_MAIN(SameLayoutTest)
#include "tst_same_layout.moc"
