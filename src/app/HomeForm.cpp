/*
 * Builds the home window, a fixed-size window with a scrolling panel. The panel holds seven
 * category boxes with headings, the tool buttons placed inside them, and a footer with a download
 * link and a contact line. Each button hands its screen's class name to Navigator::OpenTool and
 * then hides the home window. The constructor registers the window with Navigator and the
 * destructor forgets it, so Navigator's record never outlives the window.
 */
#include "HomeForm.h"

#include "AppIcon.h"
#include "AppStyle.h"
#include "Config.h"
#include "ControlTable.h"
#include "HandCursor.h"
#include "Hyperlink.h"
#include "Navigator.h"
#include "PanelScroll.h"
#include "Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

namespace {
// Panel height in twips, also the scroll extent. It must reach below the lowest box: 综合类 ends at
// 5400 + 2532 = 7932, which is under 8172.
constexpr int kPanelHeight = 8172;

// heading is the box's title; spaces between its characters spread it across the box.
struct Category {
    const char* heading;
    QRect box; // twips, relative to the panel
};

// name becomes the object name, caption the button text, left/top its twip position on the panel,
// and screen the class name passed to Navigator::OpenTool.
struct ToolButton {
    const char* name;
    const char* caption;
    int left, top;
    const char* screen;
    // When the hand cursor shows: on movement, on a pressed mouse button, or
    // never (nullptr-like: the ordinary cursor).
    enum { OnMove, OnPress, Never } hand;
};

// Three columns at x 0, 3480 and 6960, each 3252 wide. Each heading sits 120 twips inside its box.
constexpr Category kCategories[] = {
    {"诉 讼 成 本", {0, 0, 3252, 3252}},    {"人 身 伤 害", {0, 3360, 3252, 3132}},
    {"刑 事 案 件", {3480, 0, 3252, 3252}}, {"法 律 顾 问", {3480, 3360, 3252, 3012}},
    {"劳 动 类", {6960, 0, 3252, 2652}},    {"律 师 成 本", {6960, 2760, 3252, 2532}},
    {"综 合 类", {6960, 5400, 3252, 2532}},
};

// Each button's left is its column's x plus 120. Within a box, buttons are mostly 600 twips apart,
// e.g. tops 720, 1320, 1920 and 2520.
constexpr ToolButton kButtons[] = {
    {"计算受理费按钮", "计算受理费", 120, 720, "AcceptanceFeeForm", ToolButton::OnMove},
    {"计算保全费按钮", "计算保全费", 120, 1320, "PreservationFeeForm", ToolButton::OnMove},
    {"计算执行费按钮", "计算执行费", 120, 1920, "EnforcementFeeForm", ToolButton::OnMove},
    {"Command1", "计算仲裁费", 120, 2520, "ArbitrationFeeForm", ToolButton::Never},
    {"计算北京城镇伤残赔偿金按钮", "计算北京城镇伤残赔偿金", 120, 4080, "UrbanDisabilityCompForm", ToolButton::OnMove},
    {"计算北京城镇死亡赔偿金", "计算北京城镇死亡赔偿金", 120, 4680, "UrbanDeathCompForm", ToolButton::OnMove},
    {"计算北京农村伤残赔偿金按钮", "计算北京农村伤残赔偿金", 120, 5280, "RuralDisabilityCompForm", ToolButton::OnMove},
    {"计算北京农村死亡赔偿金按钮", "计算北京农村死亡赔偿金", 120, 5880, "RuralDeathCompForm", ToolButton::OnMove},
    {"生成委托律师合同刑事类按钮", "生成委托律师合同刑事类", 3600, 720, "CriminalEngagementForm", ToolButton::OnPress},
    {"计算律师收费刑事辩护按钮", "计算律师收费刑事辩护", 3600, 1320, "CriminalDefenseFeeForm", ToolButton::OnMove},
    {"生成取保侯审按钮", "生成申请书之取保侯审", 3600, 1920, "BailApplicationForm", ToolButton::OnMove},
    {"判断刑期之抢劫按钮", "判断刑期之抢劫", 3600, 2520, "RobberySentenceForm", ToolButton::OnMove},
    {"计算律师收费法律顾问按钮", "计算律师收费法律顾问", 3600, 4200, "CounselRetainerFeeForm", ToolButton::OnPress},
    {"生成律师函侵权类按钮", "生成律师函侵权类", 3600, 4920, "InfringementLetterForm", ToolButton::OnMove},
    {"生成律师函违约类按钮", "生成律师函违约类", 3600, 5640, "BreachLetterForm", ToolButton::OnMove},
    {"计算劳动赔偿金和赔偿金按钮", "计算劳动赔偿金和补偿金", 7080, 720, "LaborCompForm", ToolButton::Never},
    {"计算工伤赔偿金额按钮", "计算工伤赔偿金额", 7080, 1320, "WorkInjuryCompForm", ToolButton::OnMove},
    {"计算工亡赔偿金额按钮", "计算工亡赔偿金额", 7080, 1920, "WorkDeathCompForm", ToolButton::Never},
    {"计算律师承包费按钮", "计算律师承包费", 7080, 3480, "LawyerContractingFeeForm", ToolButton::OnMove},
    {"计算律师收入分配按钮", "计算律师收入分配", 7080, 4080, "LawyerIncomeSplitForm", ToolButton::OnMove},
    {"计算个人所得税按钮", "计算个人所得税", 7080, 4680, "IncomeTaxForm", ToolButton::OnMove},
    {"生成委托律师合同民事类按钮", "生成委托律师合同民事类", 7080, 6120, "CivilEngagementForm", ToolButton::Never},
    {"计算律师收费民事诉讼按钮", "计算律师收费民事诉讼", 7080, 6720, "CivilLitigationFeeForm", ToolButton::OnMove},
    {"计算律师收费其它按钮", "计算律师收费其它", 7080, 7320, "OtherServicesFeeForm", ToolButton::OnMove},
};

// Opens the download page only if the left button is released over the label, so pressing and then
// dragging off cancels the click.
class DownloadLink : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            OpenUrl(Config::DownloadAddress);
    }
};
} // namespace

