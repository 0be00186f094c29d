/*
 * Builds the start-up window, a fixed-size window whose scrolling panel holds the boxes and
 * buttons placed by LayOutHome, with a footer of download link and contact line. The constructor
 * lays out, builds, centres and registers the window with Navigator, and the destructor
 * unregisters it. Tool buttons open their screen through Navigator and hide this window. Action
 * buttons open the firm profile dialog and refresh the footer. refreshFooter finds the footer
 * labels by objectName, so it only takes effect after buildFooter has made them.
 */
#include "shell/HomeForm.h"

#include "common/Hyperlink.h"
#include "firm/FirmProfile.h"
#include "firm/FirmProfileDialog.h"
#include "frame/AppStyle.h"
#include "frame/ControlTable.h"
#include "frame/HandCursor.h"
#include "frame/PanelScroll.h"
#include "frame/Twips.h"
#include "shell/AppIcon.h"
#include "shell/HomeLayout.h"
#include "shell/Navigator.h"
#include "shell/ScreenRegistry.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

namespace {
// A label that opens the download address on a left-button release inside its own rect. It reads
// the profile anew on each click, so a changed address is used at once. An empty address does
// nothing.
class DownloadLink : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            if (const QString address = DownloadUrl(LoadFirmProfile()); !address.isEmpty())
                OpenUrl(address);
    }
};
// Buttons of the home screen that open a dialog rather than a tool screen.
const QList<HomeAction> kHomeActions = {
    {"事务所信息按钮", "事务所信息", "实 用 工 具"},
};
} // namespace

HomeForm::HomeForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    ApplyAppStyle();
    setObjectName(QStringLiteral("HomeForm"));
    setWindowTitle(QStringLiteral("Quillmere "));
    setWindowIcon(AppIcon());
    // The window is a fixed size in twips (1/1440 inch), the unit HomeLayout uses for all its
    // places.
    setFixedSize(Twips(11184), Twips(8568));

    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("大图框"));
    // Only LayOutHome knows the panel height: flowing boxes below the fixed ones make the panel
    // taller than the visible area. The same height is given both to the panel's geometry and to
    // ConnectPanelScroll.
    const HomeLayout layout = LayOutHome(ScreenRegistry::Entries(), kHomeActions);
    m_panel->setGeometry(TwipsRect(120, 120, 10452, layout.panelHeight));
    m_scrollBar = new QScrollBar(Qt::Vertical, this);
    m_scrollBar->setObjectName(QStringLiteral("滚动条"));
    m_scrollBar->setGeometry(TwipsRect(10680, 240, 372, 2892));
    ConnectPanelScroll(m_scrollBar, m_panel, layout.panelHeight);

    buildCategories(layout);
    buildFooter();

    // Centres the window on the primary screen's available area; with no primary screen it stays
    // where it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Registration makes this the window Navigator::ShowHome brings back when a tool screen
    // closes.
    Navigator::RegisterHome(this);
}

HomeForm::~HomeForm()
{
    // ForgetHome clears the registration only if it still names this window, so destroying an
    // older home window cannot drop a newer one.
    Navigator::ForgetHome(this);
}

void HomeForm::buildCategories(const HomeLayout& layout)
{
    for (const HomeBox& category : layout.boxes) {
        const QRect& box = category.box;
        // Each category gets a frame, then a centred heading inset 120 twips from the frame's
        // top-left corner.
        BuildControl(m_panel, {Ctl::Box, "", "", box.x(), box.y(), box.width(), box.height()});
        const QByteArray heading = category.heading.toUtf8();
        auto* label = static_cast<QLabel*>(
            BuildControl(m_panel, {Ctl::Label, "", heading.constData(), box.x() + 120, box.y() + 120, 3012, 492}));
        label->setFont(SongFont(22.2, true));
        label->setAlignment(Qt::AlignCenter);
    }
    for (const HomeButtonPlace& place : layout.buttons) {
        // Places for actions carry no screen entry and are built by buildAction instead.
        if (place.action) {
            buildAction(*place.action, place.topLeft);
            continue;
        }
        const ScreenEntry& tool = *place.entry;
        auto* button = static_cast<QPushButton*>(
            BuildControl(m_panel, {Ctl::Button, tool.button, tool.buttonCaption, place.topLeft.x(), place.topLeft.y(),
                                   kHomeButtonWidth, kHomeButtonHeight}));
        if (tool.hand != ScreenEntry::Hand::Never)
            UseHandCursor(button, tool.hand == ScreenEntry::Hand::OnMove ? HandWhen::Moving : HandWhen::Pressed);
        // The class name is captured by value for the click, and CreateScreen looks it up again in
        // the registry then. The home window hides rather than closes, so it stays loaded for
        // ShowHome.
        const QString screen = QString::fromUtf8(tool.info.className);
        connect(button, &QPushButton::clicked, this, [this, screen] {
            Navigator::OpenTool(screen);
            hide();
        });
    }
}

void HomeForm::buildAction(const HomeAction& action, QPoint topLeft)
{
    auto* button =
        static_cast<QPushButton*>(BuildControl(m_panel, {Ctl::Button, action.button, action.caption, topLeft.x(),
                                                         topLeft.y(), kHomeButtonWidth, kHomeButtonHeight}));
    UseHandCursor(button, HandWhen::Moving);
    // The home screen stays; its contact line follows the saved profile.
    connect(button, &QPushButton::clicked, this, [this] {
        FirmProfileDialog dialog(this);
        if (dialog.exec() == QDialog::Accepted)
            refreshFooter();
    });
}

void HomeForm::refreshFooter()
{
    const FirmProfile firm = LoadFirmProfile();
    // The footer labels are looked up by objectName; a label not found is skipped rather than
    // touched.
    if (auto* link = m_panel->findChild<QLabel*>(QStringLiteral("主页")))
        link->setVisible(!firm.downloadAddress.isEmpty());
    // An e-mail address takes precedence; the telephone number shows only when no e-mail is saved.
    const QString contact = !firm.email.isEmpty() ? firm.email : firm.telephone;
    if (auto* line = m_panel->findChild<QLabel*>(QStringLiteral("联系方式"))) {
        line->setText(QStringLiteral("联系我们：") + OrNotFilledIn(contact));
        // Without the link the line takes its place too, so that the request
        // to fill in the profile is read whole.
        line->setGeometry(firm.downloadAddress.isEmpty() ? TwipsRect(240, 7080, 4692, 252)
                                                         : TwipsRect(1920, 7080, 2892, 252));
    }
}

void HomeForm::buildFooter()
{
    BuildControl(m_panel, {Ctl::Box, "", "", 120, 6840, 4932, 732});
    // Blue text and the hand cursor mark this label as a link. Its objectName 主页 is what
    // refreshFooter searches for.
    auto* link = new DownloadLink(QStringLiteral("下载最新版本"), m_panel);
    link->setObjectName(QStringLiteral("主页"));
    link->setAlignment(Qt::AlignCenter);
    QPalette palette = link->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    link->setPalette(palette);
    link->setGeometry(TwipsRect(240, 7080, 1140, 228));
    UseHandCursor(link, HandWhen::Moving);
    // The contact label starts empty: its text and width come from refreshFooter just below.
    BuildControl(m_panel, {Ctl::Label, "联系方式", "", 1920, 7080, 2892, 252});
    // Both follow the firm's profile: without a download address there is no
    // link, without an e-mail address or telephone the line asks for them.
    refreshFooter();
}
