// The home screen opens every tool, and every tool brings the home screen
// back however it is closed; "清空" reloads the tool and unloads the home.
#include "common/Hyperlink.h"
#include "common/Numbers.h"
#include "common/ShowMessage.h"
#include "frame/Twips.h"
#include "shell/HomeForm.h"
#include "shell/HomeLayout.h"
#include "shell/Navigator.h"
#include "shell/ScreenRegistry.h"
#include "support/FirmProfileFixture.h"
#include "support/ScreenDriver.h"

#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <memory>

using namespace driver;

// Drives the home screen and the tool screens with clicks, then checks what opens, what is shown
// and what is destroyed. init routes every link opening into m_opened, and cleanup removes that
// opener, makes Navigator forget its home and deletes every screen still open, so each test starts
// with no screens. openHome builds a home that deletes itself on closing, as the program's own
// home does. Tests find tool screens by object name through FindScreen and call Settle after
// returns and clears before checking. m_firm supplies the web site and telephone that the links
// and footers are checked against.
class NavigationTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void homeScreenLayout();
    void homeScrollRangeIsNotLimitedToTheWindow();
    void eachButtonOpensItsScreen_data();
    void eachButtonOpensItsScreen();
    void closeBoxBringsHomeBack();
    void clearReloadsScreenAndUnloadsHome();
    void clearUnloadsHomeWhateverOwnsIt();
    void legalBasisOpensThePage_data();
    void legalBasisOpensThePage();
    void handCursorRules();
    void robberyScreenReturnsAndClears();
    void linkLiesOverTheFooterAddress_data();
    void linkLiesOverTheFooterAddress();

private:
    HomeForm* openHome();
    QStringList m_opened;
    firmfixture::Profile m_firm; // a made-up firm's web site and telephone
};

void NavigationTest::init()
{
    m_opened.clear();
    // Each opened address is recorded, so a test can assert exactly which links a click opened, or
    // that none were.
    SetUrlOpener([this](const QString& address) { m_opened << address; });
}

void NavigationTest::cleanup()
{
    // The opener captures this test object; clearing it leaves no opener pointing at the object
    // once the test ends.
    SetUrlOpener({});
    // Navigator forgets its home before the screens are deleted below.
    if (HomeForm* home = Navigator::LoadedHome())
        Navigator::ForgetHome(home);
    // The screens a test left open are destroyed, not merely hidden, so that
    // none outlives its test. A screen is known by its object name, which is
    // its registered class name, or HomeForm; Qt's own windows (tool tips,
    // pop-ups) are left to Qt.
    QList<QPointer<QWidget>> screens;
    // Screens are gathered first and held as QPointer, because deleting one screen can take others
    // down with it as its children.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (ScreenRegistry::Find(window->objectName()) || qobject_cast<HomeForm*>(window))
            screens << window;
    for (const QPointer<QWidget>& screen : screens)
        delete screen.data(); // null when its parent took it along
    Settle();
}

HomeForm* NavigationTest::openHome()
{
    auto* home = new HomeForm;
    // Deleting on close makes this home behave like one the program creates, so a clear can be
    // seen destroying it.
    home->setAttribute(Qt::WA_DeleteOnClose);
    home->show();
    return home;
}