// The window hints give a title bar and a close button but no minimize or maximize, and the size
// stays fixed.
HomeForm::HomeForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    // The style is applied before any control is built, so every control is created under it.
    ApplyAppStyle();
    setObjectName(QStringLiteral("HomeForm"));
    setWindowTitle(QStringLiteral("Quillmere "));
    setWindowIcon(AppIcon());
    setFixedSize(Twips(11184), Twips(8568));

    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("大图框"));
    m_panel->setGeometry(TwipsRect(120, 120, 10452, kPanelHeight));
    m_scrollBar = new QScrollBar(Qt::Vertical, this);
    m_scrollBar->setObjectName(QStringLiteral("滚动条"));
    m_scrollBar->setGeometry(TwipsRect(10680, 240, 372, 2892));
    // Scrolling the bar moves the panel over a range taken from kPanelHeight.
    ConnectPanelScroll(m_scrollBar, m_panel, kPanelHeight);

    buildCategories();
    buildFooter();

    // Centers the window on the primary screen; when there is none, the window stays where the
    // system put it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Registered last, once the window is fully built.
    Navigator::RegisterHome(this);
}

HomeForm::~HomeForm()
{
    Navigator::ForgetHome(this);
}

// The boxes come first so the headings and buttons made after them stack above them.
void HomeForm::buildCategories()
{
    for (const Category& category : kCategories) {
        const QRect& box = category.box;
        BuildControl(m_panel, {Ctl::Box, "", "", box.x(), box.y(), box.width(), box.height()});
        // The cast holds because BuildControl makes a QLabel for Ctl::Label. The label's default
        // font and left alignment are then replaced with a large, centered heading.
        auto* heading = static_cast<QLabel*>(
            BuildControl(m_panel, {Ctl::Label, "", category.heading, box.x() + 120, box.y() + 120, 3012, 492}));
        heading->setFont(SongFont(22.2, true));
        heading->setAlignment(Qt::AlignCenter);
    }
    for (const ToolButton& tool : kButtons) {
        auto* button = static_cast<QPushButton*>(
            BuildControl(m_panel, {Ctl::Button, tool.name, tool.caption, tool.left, tool.top, 3012, 495}));
        if (tool.hand != ToolButton::Never)
            UseHandCursor(button, tool.hand == ToolButton::OnMove ? HandWhen::Moving : HandWhen::Pressed);
        // The screen name is copied into a QString captured by value, so each lambda keeps its own
        // class name.
        const QString screen = QString::fromLatin1(tool.screen);
        connect(button, &QPushButton::clicked, this, [this, screen] {
            Navigator::OpenTool(screen);
            // The window is hidden, not closed, so Navigator::ShowHome can later show this same
            // object again.
            hide();
        });
    }
}

// Draws the footer box and places the blue download link and the contact line inside it.
void HomeForm::buildFooter()
{
    BuildControl(m_panel, {Ctl::Box, "", "", 120, 6840, 4932, 732});
    auto* link = new DownloadLink(QStringLiteral("下载最新版本"), m_panel);
    link->setObjectName(QStringLiteral("主页"));
    link->setAlignment(Qt::AlignCenter);
    QPalette palette = link->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    link->setPalette(palette);
    link->setGeometry(TwipsRect(240, 7080, 1140, 228));
    UseHandCursor(link, HandWhen::Moving);
    // The label is built with empty text and then filled, because the spec text is a C string
    // while Config::ContactEmail is joined as a QString.
    BuildControl(m_panel, {Ctl::Label, "联系方式", "", 1920, 7080, 2892, 252})
        ->setProperty("text", QStringLiteral("联系我们：") + Config::ContactEmail);
}
