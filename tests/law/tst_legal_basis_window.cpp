// "法条依据" inside the program: the window shows each article a screen applies
// with statute, version, number and full text, to search and copy, marks the
// unverified ones, and opens nothing in a browser.
#include "support/UrlRecorder.h"
#include "law/LawLibrary.h"
#include "law/ScreenArticles.h"
#include "law/widgets/LegalBasisWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

using namespace law;

namespace {
// Returns the first visible top-level widget named "LegalBasisWindow", or null when none is open;
// qobject_cast also gives null if that widget is of another class.
LegalBasisWindow* OpenWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("LegalBasisWindow") && w->isVisible())
            return qobject_cast<LegalBasisWindow*>(w);
    return nullptr;
}

// The window's whole article text as plain text, taken from its QTextBrowser named "法条正文";
// assertions search this string, so HTML markup such as the search highlight is not part of it.
QString Shown(QWidget* window)
{
    return window->findChild<QTextBrowser*>(QStringLiteral("法条正文"))->toPlainText();
}
} // namespace

// Qt Test runs each private slot as a test in declaration order and calls cleanup after each; a
// slot ending in _data supplies the rows for the slot of the same name.
class LegalBasisWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void acceptanceFeeShowsArticle13InFullWithoutABrowser();
    void everyCalculatorsArticlesAreShown_data();
    void everyCalculatorsArticlesAreShown();
    void searchFiltersAndHighlights();
    void searchWithoutMatchSaysSo();
    void unverifiedEntryIsMarkedAndListed();
    void entryNotQuotedIsNamed();
    void textCanBeSelectedAndCopied();
    void enterInSearchKeepsTheWindowAndCloseCloses();
    void secondClickRaisesTheOpenWindow();
};

// Deletes every top-level legal basis window, shown or hidden, after each test, so a parentless
// window left open cannot be found by OpenWindow in the next test.
void LegalBasisWindowTest::cleanup()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("LegalBasisWindow"))
            delete w;
}

// Opened with no parent and with the returned pointer ignored, so the window is then found through
// OpenWindow.
void LegalBasisWindowTest::acceptanceFeeShowsArticle13InFullWithoutABrowser()
{
    UrlRecorder urls;
    LegalBasisWindow::ShowForScreen(QStringLiteral("AcceptanceFeeForm"), QStringLiteral("计算受理费"), nullptr);
    LegalBasisWindow* window = OpenWindow();
    QVERIFY(window);
    // The title joins the fixed "法条依据" with the screen title passed in; with an empty title it is
    // the bare "法条依据", as the LaborCompForm test checks.
    QCOMPARE(window->windowTitle(), QStringLiteral("法条依据 — 计算受理费"));
    const QString shown = Shown(window);
    QVERIFY(shown.contains(QStringLiteral("《诉讼费用交纳办法》第十三条")));
    QVERIFY(shown.contains(QStringLiteral("版本：国务院令第481号，2006-12-19公布，2007-04-01起施行")));
    // Every paragraph of article 13, from the first line to the provinces' clause.
    const QStringList expected = {
        QStringLiteral("第十三条 案件受理费分别按照下列标准交纳："),
        QStringLiteral("(一)财产案件根据诉讼请求的金额或者价额，按照下列比例分段累计交纳："),
        QStringLiteral("1．不超过1万元的，每件交纳50元；"),
        QStringLiteral("5．超过50万元至100万元的部分，按照1%交纳；"),
        QStringLiteral("10．超过2000万元的部分，按照0.5%交纳。"),
        QStringLiteral(
            "1．离婚案件每件交纳50元至300元。涉及财产分割，财产总额不超过20万元的，不另行交纳；超过20万元的部分，"
            "按照0.5%交纳。"),
        QStringLiteral("(四)劳动争议案件每件交纳10元。"),
        QStringLiteral("(六)当事人提出案件管辖权异议，异议不成立的，每件交纳50元至100元。"),
        QStringLiteral(
            "省、自治区、直辖市人民政府可以结合本地实际情况在本条第(二)项、第(三)项、第(六)项规定的幅度内制定具体"
            "交纳标准。"),
    };
    for (const QString& line : expected)
        QVERIFY2(shown.contains(line), qPrintable(line));
    // Every line of the stored text, split at '\n', must appear, so the window shows article 13
    // whole rather than an excerpt; FindArticle must find the article here.
    const QStringList lines = FindArticle(QStringLiteral("诉讼费用交纳办法"), 13)->text.split(u'\n');
    for (const QString& line : lines)
        QVERIFY2(shown.contains(line), qPrintable(line));
    // Article 13 comes first.
    QVERIFY(shown.indexOf(QStringLiteral("第十三条")) < shown.indexOf(QStringLiteral("第十五条")));
    // Neither opening nor rendering the window may record any URL.
    QVERIFY(urls.opened().isEmpty());
}

// One row per entry of ScreenArticleTable, named by its screen class, so a new table entry is
// tested without changing this file.
void LegalBasisWindowTest::everyCalculatorsArticlesAreShown_data()
{
    QTest::addColumn<QString>("screen");
    for (const ScreenArticles& s : ScreenArticleTable())
        QTest::newRow(s.screenClass) << QString::fromUtf8(s.screenClass);
}

