/*
 * Supplies the frame every tool screen shares: a scrolling panel sized from the screen's catalogue
 * entry, a row of standard buttons, the footer credit with its home-page link, and helpers that
 * place and read controls by name. The constructor builds the frame at once. Sizing the window and
 * moving the buttons to the end of the tab order wait for the first non-spontaneous show, after
 * the screen's own controls exist. Button handlers and activation run inside guarded, which turns
 * errors into a warning. Closing the screen brings the home window back.
 */
#include "ToolForm.h"

#include "AppStyle.h"
#include "CalculationStopped.h"
#include "Config.h"
#include "FrameParts.h"
#include "HandCursor.h"
#include "Hyperlink.h"
#include "Navigator.h"
#include "PanelScroll.h"
#include "PrintPreviewForm.h"
#include "PrintText.h"
#include "ScreenCatalog.h"
#include "ShowMessage.h"
#include "Twips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

namespace {
constexpr int kPanelLeft = 120;
constexpr int kPanelTop = 120;
// Client height cap in twips; a taller panel is reached with the scroll bar instead.
constexpr int kMaxClientHeight = 8400;
constexpr int kButtonWidth = 1335;
constexpr int kButtonHeight = 375;
// Distance between button left edges: a 1335-wide button plus a 345 gap.
constexpr int kButtonPitch = 1680;

// The blue link label that opens the maker's home page.
class LinkLabel : public QLabel {
public:
    LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

protected:
    // Opens the page only when the left button is released over the label.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            OpenUrl(Config::WebAddress);
    }
};
} // namespace

// The link lies over the footer's second line. The filled background hides the footer text beneath
// it, and FitLinkOverFooter trims it with a mask.
QLabel* MakeLinkLabel(QWidget* parent)
{
    auto* link = new LinkLabel(Config::WebAddressShown, parent);
    link->setObjectName(QStringLiteral("主页"));
    link->setAutoFillBackground(true);
    QPalette palette = link->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    link->setPalette(palette);
    UseHandCursor(link, HandWhen::Moving);
    return link;
}

// Masks the link so it only reaches the end of the shown address in the footer's second line.
// Example: footer at x 16 px with the address ending 200 px in gives 216; a link at x 112 gets
// width 104, kept between 1 and the link's own width. If the address is missing, the link keeps
// its size-hint width.
void FitLinkOverFooter(QLabel* link, const QLabel* footer)
{
    if (!link || !footer)
        return;
    const QString secondLine = footer->text().section(QLatin1Char('\n'), 1, 1);
    const int address = secondLine.indexOf(Config::WebAddressShown);
    int width = link->sizeHint().width();
    if (address >= 0) {
        const int addressEnd = footer->x() + footer->fontMetrics().horizontalAdvance(
                                                 secondLine.left(address + Config::WebAddressShown.size()));
        width = std::max(width, addressEnd - link->x());
    }
    width = std::clamp(width, 1, link->width());
    link->setMask(QRegion(0, 0, width, link->height()));
}

// The object name FooterLine is how placeFrame finds this label again.
QLabel* MakeFooterLine(QWidget* parent)
{
    auto* footer = new QLabel(Config::FooterText(), parent);
    footer->setObjectName(QStringLiteral("FooterLine"));
    footer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return footer;
}