void NavigationTest::homeScreenLayout()
{
    HomeForm* home = openHome();
    QCOMPARE(home->windowTitle(), QStringLiteral("Quillmere "));
    // The fixed boxes take 16 steps of the scroll bar; the boxes of screens
    // registered without a fixed place lengthen the panel below them. One
    // button a registered screen.
    QVERIFY(home->scrollBar()->maximum() >= 16);
    // Besides, the button of the firm's particulars (事务所信息), in a box
    // of common tools.
    const QList<HomeAction> actions = {{"事务所信息按钮", "事务所信息", "实 用 工 具"}};
    // The scroll maximum is the laid-out panel height divided by 500 and rounded; a panel height
    // of 8000 gives 16.
    QCOMPARE(home->scrollBar()->maximum(), qRound(LayOutHome(ScreenRegistry::Entries(), actions).panelHeight / 500.0));
    QCOMPARE(home->panel()->y(), Twips(120));
    QCOMPARE(home->findChildren<QPushButton*>().size(), ScreenRegistry::Entries().size() + 1);
    QVERIFY(home->findChild<QPushButton*>(QStringLiteral("事务所信息按钮")));
    // Each box heading must be the text of some label, spaced exactly as shown.
    for (const char* heading : {"诉 讼 成 本", "人 身 伤 害", "刑 事 案 件", "法 律 顾 问", "劳 动 类", "律 师 成 本",
                                "综 合 类", "实 用 工 具"}) {
        bool found = false;
        for (QLabel* label : home->findChildren<QLabel*>())
            found = found || label->text() == QString::fromUtf8(heading);
        QVERIFY2(found, heading);
    }
    auto* download = Child<QLabel>(home, "主页");
    QCOMPARE(download->text(), QStringLiteral("下载最新版本"));
    // A click on the download label must open exactly one address, beginning with the fixture
    // firm's web site and a slash.
    QTest::mouseClick(download, Qt::LeftButton);
    QCOMPARE(m_opened.size(), 1);
    QVERIFY(m_opened.first().startsWith(QStringLiteral("http://") + firmfixture::kWebsite + QStringLiteral("/")));
}

void NavigationTest::homeScrollRangeIsNotLimitedToTheWindow()
{
    HomeForm* home = openHome();
    // Each scroll step moves the panel by 500, so step 16 puts it at Twips(-8000), beyond what the
    // window shows.
    home->scrollBar()->setValue(16);
    QCOMPARE(home->panel()->y(), Twips(-8000));
    home->scrollBar()->setValue(0);
    QCOMPARE(home->panel()->y(), 0); // back at 0, not at the designed 120
}

void NavigationTest::eachButtonOpensItsScreen_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("scrollMaximum");
    // Rows are named by the expected caption. A maximum of -1 means the screen has no 滚动条 bar to
    // check.
    auto row = [](const char* button, const char* screen, const char* caption, int maximum) {
        QTest::newRow(caption) << QString::fromUtf8(button) << screen << QString::fromUtf8(caption) << maximum;
    };
    row("计算受理费按钮", "AcceptanceFeeForm", "计算受理费", 11);
    row("计算保全费按钮", "PreservationFeeForm", "计算保全费", 12);
    row("计算执行费按钮", "EnforcementFeeForm", "计算执行费", 12);
    // The arbitration button keeps the object name Command1.
    row("Command1", "ArbitrationFeeForm", "计算仲裁费", 16);
    row("计算北京城镇伤残赔偿金按钮", "UrbanDisabilityCompForm", "计算北京城镇伤残赔偿金额", 25);
    row("计算北京城镇死亡赔偿金", "UrbanDeathCompForm", "计算北京城镇死亡赔偿金额", 23);
    row("计算北京农村伤残赔偿金按钮", "RuralDisabilityCompForm", "计算北京农村伤残赔偿金额", 25);
    row("计算北京农村死亡赔偿金按钮", "RuralDeathCompForm", "计算北京农村死亡赔偿金额", 23);
    row("生成委托律师合同刑事类按钮", "CriminalEngagementForm", "生成委托律师合同刑事类", 19);
    row("计算律师收费刑事辩护按钮", "CriminalDefenseFeeForm", "计算律师收费刑事辩护", 14);
    row("生成取保侯审按钮", "BailApplicationForm", "生成取保侯审申请书", 12);
    row("判断刑期之抢劫按钮", "RobberySentenceForm", "判断刑期之抢劫", -1);
    row("计算律师收费法律顾问按钮", "CounselRetainerFeeForm", "计算律师收费法律顾问", 14);
    row("生成律师函侵权类按钮", "InfringementLetterForm", "生成律师函侵权类", 16);
    row("生成律师函违约类按钮", "BreachLetterForm", "律师函用于违约类", 13);
    row("计算劳动赔偿金和赔偿金按钮", "LaborCompForm", "计算劳动赔偿金和补偿金", 19);
    row("计算工伤赔偿金额按钮", "WorkInjuryCompForm", "计算工伤赔偿金额", 15);
    row("计算工亡赔偿金额按钮", "WorkDeathCompForm", "计算工亡赔偿金额", 18);
    row("计算律师承包费按钮", "LawyerContractingFeeForm", "计算律师承包费", 13);
    row("计算律师收入分配按钮", "LawyerIncomeSplitForm", "计算律师收入分配", 10);
    row("计算个人所得税按钮", "IncomeTaxForm", "计算个人所得税", 13);
    row("生成委托律师合同民事类按钮", "CivilEngagementForm", "生成委托律师合同民事类", 18);
    row("计算律师收费民事诉讼按钮", "CivilLitigationFeeForm", "计算律师收费民事诉讼", 14);
    row("计算律师收费其它按钮", "OtherServicesFeeForm", "计算律师收费其它", 14);
}

