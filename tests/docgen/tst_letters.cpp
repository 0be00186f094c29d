// The breach and infringement letters as a lawyer writes them: type the
// parties and the course of events, press "生成", read the letter.
#include "common/Clock.h"
#include "docgen/GeneratorDriver.h"
#include "support/FirmProfileFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace driver;

namespace {
// Adds the single screen column with one row per letter generator, shared by the data functions
// below.
void AddLetters()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("breach") << QStringLiteral("BreachLetterForm");
    QTest::newRow("infringement") << QStringLiteral("InfringementLetterForm");
}

// name=value pairs typed into the input screen.
QStringList Entries(const QString& screen)
{
    // Each entry's name is the object name of an input field. The money value is checked later in
    // its formatted form, "人民币125,000.50元".
    QStringList entries = {
        QStringLiteral("致函方=北京甲乙商贸有限公司"),
        QStringLiteral("委托方=北京丙丁科技有限公司"),
        QStringLiteral("律师姓名=王明"),
        QStringLiteral("欠款金额=125,000.50"),
        QStringLiteral("答复时间=七"),
        QStringLiteral("联系方式=010-12345678"),
        QStringLiteral("致函时间=2012年05月20日"),
    };
    // The breach screen gets contract fields and every other screen gets infringement fields.
    if (screen == QLatin1String("BreachLetterForm"))
        entries << QStringLiteral("合同类型=买卖合同") << QStringLiteral("合同签订日期=2011年9月1日");
    else
        entries << QStringLiteral("侵权类型=财产损害赔偿") << QStringLiteral("侵权发生日=2012年1月8日");
    return entries;
}

void TypeEntries(QWidget* form, const QStringList& entries)
{
    // The first section is the text before the first '='. The second takes everything after it, so
    // a value that itself contains '=' stays whole.
    for (const QString& entry : entries)
        Type(form, entry.section(u'=', 0, 0), entry.section(u'=', 1));
}

// Index of the first paragraph containing `part`, -1 if none.
int LineOf(const QStringList& lines, const QString& part)
{
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].contains(part))
            return i;
    return -1;
}

// The plain-text twin of the HTML copied in the formatting test, used to check that the clipboard
// is left as it was.
const QString kCopiedText = QStringLiteral("二〇一一年九月一日，双方签订合同。\n对方至今未付款。");
} // namespace

class LettersTest : public QObject {
    Q_OBJECT
    std::unique_ptr<firmfixture::Profile> m_firm; // a made-up firm's profile

private slots:
    // Fixes today at 2012-04-01, so a new screen's date field reads "2012年04月01日". A fresh firm
    // profile is built before each test.
    void init()
    {
        Clock::setToday(QDate(2012, 4, 1));
        m_firm = std::make_unique<firmfixture::Profile>();
    }
    void cleanup()
    {
        // The profile is dropped before the clock is reset, undoing init in reverse order.
        m_firm.reset();
        Clock::reset();
    }