void LegalBasisWindowTest::everyCalculatorsArticlesAreShown()
{
    QFETCH(QString, screen);
    UrlRecorder urls;
    // Built directly from the screen's refs rather than through ShowForScreen; as a local it is
    // destroyed when the function returns, before cleanup runs.
    LegalBasisWindow window(ArticlesForScreen(screen));
    const QString shown = Shown(&window);
    const auto refs = ArticlesForScreen(screen);
    bool allVerified = true;
    for (const ArticleRef& ref : refs) {
        const Article* a = Resolve(ref);
        QVERIFY(a);
        QVERIFY2(shown.contains(a->citation()), qPrintable(a->citation()));
        // section(u'\n', -1) is the text's last line, so this checks that each article is shown to
        // its end; the citation is the failure message.
        QVERIFY2(shown.contains(a->text.section(u'\n', -1)), qPrintable(a->citation()));
        // One unverified article makes allVerified false for the rest of the loop.
        allVerified = allVerified && a->verified;
    }
    // The closing note: either every text is checked, or the unchecked ones are listed.
    if (!refs.empty())
        QCOMPARE(shown.contains(QStringLiteral("以上条文均已核实")), allVerified);
    // "未经核实" appears if and only if at least one shown article is unverified.
    QCOMPARE(shown.contains(QStringLiteral("未经核实")), !allVerified);
    if (refs.empty())
        QVERIFY(shown.contains(QStringLiteral("本计算不涉及需要列明的法律条文")));
    // The count label reads "共N条" with N the number of refs, e.g. "共6条" for six.
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("条文数"))->text(), QStringLiteral("共%1条").arg(refs.size()));
    QVERIFY(urls.opened().isEmpty());
}

void LegalBasisWindowTest::searchFiltersAndHighlights()
{
    LegalBasisWindow window(ArticlesForScreen(u"AcceptanceFeeForm"));
    auto* search = window.findChild<QLineEdit*>(QStringLiteral("搜索"));
    QVERIFY(search);
    // Setting the text alone filters; no Return press is needed. Of the six acceptance-fee
    // articles only 15, 16 and 18 contain "减半".
    search->setText(QStringLiteral("减半"));
    const QString shown = Shown(&window);
    QVERIFY(shown.contains(QStringLiteral("第十五条 以调解方式结案")));
    QVERIFY(shown.contains(QStringLiteral("第十六条 适用简易程序")));
    QVERIFY(shown.contains(QStringLiteral("第十八条 被告提起反诉")));
    QVERIFY(!shown.contains(QStringLiteral("第十三条 案件受理费")));
    QVERIFY(!shown.contains(QStringLiteral("第十七条 对财产案件")));
    // While filtering, the label gives matches first and the total in brackets: three of six.
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("条文数"))->text(), QStringLiteral("找到3条（共6条）"));
    const QString html = window.findChild<QTextBrowser*>(QStringLiteral("法条正文"))->toHtml();
    // Matches are marked in the HTML with this background colour, which the plain text from Shown
    // cannot carry.
    QVERIFY(html.contains(QStringLiteral("#ffe066")));

    // By number, as a lawyer would type it.
    search->setText(QStringLiteral("第十四条"));
    // A search by the Chinese article number hides article 13, so the headings are searched too.
    QVERIFY(!Shown(&window).contains(QStringLiteral("第十三条 案件受理费")));
    // Clearing the search brings back all six articles and the plain "共6条" label.
    search->clear();
    QVERIFY(Shown(&window).contains(QStringLiteral("第十三条 案件受理费")));
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("条文数"))->text(), QStringLiteral("共6条"));
}

void LegalBasisWindowTest::searchWithoutMatchSaysSo()
{
    LegalBasisWindow window(ArticlesForScreen(u"WorkDeathCompForm"));
    // Angle brackets check that the typed text reaches the message as typed and is not read as
    // markup.
    window.findChild<QLineEdit*>(QStringLiteral("搜索"))->setText(QStringLiteral("<离婚>"));
    QVERIFY(Shown(&window).contains(QStringLiteral("没有找到含有“<离婚>”的条文。")));
    // With no match the label still reports the total: zero of the single WorkDeathCompForm
    // article.
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("条文数"))->text(), QStringLiteral("找到0条（共1条）"));
}