void NavigationTest::eachButtonOpensItsScreen()
{
    QFETCH(QString, button);
    QFETCH(QString, screen);
    QFETCH(QString, caption);
    QFETCH(int, scrollMaximum);
    MessageCapture messages; // a screen's activation may speak; nobody is there to answer
    HomeForm* home = openHome();
    Click(home, button);
    QWidget* tool = FindScreen(screen);
    QVERIFY2(tool, qPrintable(screen));
    QCOMPARE(tool->windowTitle(), caption);
    // Opening a tool hides the home rather than closing it. Returning must show the same home
    // again and destroy the tool.
    QVERIFY(!home->isVisible());
    if (scrollMaximum >= 0)
        QCOMPARE(Child<QScrollBar>(tool, "滚动条")->maximum(), scrollMaximum);

    Click(tool, "返回按钮");
    Settle();
    QVERIFY(home->isVisible());
    QVERIFY(!FindScreen(screen));
}

void NavigationTest::closeBoxBringsHomeBack()
{
    HomeForm* home = openHome();
    Click(home, "计算受理费按钮");
    QWidget* tool = FindScreen("AcceptanceFeeForm");
    QVERIFY(tool);
    tool->close(); // what the window's close box does
    Settle();
    QVERIFY(home->isVisible());
    // The close box must act as 返回 does: the home is shown again and the tool is gone.
    QVERIFY(!FindScreen("AcceptanceFeeForm"));
}

void NavigationTest::clearReloadsScreenAndUnloadsHome()
{
    HomeForm* home = openHome();
    Click(home, "计算受理费按钮");
    QWidget* tool = FindScreen("AcceptanceFeeForm");
    auto* bar = Child<QScrollBar>(tool, "滚动条");
    // The bar is moved off 0, so a value of 0 on the fresh screen shows it is a new instance.
    bar->setValue(5);
    QPointer<QWidget> oldTool(tool);
    QPointer<HomeForm> oldHome(home);

    // 清空 destroys both the tool and the home and opens a new tool in their place.
    Click(tool, "清空按钮");
    Settle();
    QVERIFY(!oldTool);
    QVERIFY(!oldHome); // unloaded, not merely hidden
    QVERIFY(!Navigator::LoadedHome());
    QWidget* fresh = FindScreen("AcceptanceFeeForm");
    QVERIFY(fresh);
    QCOMPARE(Child<QScrollBar>(fresh, "滚动条")->value(), 0);

    Click(fresh, "返回按钮");
    Settle();
    // Returning from the fresh tool builds a new home, which starts scrolled to the top with the
    // panel at its designed offset.
    auto* newHome = FindScreen<HomeForm>("HomeForm");
    QVERIFY(newHome);
    QCOMPARE(newHome->scrollBar()->value(), 0);
    QCOMPARE(newHome->panel()->y(), Twips(120));
}