    void captionIsTheLettersOwn_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("caption");
        QTest::newRow("breach, not the home button's text") << "BreachLetterForm"
                                                            << "律师函用于违约类";
        QTest::newRow("infringement") << "InfringementLetterForm"
                                      << "生成律师函侵权类";
    }
    void captionIsTheLettersOwn()
    {
        QFETCH(QString, screen);
        QFETCH(QString, caption);
        QCOMPARE(OpenScreen(screen)->windowTitle(), caption);
    }

    // The lawyer may date the letter otherwise; the next letter starts from
    // today again.
    void editedDateIsUsedAndTodayReturns_data() { AddLetters(); }
    // The field starts at the fixed today, is edited, and then the letter is generated with the
    // edited date.
    void editedDateIsUsedAndTodayReturns()
    {
        QFETCH(QString, screen);
        const auto form = OpenScreen(screen);
        QCOMPARE(Text(form.get(), QStringLiteral("致函时间")), QStringLiteral("2012年04月01日"));

        Type(form.get(), QStringLiteral("致函时间"), QStringLiteral("2012年05月20日"));
        const QString letter = GenerateText(form.get());
        QVERIFY2(letter.contains(QStringLiteral("2012年05月20日")), qPrintable(letter));
        QVERIFY(!letter.contains(QStringLiteral("2012年04月01日")));

        // After generating, the field shows today again, so the next letter does not inherit the
        // edited date.
        QCOMPARE(Text(form.get(), QStringLiteral("致函时间")), QStringLiteral("2012年04月01日"));
    }

    void filledLetterNamesTheClientTwice_data() { AddLetters(); }
    void filledLetterNamesTheClientTwice()
    {
        QFETCH(QString, screen);
        const auto form = OpenScreen(screen);
        const QStringList entries = Entries(screen);
        TypeEntries(form.get(), entries);
        TypeInBlock(form->findChild<QTextEdit*>(QStringLiteral("OLE1")), QStringLiteral("对方至今未付款。"));

        const QString letter = GenerateText(form.get());
        // No placeholder may remain unfilled once every entry and the block are typed.
        QCOMPARE(PlaceholdersLeft(letter), QStringList());
        for (const QString& entry : entries)
            QVERIFY2(letter.contains(entry.section(u'=', 1)), qPrintable(entry));
        QVERIFY(letter.contains(QStringLiteral("对方至今未付款。")));
        QVERIFY(letter.contains(QStringLiteral("人民币125,000.50元")));
        QVERIFY(letter.contains(QStringLiteral("律师 ：王明")));
        QVERIFY(letter.contains(firmfixture::kName));

        const QString client = QStringLiteral("北京丙丁科技有限公司");
        // The client appears in exactly two places: the line containing "接受" and the signature
        // line.
        QCOMPARE(letter.count(client), 2);
        const QStringList lines = letter.split(u'\n');
        QVERIFY(lines[LineOf(lines, QStringLiteral("接受"))].contains(client));
        QStringList filled = lines;
        // Removing the empty lines lets trailing blank paragraphs fall away, so last() is the
        // signature line "委托方：…".
        filled.removeAll(QString());
        QCOMPARE(filled.last(), QStringLiteral("委托方：") + client);
    }

    // The course of events is a block of paragraphs: left empty, the letter
    // keeps the block's empty paragraphs where the facts belong.
    void emptyBlockLeavesItsEmptyParagraphs_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("paragraphs");
        QTest::newRow("breach: three") << "BreachLetterForm" << 3;
        QTest::newRow("infringement: one") << "InfringementLetterForm" << 1;
    }
    void emptyBlockLeavesItsEmptyParagraphs()
    {
        QFETCH(QString, screen);
        QFETCH(int, paragraphs);
        const auto form = OpenScreen(screen);
        // The block's paragraph count in the empty screen is the number of blank lines expected in
        // the letter.
        QCOMPARE(form->findChild<QTextEdit*>(QStringLiteral("OLE1"))->document()->blockCount(), paragraphs);

        const QStringList lines = GenerateText(form.get()).split(u'\n');
        const int facts = LineOf(lines, QStringLiteral("确认如下事实"));
        const int assessment = LineOf(lines, QStringLiteral("二、"));
        QVERIFY(facts >= 0);
        // For example, with "确认如下事实" at index 5 and three paragraphs, "二、" must be at index 9, and
        // indexes 6 to 8 must be empty.
        QCOMPARE(assessment - facts - 1, paragraphs);
        for (int i = facts + 1; i < assessment; ++i)
            QCOMPARE(lines[i], QString());
    }

    // The saved letter, read back by an independent reader: every value in
    // place, and the course of events pasted from elsewhere with its bold text
    // and its second paragraph where the facts belong. Generating leaves the
    // clipboard as the lawyer had it.
    void savedLetterReadsBackWithItsFormatting_data() { AddLetters(); }
    void savedLetterReadsBackWithItsFormatting()
    {
        QFETCH(QString, screen);
        const auto form = OpenScreen(screen);
        const QStringList entries = Entries(screen);
        TypeEntries(form.get(), entries);
        // The clipboard takes ownership of this QMimeData, so it is not deleted here.
        auto* copied = new QMimeData;
        copied->setHtml(QStringLiteral("<p><b>二〇一一年九月一日</b>，双方签订合同。</p><p>对方至今未付款。</p>"));
        copied->setText(kCopiedText);
        QGuiApplication::clipboard()->setMimeData(copied);
        auto* block = form->findChild<QTextEdit*>(QStringLiteral("OLE1"));
        // Selecting all first makes the paste replace the block's empty paragraphs rather than add
        // to them.
        block->selectAll();
        block->paste();

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("律师函.docx"));
        GenerateAndSave(form.get(), path);
        QString error;
        // An empty list means the read failed, and error then holds the reason shown by the check
        // below.
        const QList<SavedParagraph> letter = ReadWithPythonDocx(path, error);
        QVERIFY2(!letter.isEmpty(), qPrintable(error));

        const QString text = JoinedText(letter);
        QCOMPARE(PlaceholdersLeft(text), QStringList());
        for (const QString& entry : entries)
            QVERIFY2(text.contains(entry.section(u'=', 1)), qPrintable(entry));
        QCOMPARE(text.count(QStringLiteral("北京丙丁科技有限公司")), 2);

        int facts = -1;
        // Without a break, the loop keeps the last paragraph containing the phrase.
        for (int i = 0; i < letter.size(); ++i)
            if (letter[i].text.contains(QStringLiteral("确认如下事实")))
                facts = i;
        // The two pasted paragraphs and the next section's heading must all follow the facts line.
        QVERIFY(facts >= 0 && facts + 3 < letter.size());
        QCOMPARE(letter[facts + 1].text, QStringLiteral("二〇一一年九月一日，双方签订合同。"));
        // Only the run that was bold in the pasted HTML is listed as bold.
        QCOMPARE(letter[facts + 1].bold, QStringList{QStringLiteral("二〇一一年九月一日")});
        QCOMPARE(letter[facts + 2].text, QStringLiteral("对方至今未付款。"));
        QVERIFY(letter[facts + 3].text.startsWith(QStringLiteral("二、")));

        // Generating must leave the clipboard text as the lawyer had copied it.
        QCOMPARE(QGuiApplication::clipboard()->text(), kCopiedText);
    }
};

QTEST_MAIN(LettersTest)
#include "tst_letters.moc"