// className must be in the screen catalogue; m_entry points into that static table for the form's
// lifetime.
ToolForm::ToolForm(const QString& className, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_entry(FindScreenEntry(className))
{
    Q_ASSERT_X(m_entry, "ToolForm", "screen missing from the screen catalogue");
    ApplyAppStyle();
    // The object name is the class name, which Navigator::ReloadScreen reads to build a fresh copy
    // of this screen.
    setObjectName(className);
    setWindowTitle(QString::fromUtf8(m_entry->caption));
    setAutoFillBackground(true);
    buildFrame();
}

ToolForm::~ToolForm() = default;

// The call order of addFrameButton fixes the button order. Calculators get 计算, 打印, 返回, 清空, then
// 法条依据; other screens get 生成, 返回, then 法条依据.
void ToolForm::buildFrame()
{
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("大图框"));
    m_panel->setGeometry(TwipsRect(kPanelLeft, kPanelTop, m_panelWidth, m_entry->panelHeight));

    m_scrollBar = new QScrollBar(Qt::Vertical, this);
    m_scrollBar->setObjectName(QStringLiteral("滚动条"));
    ConnectPanelScroll(m_scrollBar, m_panel, m_entry->panelHeight);

    if (m_entry->calculator) {
        addControls({
            {Ctl::Title, "标题", m_entry->caption, 120, 120, 8532, 372},
            {Ctl::Heading, "原始数据区", "原始数据区", 240, 600, 3132, 252},
            {Ctl::Heading, "计算结果区", "计算结果区", 4680, 600, 3132, 252},
        });
        connect(addFrameButton("计算按钮", "计算"), &QPushButton::clicked, this,
                [this] { guarded([this] { compute(); }); });
        connect(addFrameButton("打印按钮", "打印"), &QPushButton::clicked, this,
                [this] { guarded([this] { showPrintScreen(printLines()); }); });
    } else {
        connect(addFrameButton("生成按钮", "生成"), &QPushButton::clicked, this,
                [this] { guarded([this] { generate(); }); });
    }
    // Closing runs closeEvent, which shows the home window.
    connect(addFrameButton("返回按钮", "返回"), &QPushButton::clicked, this, &QWidget::close);
    // 清空 clears the entries by replacing the whole screen with a fresh copy.
    if (m_entry->calculator)
        connect(addFrameButton("清空按钮", "清空"), &QPushButton::clicked, this, &ToolForm::reloadScreen);
    if (m_entry->legalPage != 0) {
        const int page = m_entry->legalPage;
        connect(addFrameButton("法条依据按钮", "法条依据"), &QPushButton::clicked, this,
                [page] { OpenUrl(Config::LegalBasisPage(page)); });
    }
    // The footer is built before the link so the link, a later sibling, is drawn on top of it.
    MakeFooterLine(m_panel);
    MakeLinkLabel(m_panel);
    // The buttons sit 1920 twips above the panel's bottom and the footer 960 above it.
    placeFrame(m_entry->panelHeight - 1920, m_entry->panelHeight - 960);
}

QPushButton* ToolForm::addFrameButton(const char* name, const char* caption)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), m_panel);
    button->setObjectName(QString::fromUtf8(name));
    m_buttonRow << button;
    return button;
}

// Button i goes to x = 240 + i × 1680, so the fourth button (i = 3) starts at 5280 twips.
void ToolForm::placeFrame(int buttonsTop, int footerTop)
{
    for (int i = 0; i < m_buttonRow.size(); ++i)
        m_buttonRow[i]->setGeometry(TwipsRect(240 + i * kButtonPitch, buttonsTop, kButtonWidth, kButtonHeight));
    // place does nothing for a name it cannot find.
    place(QStringLiteral("FooterLine"), 240, footerTop, 6972, 612);
    place(QStringLiteral("主页"), 240 + 1440, footerTop + 240, 1812, 252);
    FitLinkOverFooter(control<QLabel>(QStringLiteral("主页")), control<QLabel>(QStringLiteral("FooterLine")));
}

// The stored width is read again by fitWindow at the first show, so it must be set before then to
// affect the window size.
void ToolForm::setPanelWidth(int widthTwips)
{
    m_panelWidth = widthTwips;
    m_panel->resize(Twips(widthTwips), m_panel->height());
}

void ToolForm::addControls(std::initializer_list<ControlSpec> specs)
{
    BuildControls(m_panel, specs);
}

void ToolForm::place(const QString& name, int left, int top, int width, int height)
{
    if (QWidget* w = control(name))
        w->setGeometry(TwipsRect(left, top, width, height));
}