void NavigationTest::clearUnloadsHomeWhateverOwnsIt()
{
    {
        // Owned by this code (here a unique_ptr): let go, never deleted
        // behind its owner's back.
        auto owned = std::make_unique<HomeForm>();
        // This home is not set to delete on close. Clearing must only hide it and drop it from
        // Navigator; the unique_ptr deletes it at the end of the block.
        owned->show();
        Click(owned.get(), "计算执行费按钮");
        Click(FindScreen("EnforcementFeeForm"), "清空按钮");
        Settle();
        QVERIFY(!owned->isVisible());
        QVERIFY(!Navigator::LoadedHome());
        // The fresh tool left by the clear is closed inside the block, while owned still exists.
        Click(FindScreen("EnforcementFeeForm"), "返回按钮");
        Settle();
    }
    // Made by the program itself (deleted on closing): destroyed.
    QPointer<HomeForm> made = openHome();
    Click(made, "计算执行费按钮");
    Click(FindScreen("EnforcementFeeForm"), "清空按钮");
    Settle();
    // QPointer turns null when its object is deleted, so this shows the clear destroyed the home.
    QVERIFY(!made);
}

void NavigationTest::legalBasisOpensThePage_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("page");
    QTest::newRow("labour dispute") << "计算劳动赔偿金和赔偿金按钮"
                                    << "LaborCompForm"
                                    << "15930";
    QTest::newRow("urban disability") << "计算北京城镇伤残赔偿金按钮"
                                      << "UrbanDisabilityCompForm"
                                      << "15598";
    QTest::newRow("rural death") << "计算北京农村死亡赔偿金按钮"
                                 << "RuralDeathCompForm"
                                 << "15598";
    QTest::newRow("work injury") << "计算工伤赔偿金额按钮"
                                 << "WorkInjuryCompForm"
                                 << "15599";
    QTest::newRow("acceptance fee") << "计算受理费按钮"
                                    << "AcceptanceFeeForm"
                                    << "15600";
    QTest::newRow("income tax, a button of its own") << "计算个人所得税按钮"
                                                     << "IncomeTaxForm"
                                                     << "";
}

void NavigationTest::legalBasisOpensThePage()
{
    QFETCH(QString, button);
    QFETCH(QString, screen);
    QFETCH(QString, page);
    MessageCapture messages;
    // The home is opened and clicked in one step; the tool screen is found afterwards by name.
    Click(openHome(), button);
    QWidget* tool = FindScreen(screen);
    Click(tool, "法条依据按钮");
    // The articles are shown inside the program; no web page is opened.
    QVERIFY(m_opened.isEmpty());
    // The articles appear in a child window of the tool named LegalBasisWindow, and the tool stays
    // visible beside it.
    QWidget* basis = tool->findChild<QWidget*>(QStringLiteral("LegalBasisWindow"));
    QVERIFY(basis && basis->isVisible());
    QVERIFY(tool->isVisible());
    // m_opened is cleared again, so only the footer link's click is counted.
    m_opened.clear();
    QTest::mouseClick(Child<QLabel>(tool, "主页"), Qt::LeftButton);
    // The tool's link opens the bare site address, while the home's download link adds a path
    // after the slash.
    QCOMPARE(m_opened, QStringList{QStringLiteral("http://") + firmfixture::kWebsite});
}

void NavigationTest::handCursorRules()
{
    HomeForm* home = openHome();
    // Reads the cursor shape of a named child of the home.
    auto shape = [home](const char* name) { return Child<QWidget>(home, name)->cursor().shape(); };
    QCOMPARE(shape("计算受理费按钮"), Qt::PointingHandCursor);
    QCOMPARE(shape("主页"), Qt::PointingHandCursor);
    // Not every button shows the hand: Command1 and the work-death button keep the arrow.
    QCOMPARE(shape("Command1"), Qt::ArrowCursor);
    QCOMPARE(shape("计算工亡赔偿金额按钮"), Qt::ArrowCursor);

    auto* counsel = Child<QPushButton>(home, "计算律师收费法律顾问按钮");
    QTest::mouseMove(counsel);
    // The counsel button keeps the arrow on hover and switches to the hand only while pressed.
    QCOMPARE(counsel->cursor().shape(), Qt::ArrowCursor);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), counsel->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(counsel, &press); // pressed, not released: no screen opens
    QCOMPARE(counsel->cursor().shape(), Qt::PointingHandCursor);
    // Released outside the button at (-5, -5), so the press ends without a click and no screen
    // opens.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(-5, -5), counsel->mapToGlobal(QPointF(-5, -5)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(counsel, &release);
}