void LegalBasisWindowTest::unverifiedEntryIsMarkedAndListed()
{
    // Article 19 is expected unverified and 15 verified; the third ref has number 0 and names its
    // clause by the label "(六)" instead.
    const ArticleRef refs[] = {{"诉讼费用交纳办法", 19}, {"诉讼费用交纳办法", 15}, {"律师服务收费意见", 0, "(六)"}};
    LegalBasisWindow window(refs);
    const QString shown = Shown(&window);
    QVERIFY(shown.contains(QStringLiteral("《诉讼费用交纳办法》第十九条（未经核实）")));
    QVERIFY(!shown.contains(QStringLiteral("第十五条（未经核实）")));
    QVERIFY(shown.contains(QStringLiteral("（六）严格限制风险代理收费金额（未经核实）")));
    // The closing note names each unverified entry, and only those.
    const QString note = shown.mid(shown.indexOf(QStringLiteral("说明：")));
    QVERIFY(note.contains(QStringLiteral("《诉讼费用交纳办法》第十九条")));
    // The note cites the statute by its full title, not by the key "律师服务收费意见".
    QVERIFY(note.contains(QStringLiteral("《关于进一步规范律师服务收费的意见》（六）")));
    QVERIFY(!note.contains(QStringLiteral("第十五条")));

    // A search for the mark finds the unverified entries.
    window.findChild<QLineEdit*>(QStringLiteral("搜索"))->setText(QStringLiteral("未经核实"));
    // The mark is searchable text, so it matches exactly the two unverified entries out of three.
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("条文数"))->text(), QStringLiteral("找到2条（共3条）"));
}

void LegalBasisWindowTest::entryNotQuotedIsNamed()
{
    // Article 1 has no stored text; article 171 has.
    const ArticleRef refs[] = {{"民事诉讼法", 1}, {"民事诉讼法", 171}};
    LegalBasisWindow window(refs);
    const QString shown = Shown(&window);
    // Without stored text the heading uses Arabic digits, "第1条", while a quoted article shows its
    // own heading such as "第一百七十一条".
    QVERIFY(shown.contains(QStringLiteral("《民事诉讼法》第1条")));
    QVERIFY(shown.contains(QStringLiteral("本程序未收录该条文的文本。")));
    QVERIFY(shown.contains(QStringLiteral("第一百七十一条 当事人不服地方人民法院第一审判决的")));
    // The closing note does not call the list checked when one text is missing.
    QVERIFY(!shown.contains(QStringLiteral("以上条文均已核实")));
    QVERIFY(shown.mid(shown.indexOf(QStringLiteral("说明："))).contains(QStringLiteral("《民事诉讼法》第1条")));
}

void LegalBasisWindowTest::textCanBeSelectedAndCopied()
{
    LegalBasisWindow window(ArticlesForScreen(u"WorkDeathCompForm"));
    auto* text = window.findChild<QTextBrowser*>(QStringLiteral("法条正文"));
    // Read-only yet selectable by mouse and keyboard, with both link flags off so a click on a
    // link opens nothing.
    QVERIFY(text->isReadOnly());
    QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByMouse);
    QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    QVERIFY(!text->openLinks());
    QVERIFY(!text->openExternalLinks());
    // selectAll and copy put the whole document on the system clipboard.
    text->selectAll();
    text->copy();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    // The words only, line by line, without the window's highlighting.
    QVERIFY(!data->hasHtml());
    const QString copied = data->text();
    const QString article = FindArticle("工伤保险条例", 39)->text;
    // The article's lines must arrive joined by plain '\n'; the U+2028 check below rules out the
    // other separator. The failure message shows the first 80 characters copied.
    QVERIFY2(copied.contains(article), qPrintable(copied.left(80)));
    QVERIFY(!copied.contains(QChar::LineSeparator));
}

void LegalBasisWindowTest::enterInSearchKeepsTheWindowAndCloseCloses()
{
    // The QPointer turns null when the window is deleted, which the end of the test waits for.
    QPointer<LegalBasisWindow> window =
        LegalBasisWindow::ShowForScreen(QStringLiteral("LaborCompForm"), QString(), nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->windowTitle(), QStringLiteral("法条依据"));
    auto* search = window->findChild<QLineEdit*>(QStringLiteral("搜索"));
    search->setText(QStringLiteral("经济补偿"));
    // Return in the search field must neither close the window nor press the close button.
    QTest::keyClick(search, Qt::Key_Return);
    QVERIFY(window->isVisible());
    auto* close = window->findChild<QPushButton*>(QStringLiteral("关闭按钮"));
    QCOMPARE(close->text(), QStringLiteral("关闭"));
    QTest::mouseClick(close, Qt::LeftButton);
    // Deleted on closing.
    QTRY_VERIFY(window.isNull());
}

void LegalBasisWindowTest::secondClickRaisesTheOpenWindow()
{
    QWidget screen;
    screen.show();
    // Parented to screen; the empty title gives the bare window title.
    LegalBasisWindow* first = LegalBasisWindow::ShowForScreen(QStringLiteral("AcceptanceFeeForm"), {}, &screen);
    // A second request for the same screen and parent returns the window already open instead of
    // making another, leaving one child.
    QCOMPARE(LegalBasisWindow::ShowForScreen(QStringLiteral("AcceptanceFeeForm"), {}, &screen), first);
    QCOMPARE(screen.findChildren<LegalBasisWindow*>().size(), 1);
    QVERIFY(first->isVisible());
    // Though it has a parent, the window is a separate top-level window, not embedded in screen.
    QVERIFY(first->isWindow());
}

QTEST_MAIN(LegalBasisWindowTest)
#include "tst_legal_basis_window.moc"