QLineEdit* ToolForm::field(const QString& name) const
{
    return control<QLineEdit>(name);
}
QComboBox* ToolForm::list(const QString& name) const
{
    return control<QComboBox>(name);
}

// Tries a line edit, then a list, then a label; an empty string when none has that name.
QString ToolForm::text(const QString& name) const
{
    if (const QLineEdit* edit = field(name))
        return edit->text();
    if (const QComboBox* box = list(name))
        return box->currentText();
    if (const QLabel* label = control<QLabel>(name))
        return label->text();
    return QString();
}

// Uses the same lookup order as text(); nothing happens when no control has the name.
void ToolForm::setText(const QString& name, const QString& value)
{
    if (QLineEdit* edit = field(name))
        edit->setText(value);
    else if (QComboBox* box = list(name))
        box->setCurrentText(value);
    else if (QLabel* label = control<QLabel>(name))
        label->setText(value);
}

void ToolForm::activate()
{
    guarded([this] { onActivate(); });
}

// Navigator closes this screen, which brings the home window up through closeEvent. It then shows
// the fresh copy and unloads the home window again.
void ToolForm::reloadScreen()
{
    Navigator::ReloadScreen(this);
}

// The preview lives on the stack and is destroyed when runModal returns.
void ToolForm::showPrintScreen(const QStringList& lines)
{
    PrintPreviewForm preview;
    preview.setContent(ComposePrintText(lines));
    runModal(preview);
}

// exec blocks until the preview closes. The screen is then activated again, so its activation runs
// as it would on a return to the window.
void ToolForm::runModal(QDialog& child)
{
    child.exec();
    // The screen is the active window again, as the window system makes it
    // when a modal child closes; then its activation runs.
    activateWindow();
    activate();
}

// CalculationStopped is caught first, so its reason gets the 计算中止 wording rather than the generic
// one. Exceptions that are not std::exception still propagate.
void ToolForm::guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const CalculationStopped& stop) {
        ShowMessage(QStringLiteral("计算中止：%1。").arg(stop.reason()), QMessageBox::Warning);
    } catch (const std::exception& error) {
        ShowMessage(QStringLiteral("操作未能完成：%1").arg(QString::fromLocal8Bit(error.what())), QMessageBox::Warning);
    }
}

// Tab goes through the screen's own fields first, in the order they were
// built, and reaches the standard buttons last. A widget given a parent anew
// joins the end of the focus chain, which moves the buttons (built before
// the screen's own controls) behind them.
void ToolForm::orderTabs()
{
    for (QPushButton* button : m_buttonRow) {
        const QRect place = button->geometry();
        // Clearing the parent hides the widget and loses its place, so the geometry is restored
        // and the button shown again.
        button->setParent(nullptr);
        button->setParent(m_panel);
        button->setGeometry(place);
        button->show();
    }
}

// Example with a panel width of 8772: panelRight is 8892, the scroll bar sits at 9012, and the
// window is 9384 twips wide. Height is the panel plus 240, capped at 8400, so a 15720 panel
// scrolls.
void ToolForm::fitWindow()
{
    const int panelRight = kPanelLeft + m_panelWidth;
    m_scrollBar->setGeometry(TwipsRect(panelRight + 120, 240, 252, 1572));
    const int clientHeight = std::min(m_entry->panelHeight + 240, kMaxClientHeight);
    setFixedSize(Twips(panelRight + 120 + 252 + 120), Twips(clientHeight));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void ToolForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the first show the program itself requests does the setup; later shows and spontaneous
    // ones from the window system skip it.
    if (m_shownOnce || event->spontaneous())
        return;
    m_shownOnce = true;
    fitWindow();
    orderTabs();
    activate();
}

void ToolForm::closeEvent(QCloseEvent* event)
{
    // The close is always accepted; a screen opened by Navigator is deleted afterwards, since
    // Navigator set WA_DeleteOnClose on it.
    event->accept();
    Navigator::ShowHome();
}
