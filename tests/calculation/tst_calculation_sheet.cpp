// The calculation sheet written from a record: saved as .docx, .pdf and .doc
// and read back by python-docx, pdftotext and LibreOffice; sections without
// content left out and the rest numbered; the total in capitals.
#include "calculation/CalculationSheet.h"
#include "calculation/SheetReaders.h"
#include "documents/TemplateDocument.h"
#include "documents/output/DocumentOutput.h"
#include "firm/FirmProfile.h"
#include "law/LawLibrary.h"
#include "support/FirmProfileFixture.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace sheetreaders;

namespace {

// A fixed day, so the sheet's 计算日期 line reads 2026年12月13日 and SheetFileName ends in -2026-12-13 on
// any run.
const QDate kToday(2026, 12, 13);
// The matter's fields are case name, case number and client. The case number is empty, so the
// sheet must leave its 案号 line out.
const calc::Matter kMatter{QStringLiteral("张三诉李四民间借贷纠纷"), QString(), QStringLiteral("张三")};
// This flag is passed to BuildCalculationSheet through Sheet(). ExpectedTexts looks for it under
// 五、说明, after the record's own note.
const QString kDoubtful = QStringLiteral("计算结果不是按当前输入计算的");

// An entry of the statute files marked unverified, for the sheet to mark so.
law::ArticleRef UnverifiedRef()
{
    // Static, because the returned ArticleRef keeps only a pointer to these bytes and must still
    // point at them after the function returns.
    static QByteArray key;
    // Takes the first article that is both unverified and numbered, in the order AllArticles
    // gives.
    for (const law::Article& article : law::AllArticles())
        if (!article.verified && article.numbered()) {
            key = article.key.toUtf8();
            return {key.constData(), article.number};
        }
    // The empty ref has a null key, which makes initTestCase fail before any test relies on an
    // unverified article.
    return {};
}

// A complete interest record: every section has content, so all six headings appear and are
// numbered 一 to 六.
calc::Record InterestRecord()
{
    calc::Record record;
    record.title = QStringLiteral("利息计算书");
    record.screenCaption = QStringLiteral("计算利息");
    record.inputs = {{QStringLiteral("本金"), QStringLiteral("100000"), QStringLiteral("元")},
                     {QStringLiteral("起算日"), QStringLiteral("2024-01-01"), QString()},
                     {QStringLiteral("年利率"), QStringLiteral("3.45"), QStringLiteral("%")}};
    // This table is the second step. In the .docx it becomes tables[1], compared cell for cell
    // with its header and rows.
    calc::Table segments{QStringLiteral("分段计算"),
                         {QStringLiteral("起日"), QStringLiteral("止日"), QStringLiteral("天数"),
                          QStringLiteral("年利率"), QStringLiteral("利息（元）")},
                         {{QStringLiteral("2024-01-01"), QStringLiteral("2024-06-30"), QStringLiteral("182"),
                           QStringLiteral("3.45%"), QStringLiteral("1744.17")},
                          {QStringLiteral("2024-07-01"), QStringLiteral("2024-12-31"), QStringLiteral("184"),
                           QStringLiteral("3.35%"), QStringLiteral("1712.22")}}};
    // The middle step has no text, so the sheet takes its table's title as the step line.
    // ExpectedTexts expects "2. 分段计算" between steps 1 and 3.
    record.steps = {{QStringLiteral("利息 = 本金 × 年利率 × 天数 ÷ 360"), std::nullopt},
                    {QString(), segments},
                    {QStringLiteral("利息合计 = 1744.17 + 1712.22 = 3456.39元"), std::nullopt}};
    // The results become the third table. Each value is joined to its unit, so its last row reads
    // 本息合计 / 103456.39元.
    record.results = {{QStringLiteral("利息"), QStringLiteral("3456.39"), QStringLiteral("元")},
                      {QStringLiteral("本息合计"), QStringLiteral("103456.39"), QStringLiteral("元")}};
    // The total is written out as kTotalLine: 103456.39 in capitals is 壹拾万叁仟肆佰伍拾陆元叁角玖分.
    record.total = calc::MoneyTotal{QStringLiteral("本息合计"), QStringLiteral("103456.39")};
    record.sources = {QStringLiteral("一年期贷款市场报价利率3.45%（2024-02-20公布）"),
                      QStringLiteral("一年期贷款市场报价利率3.35%（2024-07-22公布）")};
    // One verified fee article and one unverified article, so both citation forms appear under
    // 六、法律依据.
    record.articles = {{"诉讼费用交纳办法", 13}, UnverifiedRef()};
    record.notes = {QStringLiteral("本计算未计复利。")};
    return record;
}

const QString kTotalLine = QStringLiteral("本息合计：103456.39元（大写：人民币壹拾万叁仟肆佰伍拾陆元叁角玖分）");

// What every reader must find in the sheet of InterestRecord(), in order.
QStringList ExpectedTexts()
{
    // The verified fee article gives the citation head, statute plus numberText, and the body
    // lines expected at the end of the sheet.
    const law::Article* fee = law::Resolve({"诉讼费用交纳办法", 13});
    QStringList texts = {QStringLiteral("利息计算书"),
                         QStringLiteral("案件名称：张三诉李四民间借贷纠纷"),
                         QStringLiteral("委托人：张三"),
                         QStringLiteral("计算项目：计算利息"),
                         QStringLiteral("计算日期：2026年12月13日"),
                         QStringLiteral("一、输入数据"),
                         QStringLiteral("100000元"),
                         QStringLiteral("2024-01-01"),
                         QStringLiteral("3.45%"),
                         QStringLiteral("二、计算过程"),
                         QStringLiteral("1. 利息 = 本金 × 年利率 × 天数 ÷ 360"),
                         QStringLiteral("2. 分段计算"),
                         QStringLiteral("1744.17"),
                         QStringLiteral("3. 利息合计 = 1744.17 + 1712.22 = 3456.39元"),
                         QStringLiteral("三、计算结果"),
                         QStringLiteral("103456.39元"),
                         kTotalLine,
                         QStringLiteral("四、数据来源"),
                         QStringLiteral("1. 一年期贷款市场报价利率3.45%（2024-02-20公布）"),
                         QStringLiteral("2. 一年期贷款市场报价利率3.35%（2024-07-22公布）"),
                         QStringLiteral("五、说明"),
                         QStringLiteral("本计算未计复利。"),
                         kDoubtful,
                         QStringLiteral("六、法律依据"),
                         fee->statute + fee->numberText};
    // Blank lines of the article text are skipped. Each remaining line must follow the citation,
    // in order.
    texts << fee->text.split(u'\n', Qt::SkipEmptyParts);
    return texts;
}

// Every sheet in this file is built with the same firm profile, day and doubtful flag, so the
// expected texts stay fixed.
std::unique_ptr<QTextDocument> Sheet(const calc::Record& record, const calc::Matter& matter = kMatter)
{
    return calc::BuildCalculationSheet(record, matter, LoadFirmProfile(), kToday, {kDoubtful});
}

// One string per QTextBlock, empty paragraphs included, so an index lookup also sees what comes
// straight after a line.
QStringList Paragraphs(const QTextDocument& document)
{
    QStringList texts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        texts << block.text();
    return texts;
}

QStringList Headings(const QStringList& paragraphs)
{
    // Matches only a Chinese numeral followed by 、 at the start. Step lines such as "1. …" and
    // lines such as "案件名称：…" are not headings.
    static const QRegularExpression heading(QStringLiteral("^[一二三四五六七八九十]、"));
    QStringList headings;
    for (const QString& text : paragraphs)
        if (heading.match(text).hasMatch())
            headings << text;
    return headings;
}

} // namespace

class CalculationSheetTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_folder;
    // The firm profile fixture lives from initTestCase to cleanupTestCase. Header checks compare
    // against its kName, kAddress and kTelephone.
    std::unique_ptr<firmfixture::Profile> m_profile;

    // Returns an empty path when saving reports a problem, after printing it. The callers'
    // QVERIFY(!path.isEmpty()) then fails with the reason already shown.
    QString save(const QString& name)
    {
        const QString path = m_folder.filePath(name);
        const auto sheet = Sheet(InterestRecord());
        const QString problem = SaveDocument(*sheet, path);
        if (!problem.isEmpty())
            qWarning("%s", qPrintable(problem));
        return problem.isEmpty() ? path : QString();
    }

private slots:
    void initTestCase()
    {
        m_profile = std::make_unique<firmfixture::Profile>();
        // An unset variable gives an empty folder name.
        SetTemplateFolder(qEnvironmentVariable("QUILLMERE_TEMPLATES"));
        // Stops the run early when the statute files have no unverified numbered article, because
        // several expectations depend on one.
        QVERIFY(UnverifiedRef().key);
    }
    void cleanupTestCase() { m_profile.reset(); }

    void theWordFileReadsBackWhole()
    {
        const QString path = save(QStringLiteral("利息.docx"));
        QVERIFY(!path.isEmpty());
        const auto read = ReadDocx(path);
        QVERIFY(read);
        // Header lines are joined with newlines, and each firm particular must appear somewhere in
        // them.
        const QString header = read->header.join(u'\n');
        for (const QString& particular : {firmfixture::kName, firmfixture::kAddress, firmfixture::kTelephone})
            QVERIFY2(header.contains(particular), qPrintable(header));
        // The footer must carry page numbering, which contains 页.
        QVERIFY(read->footer.join(QString()).contains(QStringLiteral("页")));

        // FirstMissingInOrder returns the first expected text not found after the previous one, so
        // an empty result means every text is present and in order.
        const QString missing = FirstMissingInOrder(read->bodyText(), ExpectedTexts());
        QVERIFY2(missing.isEmpty(), qPrintable(missing + QStringLiteral(" not in\n") + read->bodyText()));
        // Exactly these lines, each a paragraph of its own.
        for (const QString& line :
             {kTotalLine, QStringLiteral("委托人：张三"), QStringLiteral("计算日期：2026年12月13日")})
            QVERIFY2(read->body.contains(line), qPrintable(line));
        // The empty case number is left out, and nothing of the template stays unfilled.
        QVERIFY(!read->bodyText().contains(QStringLiteral("案号")));
        // Checked in the header as well as the body, since the header is filled from the firm
        // profile.
        QVERIFY(!(read->bodyText() + header).contains(u'{'));

        // Three tables: the inputs, the segment table from step 2, and the results.
        QCOMPARE(read->tables.size(), 3);
        // The inputs table gets its own header row, 项目 / 数据. An empty unit adds nothing, so 起算日
        // shows the bare date.
        const QList<QStringList> inputs = {{QStringLiteral("项目"), QStringLiteral("数据")},
                                           {QStringLiteral("本金"), QStringLiteral("100000元")},
                                           {QStringLiteral("起算日"), QStringLiteral("2024-01-01")},
                                           {QStringLiteral("年利率"), QStringLiteral("3.45%")}};
        QCOMPARE(read->tables[0], inputs);
        const calc::Table segments = *InterestRecord().steps[1].table;
        QCOMPARE(read->tables[1], QList<QStringList>{segments.header} + segments.rows);
        // Only the last row is compared, the one holding the total's label and amount.
        QCOMPARE(read->tables[2].last(), (QStringList{QStringLiteral("本息合计"), QStringLiteral("103456.39元")}));
    }

    void articlesAreQuotedWithVersionAndVerification()
    {
        const auto sheet = Sheet(InterestRecord());
        const QStringList paragraphs = Paragraphs(*sheet);
        const law::Article* fee = law::Resolve({"诉讼费用交纳办法", 13});
        const law::Article* unverified = law::Resolve(UnverifiedRef());
        QVERIFY(fee && fee->verified && unverified);
        // Finds the first paragraph that starts with the article's statute and number. It returns
        // an empty string when there is none, so the endsWith check below fails.
        const auto citationOf = [&](const law::Article& article) {
            for (const QString& text : paragraphs)
                if (text.startsWith(article.statute + article.numberText))
                    return text;
            return QString();
        };
        const QString feeCitation = citationOf(*fee);
        // A verified article is cited with its version and without the 未经核实 mark.
        QVERIFY2(feeCitation.contains(fee->version) && !feeCitation.contains(QStringLiteral("未经核实")),
                 qPrintable(feeCitation));
        QVERIFY2(citationOf(*unverified).endsWith(QStringLiteral("（未经核实）")), qPrintable(citationOf(*unverified)));
        // An unverified article is still quoted in full, each non-blank line as a paragraph of its
        // own.
        for (const QString& line : unverified->text.split(u'\n', Qt::SkipEmptyParts))
            QVERIFY2(paragraphs.contains(line), qPrintable(line));
    }

    void thePdfReadsBackWhole()
    {
        const QString path = save(QStringLiteral("利息.pdf"));
        QVERIFY(!path.isEmpty());
        const auto text = PdfText(path);
        // Without pdftotext the PDF cannot be read, so the test is skipped rather than failed.
        if (!text)
            QSKIP("pdftotext is not installed");
        QVERIFY(text->contains(firmfixture::kName));
        const QString missing = FirstMissingInOrder(WithoutPageFurniture(*text, firmfixture::kName), ExpectedTexts());
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }

    void theDocFileOpensInAWordProcessor()
    {
        const QString path = save(QStringLiteral("利息.doc"));
        QVERIFY(!path.isEmpty());
        const auto text = LibreOfficeText(path);
        if (!text)
            QSKIP("LibreOffice is not installed");
        const QString missing = FirstMissingInOrder(*text, ExpectedTexts());
        QVERIFY2(missing.isEmpty(), qPrintable(missing + QStringLiteral(" not in\n") + *text));
    }

    void sectionsWithoutContentAreLeftOut_data()
    {
        // Each row switches record sections on or off and gives the headings expected, renumbered
        // without gaps.
        QTest::addColumn<bool>("steps");
        QTest::addColumn<bool>("resultsTable");
        QTest::addColumn<bool>("sourcesAndNotes");
        QTest::addColumn<bool>("articles");
        QTest::addColumn<QStringList>("headings");
        QTest::newRow("everything") << true << true << true << true
                                    << QStringList{"一、输入数据", "二、计算过程", "三、计算结果",
                                                   "四、数据来源", "五、说明",     "六、法律依据"};
        QTest::newRow("no working, sources, notes")
            << false << true << false << true << QStringList{"一、输入数据", "二、计算结果", "三、法律依据"};
        // The results table is cleared but the total is kept, so 三、计算结果 still appears with only
        // the total line under it.
        QTest::newRow("total only, no law")
            << true << false << false << false << QStringList{"一、输入数据", "二、计算过程", "三、计算结果"};
    }
    void sectionsWithoutContentAreLeftOut()
    {
        QFETCH(bool, steps);
        QFETCH(bool, resultsTable);
        QFETCH(bool, sourcesAndNotes);
        QFETCH(bool, articles);
        QFETCH(QStringList, headings);
        calc::Record record = InterestRecord();
        if (!steps)
            record.steps.clear();
        if (!resultsTable)
            record.results.clear();
        if (!sourcesAndNotes)
            record.sources.clear(), record.notes.clear();
        if (!articles)
            record.articles.clear();
        // An empty Matter, so no matter lines appear. The doubtful flag goes in only with the
        // notes, so turning both off removes 说明 entirely.
        const auto sheet = calc::BuildCalculationSheet(record, calc::Matter{}, LoadFirmProfile(), kToday,
                                                       sourcesAndNotes ? QStringList{kDoubtful} : QStringList{});
        const QStringList paragraphs = Paragraphs(*sheet);
        QCOMPARE(Headings(paragraphs), headings);
        // Without a matter, the calculator's line follows the title at once.
        QCOMPARE(paragraphs.value(paragraphs.indexOf(QStringLiteral("利息计算书")) + 1),
                 QStringLiteral("计算项目：计算利息"));
        QVERIFY(paragraphs.contains(kTotalLine));
        QVERIFY(!sheet->toPlainText().contains(u'{'));
    }

    void theTotalIsWrittenInCapitals_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("yuan");
        QTest::addColumn<QString>("line");
        // Whole yuan end in 整. 26800 becomes 贰万陆仟捌佰元整.
        QTest::newRow("whole yuan") << "受理费"
                                    << "26800"
                                    << "受理费：26800元（大写：人民币贰万陆仟捌佰元整）";
        QTest::newRow("fen") << "赔偿总额"
                             << "1234567.89"
                             << "赔偿总额：1234567.89元（大写：人民币壹佰贰拾叁万肆仟伍佰陆拾柒元捌角玖分）";
        // An empty label falls back to 合计.
        QTest::newRow("no label") << ""
                                  << "50"
                                  << "合计：50元（大写：人民币伍拾元整）";
        // A figure that has no capitals stands alone rather than with wrong words.
        QTest::newRow("negative") << "差额"
                                  << "-120.50"
                                  << "差额：-120.50元";
    }
    void theTotalIsWrittenInCapitals()
    {
        QFETCH(QString, label);
        QFETCH(QString, yuan);
        QFETCH(QString, line);
        // TotalLine takes a MoneyTotal of label and amount in yuan, the same form as a record's
        // total.
        QCOMPARE(calc::TotalLine({label, yuan}), line);
    }

    void theFileNameNamesTheCalculatorAndTheDay()
    {
        calc::Record record;
        record.screenCaption = QStringLiteral("计算受理费");
        // The name is 计算书, the screen caption and the day as yyyy-MM-dd, joined by hyphens.
        QCOMPARE(calc::SheetFileName(record, kToday), QStringLiteral("计算书-计算受理费-2026-12-13"));
        record.screenCaption = QStringLiteral("劳动/工伤:赔偿");
        // The / and : of the caption are dropped from the name, and the rest is kept as it stands.
        QCOMPARE(calc::SheetFileName(record, kToday), QStringLiteral("计算书-劳动工伤赔偿-2026-12-13"));
    }
};

QTEST_MAIN(CalculationSheetTest)
#include "tst_calculation_sheet.moc"