void NavigationTest::robberyScreenReturnsAndClears()
{
    HomeForm* home = openHome();
    Click(home, "判断刑期之抢劫按钮");
    QWidget* robbery = FindScreen("RobberySentenceForm");
    QVERIFY(robbery);
    Click(robbery, "计算按钮"); // does nothing
    // Printing must leave the screen open.
    Click(robbery, "打印按钮");
    QVERIFY(robbery->isVisible());
    Click(robbery, "清空按钮");
    Settle();
    // Clearing unloads the home here too; returning from the fresh screen then builds a new one.
    QVERIFY(!Navigator::LoadedHome());
    QWidget* fresh = FindScreen("RobberySentenceForm");
    QVERIFY(fresh);
    Click(fresh, "返回按钮");
    Settle();
    QVERIFY(FindScreen("HomeForm"));
}

void NavigationTest::linkLiesOverTheFooterAddress_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QRect>("link");
    QTest::addColumn<QRect>("footer");
    // The acceptance fee panel is 5652 high: footer at 5652 - 960.
    QTest::newRow("framed screen") << "计算受理费按钮"
                                   << "AcceptanceFeeForm" << TwipsRect(1680, 4932, 1812, 252)
                                   << TwipsRect(240, 4692, 6972, 612);
    QTest::newRow("robbery screen") << "判断刑期之抢劫按钮"
                                    << "RobberySentenceForm" << TwipsRect(1560, 2160, 1812, 252)
                                    << TwipsRect(240, 1920, 6972, 612);
}

void NavigationTest::linkLiesOverTheFooterAddress()
{
    QFETCH(QString, button);
    QFETCH(QString, screen);
    QFETCH(QRect, link);
    QFETCH(QRect, footer);
    MessageCapture messages;
    Click(openHome(), button);
    QWidget* tool = FindScreen(screen);
    auto* linkLabel = Child<QLabel>(tool, "主页");
    auto* footerLine = Child<QLabel>(tool, "FooterLine");
    QCOMPARE(linkLabel->geometry(), link);
    QCOMPARE(footerLine->geometry(), footer);
    QVERIFY(footerLine->text().contains(firmfixture::kTelephone));

    // The telephone number after the address is not covered by the link.
    const QString secondLine = footerLine->text().section('\n', 1, 1);
    // The telephone's left edge is the footer's x plus the width of the second line's text before
    // the number.
    const int telephoneLeft = footerLine->x() + footerLine->fontMetrics().horizontalAdvance(
                                                    secondLine.left(secondLine.indexOf(firmfixture::kTelephone)));
    // The label's mask, moved into parent coordinates, is the area that takes clicks, and its
    // right edge must end before the telephone.
    const QRect shown = linkLabel->mask().boundingRect().translated(linkLabel->pos());
    QVERIFY(!shown.isEmpty());
    QVERIFY(shown.right() < telephoneLeft);
    // The click lands 2 pixels from the left at mid-height, inside the masked area, so it must
    // open the site.
    QTest::mouseClick(linkLabel, Qt::LeftButton, {}, QPoint(2, linkLabel->height() / 2));
    QCOMPARE(m_opened, QStringList{QStringLiteral("http://") + firmfixture::kWebsite});
    Click(tool, "返回按钮");
    Settle();
}

QTEST_MAIN(NavigationTest)
#include "tst_navigation.moc"
