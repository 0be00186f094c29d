#include "frame/ToolForm.h"

#include "common/CalculationStopped.h"
#include "common/Hyperlink.h"
#include "common/Numbers.h"
#include "common/PrintText.h"
#include "common/ShowMessage.h"
#include "firm/FirmProfile.h"
#include "frame/AppStyle.h"
#include "frame/CalculationSheetDialog.h"
#include "frame/FieldWatch.h"
#include "frame/FrameParts.h"
#include "frame/HandCursor.h"
#include "frame/PanelScroll.h"
#include "frame/PrintPreviewForm.h"
#include "frame/ScreenInfo.h"
#include "frame/Twips.h"
#include "law/ScreenArticles.h"
#include "law/widgets/LegalBasisWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPair>
#include <QPointer>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTextEdit>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {
constexpr int kPanelLeft = 120;
constexpr int kPanelTop = 120;
constexpr int kMaxClientHeight = 8400;
constexpr int kButtonWidth = 1335;
constexpr int kButtonHeight = 375;
constexpr int kButtonPitch = 1680;
constexpr int kButtonRowMargin = 240;
constexpr int kMinButtonGap = 105;
const QKeySequence kExportSheetKey(Qt::CTRL | Qt::Key_E);

// Where the desktop uses Emacs keys (most Linux desktops), a text field takes
// Ctrl+E for "end of line" before any shortcut sees it. On a calculator's
// fields the key exports the calculation sheet instead: this filter, on each
// field that gets the focus, leaves the key to the screen's shortcut.
class ExportKeyGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride &&
            QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()) == kExportSheetKey) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// The blue link label that opens the firm's web site (read when clicked, so
// that it follows the firm's profile).
class LinkLabel : public QLabel {
public:
    LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            if (const QString address = WebsiteUrl(LoadFirmProfile()); !address.isEmpty())
                OpenUrl(address);
    }
};
} // namespace

QLabel* MakeLinkLabel(QWidget* parent)
{
    // Without a web address of the firm there is nothing to open: the label
    // stays, empty and hidden.
    auto* link = new LinkLabel(WebsiteShown(LoadFirmProfile()), parent);
    link->setVisible(!link->text().isEmpty());
    link->setObjectName(QStringLiteral("主页"));
    link->setAutoFillBackground(true);
    QPalette palette = link->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    link->setPalette(palette);
    UseHandCursor(link, HandWhen::Moving);
    return link;
}

void FitLinkOverFooter(QLabel* link, const QLabel* footer)
{
    if (!link || !footer)
        return;
    const QString secondLine = footer->text().section(QLatin1Char('\n'), 1, 1);
    const QString shown = link->text();
    const int address = shown.isEmpty() ? -1 : int(secondLine.indexOf(shown));
    int width = link->sizeHint().width();
    if (address >= 0) {
        const int addressEnd =
            footer->x() + footer->fontMetrics().horizontalAdvance(secondLine.left(address + shown.size()));
        width = std::max(width, addressEnd - link->x());
    }
    width = std::clamp(width, 1, link->width());
    link->setMask(QRegion(0, 0, width, link->height()));
}

QLabel* MakeFooterLine(QWidget* parent)
{
    auto* footer = new QLabel(FirmFooterText(LoadFirmProfile()), parent);
    footer->setObjectName(QStringLiteral("FooterLine"));
    footer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return footer;
}

ToolForm::ToolForm(const QString& className, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_entry(FindScreenInfo(className))
{
    if (!m_entry)
        qFatal("ToolForm: screen %s is missing from the screen registry", qPrintable(className));
    ApplyAppStyle();
    setObjectName(className);
    setWindowTitle(QString::fromUtf8(m_entry->caption));
    setAutoFillBackground(true);
    buildFrame();
}

ToolForm::~ToolForm()
{
    disconnect(m_focusWatch);
}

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
        connect(addFrameButton("计算按钮", "计算"), &QPushButton::clicked, this, &ToolForm::runCompute);
        connect(addFrameButton("打印按钮", "打印"), &QPushButton::clicked, this,
                [this] { guarded([this] { printResults(); }); });
        connect(addFrameButton("导出计算书按钮", "导出计算书"), &QPushButton::clicked, this,
                [this] { guarded([this] { exportCalculationSheet(); }); });
    } else {
        connect(addFrameButton("生成按钮", "生成"), &QPushButton::clicked, this,
                [this] { guarded([this] { generate(); }); });
    }
    connect(addFrameButton("返回按钮", "返回"), &QPushButton::clicked, this, &ToolForm::goBack);
    if (m_entry->calculator)
        connect(addFrameButton("清空按钮", "清空"), &QPushButton::clicked, this, &ToolForm::reloadScreen);
    if (m_entry->legalBasis) {
        connect(addFrameButton("法条依据按钮", "法条依据"), &QPushButton::clicked, this,
                [this] { LegalBasisWindow::ShowForScreen(objectName(), QString::fromUtf8(m_entry->caption), this); });
    }
    MakeFooterLine(m_panel);
    MakeLinkLabel(m_panel);
    placeFrame(m_entry->panelHeight - 1920, m_entry->panelHeight - 960);
    if (m_entry->calculator)
        m_watch = new FieldWatch(m_panel);
    bindKeys();
}

// Esc returns, Ctrl+P prints, Ctrl+E exports the calculation sheet, and Enter
// in a field computes (keyPressEvent),
// so that a lawyer's hands can stay on the keyboard.
void ToolForm::bindKeys()
{
    auto* back = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(back, &QShortcut::activated, this, [this] {
        // Esc in an open drop-down list closes the list, not the screen.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            return;
        }
        clickButton(QStringLiteral("返回按钮"));
    });
    if (m_entry->calculator) {
        auto* print = new QShortcut(QKeySequence::Print, this);
        connect(print, &QShortcut::activated, this, [this] { clickButton(QStringLiteral("打印按钮")); });
        auto* sheet = new QShortcut(kExportSheetKey, this);
        connect(sheet, &QShortcut::activated, this, [this] { clickButton(QStringLiteral("导出计算书按钮")); });
    }
    // Whatever gets the focus, by Tab or by a click, is scrolled into sight.
    QObject* exportKeyGuard = m_entry->calculator ? new ExportKeyGuard(this) : nullptr;
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this, exportKeyGuard](QWidget*, QWidget* now) {
        keepInView(now);
        if (exportKeyGuard && now && isAncestorOf(now))
            now->installEventFilter(exportKeyGuard);
    });
}

void ToolForm::clickButton(const QString& name)
{
    if (auto* button = control<QPushButton>(name); button && button->isEnabled())
        button->click();
}

void ToolForm::runCompute()
{
    if (m_watch)
        m_watch->beginComputation();
    m_record = {};
    guarded([this] { compute(); });
    if (m_watch)
        m_watch->endComputation();
}

void ToolForm::goBack()
{
    if (mayClose())
        close();
}

// "打印": a result the page would misrepresent (read in part, computed from
// other inputs, figures counted as 0) is named before printing; printed
// anyway, the page says so in a last line. A sound result prints as it is.
void ToolForm::printResults()
{
    QStringList lines = printLines();
    const QStringList flags = printFlags();
    if (!lines.isEmpty() && !flags.isEmpty()) {
        const QString reasons = flags.join(u'；');
        if (AskMessage(reasons + QStringLiteral("。仍要打印吗？"), QString(),
                       {QStringLiteral("返回修改"), QStringLiteral("仍要打印")}, 0) != 1)
            return;
        lines << QStringLiteral("注：") + reasons + QStringLiteral("。");
    }
    showPrintScreen(lines);
}

// "导出计算书": the last computation's record as a sheet for the case file.
// A doubtful result is named first, as before printing; exported anyway, the
// reasons go on the sheet as remarks. Nothing on the screen changes.
void ToolForm::exportCalculationSheet()
{
    if (m_record.empty()) {
        ShowMessage(QStringLiteral("请先计算。"));
        return;
    }
    QStringList notes;
    if (const QStringList flags = printFlags(); !flags.isEmpty()) {
        const QString reasons = flags.join(u'；');
        if (AskMessage(reasons + QStringLiteral("。仍要导出计算书吗？"), QString(),
                       {QStringLiteral("返回修改"), QStringLiteral("仍要导出")}, 0) != 1)
            return;
        for (const QString& flag : flags)
            notes << flag + QStringLiteral("。");
    }
    CalculationSheetDialog dialog(m_record, notes, this);
    dialog.exec();
}

QStringList ToolForm::printFlags() const
{
    return m_watch ? m_watch->printFlags() : QStringList();
}

void ToolForm::noteMissingFigures(const QString& mark, const QString& reason)
{
    if (m_watch)
        m_watch->noteMissing(mark, reason);
}

void ToolForm::keyPressEvent(QKeyEvent* event)
{
    // Keys a field did not take come here: Enter and Return in a text field or
    // a list compute (also with no control of this screen focused, but not on
    // a button); Esc and Ctrl+P as their shortcuts do, for when the window is
    // not the active one.
    QWidget* focused = QApplication::focusWidget();
    const bool inField =
        !focused || focused == this || !isAncestorOf(focused) ||
        (m_panel->isAncestorOf(focused) && (qobject_cast<QLineEdit*>(focused) || qobject_cast<QComboBox*>(focused)));
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_entry->calculator && inField) {
        clickButton(QStringLiteral("计算按钮"));
    } else if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        else
            clickButton(QStringLiteral("返回按钮"));
    } else if (event->matches(QKeySequence::Print) && m_entry->calculator) {
        clickButton(QStringLiteral("打印按钮"));
    } else if (QKeySequence(event->keyCombination()) == kExportSheetKey && m_entry->calculator) {
        clickButton(QStringLiteral("导出计算书按钮"));
    } else {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ToolForm::keepInView(QWidget* focused)
{
    if (!focused || !m_panel->isAncestorOf(focused) || focused->window() != this)
        return;
    const int top = focused->mapTo(m_panel, QPoint(0, 0)).y();
    const int bottom = top + focused->height();
    const auto fits = [&](int panelTop) { return top + panelTop >= 0 && bottom + panelTop <= height(); };
    if (fits(m_panel->y()))
        return;
    // The panel moves in the scroll bar's steps: take the step nearest to
    // the present one that shows the whole control, or else its top edge.
    const auto panelTopAt = [](int value) { return Twips(static_cast<std::int16_t>(-500 * value)); };
    int best = -1;
    for (int value = m_scrollBar->minimum(); value <= m_scrollBar->maximum(); ++value)
        if (fits(panelTopAt(value)) &&
            (best < 0 || std::abs(value - m_scrollBar->value()) < std::abs(best - m_scrollBar->value())))
            best = value;
    if (best < 0)
        best = std::clamp(top / std::max(1, Twips(500)), m_scrollBar->minimum(), m_scrollBar->maximum());
    if (m_scrollBar->value() != best)
        m_scrollBar->setValue(best);
    else
        m_panel->move(m_panel->x(), panelTopAt(best));
}

void ToolForm::setCalculationRecord(calc::Record record)
{
    if (record.screenCaption.isEmpty())
        record.screenCaption = QString::fromUtf8(m_entry->caption);
    if (record.title.isEmpty())
        record.title = QStringLiteral("计算书");
    if (record.articles.isEmpty())
        for (const law::ArticleRef& ref : law::ArticlesForScreen(objectName()))
            record.articles << ref;
    m_record = std::move(record);
}

QPushButton* ToolForm::addFrameButton(const char* name, const char* caption)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), m_panel);
    button->setObjectName(QString::fromUtf8(name));
    m_buttonRow << button;
    return button;
}

void ToolForm::placeFrame(int buttonsTop, int footerTop)
{
    // The usual pitch where the row fits the panel; a longer row (a
    // calculator with 导出计算书 and 法条依据) closes up to the panel's width.
    const int count = int(m_buttonRow.size());
    int width = kButtonWidth;
    int pitch = kButtonPitch;
    const int room = m_panelWidth - 2 * kButtonRowMargin;
    if (count > 1 && (count - 1) * pitch + width > room) {
        width = std::min(kButtonWidth, (room - (count - 1) * kMinButtonGap) / count);
        pitch = (room - width) / (count - 1);
    }
    for (int i = 0; i < count; ++i)
        m_buttonRow[i]->setGeometry(TwipsRect(kButtonRowMargin + i * pitch, buttonsTop, width, kButtonHeight));
    place(QStringLiteral("FooterLine"), 240, footerTop, 6972, 612);
    place(QStringLiteral("主页"), 240 + 1440, footerTop + 240, 1812, 252);
    FitLinkOverFooter(control<QLabel>(QStringLiteral("主页")), control<QLabel>(QStringLiteral("FooterLine")));
}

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

QWidget* ToolForm::named(const QString& name) const
{
    QWidget* widget = control(name);
#ifdef QUILLMERE_CHECKED
    // A name the screen does not have is a typo in the code: it would read as
    // "" and compute silently with 0.
    if (!widget)
        qFatal("%s has no control named %s", qPrintable(objectName()), qPrintable(name));
#endif
    return widget;
}

QLineEdit* ToolForm::field(const QString& name) const
{
    return qobject_cast<QLineEdit*>(named(name));
}
QComboBox* ToolForm::list(const QString& name) const
{
    return qobject_cast<QComboBox*>(named(name));
}

double ToolForm::number(const QString& name) const
{
    return ValOf(numberText(name));
}

QString ToolForm::numberText(const QString& name) const
{
    const QString value = text(name);
    if (m_watch)
        m_watch->noteRead(named(name), name, value);
    return value;
}

bool ToolForm::resultsStale() const
{
    return m_watch && m_watch->stale();
}

QString ToolForm::text(const QString& name) const
{
    QWidget* widget = named(name);
    if (const auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    if (const auto* box = qobject_cast<QComboBox*>(widget))
        return box->currentText();
    if (const auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    return QString();
}

void ToolForm::setText(const QString& name, const QString& value)
{
    QWidget* widget = named(name);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setText(value);
    else if (auto* box = qobject_cast<QComboBox*>(widget))
        box->setCurrentText(value);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(value);
    if (m_watch)
        m_watch->noteWritten(widget);
}

void ToolForm::activate()
{
    guarded([this] { onActivate(); });
}

void ToolForm::reloadScreen()
{
    emit reloadRequested();
    ScreenReloadRequested(this);
}

void ToolForm::showPrintScreen(const QStringList& lines)
{
    PrintPreviewForm preview;
    preview.setContent(ComposePrintText(lines));
    if (resultsStale())
        preview.setWarning(FieldWatch::StaleWarning);
    runModal(preview);
}

namespace {
// What the user chose and typed on a screen: each text field's text and each
// list's chosen item and text.
struct InputState {
    QList<QPair<QPointer<QLineEdit>, QString>> fields;
    struct Choice {
        QPointer<QComboBox> box;
        QString chosen;
        QString typed;
    };
    QList<Choice> lists;
};

InputState TakeInputs(QWidget* panel)
{
    InputState state;
    for (QLineEdit* edit : panel->findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(edit->parentWidget()))
            state.fields.append({edit, edit->text()});
    for (QComboBox* box : panel->findChildren<QComboBox*>())
        state.lists.append({box, box->currentText(), box->isEditable() ? box->lineEdit()->text() : QString()});
    return state;
}

void PutInputsBack(const InputState& state)
{
    for (const auto& [edit, text] : state.fields)
        if (edit && edit->text() != text)
            edit->setText(text);
    for (const InputState::Choice& choice : state.lists) {
        QComboBox* box = choice.box;
        if (!box)
            continue;
        const int index = box->findText(choice.chosen, Qt::MatchExactly);
        if (index >= 0 && box->currentIndex() != index)
            box->setCurrentIndex(index);
        if (box->isEditable() && box->lineEdit()->text() != choice.typed)
            box->setEditText(choice.typed);
    }
}
} // namespace

void ToolForm::runModal(QDialog& child)
{
    // Closing a child screen never changes what the user entered on a
    // calculator: whatever the activation afterwards refills, each field and
    // list is put back as it was (a list's item while the list still offers
    // it). A document generator starts its next document from its defaults
    // (today's date, the firm's lawyer), as it always has.
    const InputState entered = TakeInputs(m_panel);
    child.exec();
    // The screen is the active window again, as the window system makes it
    // when a modal child closes; then its activation runs.
    activateWindow();
    activate();
    if (m_entry->calculator)
        PutInputsBack(entered);
}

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
        button->setParent(nullptr);
        button->setParent(m_panel);
        button->setGeometry(place);
        button->show();
    }
}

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
    if (m_shownOnce || event->spontaneous())
        return;
    m_shownOnce = true;
    fitWindow();
    orderTabs();
    if (m_watch) {
        addUnitLabels();
        placeNotes();
        m_watch->watchFields();
    }
    activate();
    m_inputsAsOpened = typedInputs();
}

// Every text field's and text block's text, in one string to compare.
QString ToolForm::typedInputs() const
{
    QStringList texts;
    for (const QLineEdit* edit : m_panel->findChildren<QLineEdit*>())
        texts << edit->objectName() + u'=' + edit->text();
    for (const QTextEdit* edit : m_panel->findChildren<QTextEdit*>())
        texts << edit->objectName() + u'=' + edit->toPlainText();
    return texts.join(QChar(0));
}

bool ToolForm::mayClose()
{
    // A calculator's inputs are quickly typed again; a letter's are work.
    if (m_entry->calculator || !m_shownOnce || typedInputs() == m_inputsAsOpened)
        return true;
    return AskMessage(QStringLiteral("放弃已填写的内容？"), QString(), {QStringLiteral("放弃"), QStringLiteral("取消")},
                      1) == 0;
}

QString ToolForm::resultUnit(const QString&) const
{
    return QStringLiteral("元");
}

// A unit label right of each result field (the right half of the panel),
// where the panel leaves room for it before its edge.
void ToolForm::addUnitLabels()
{
    const int half = Twips(4560);
    const int panelRight = Twips(m_panelWidth - 30);
    const int gap = Twips(30);
    for (QLineEdit* result : m_panel->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
        const QString name = result->objectName();
        if (name.isEmpty() || result->x() < half)
            continue;
        const QString unit = resultUnit(name);
        const int left = result->geometry().right() + 1 + gap;
        const int width = std::min(Twips(240), panelRight - left);
        if (unit.isEmpty() || width < result->fontMetrics().horizontalAdvance(unit))
            continue;
        auto* label = new QLabel(unit, m_panel);
        label->setObjectName(name + QStringLiteral("单位"));
        label->setGeometry(left, result->y(), width, result->height());
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->show();
    }
}

// The two notes of a calculator go under the results: below the lowest
// control of the result half when there is room there for two lines, else
// between the button row and the footer.
void ToolForm::placeNotes()
{
    const QWidget* firstButton = m_buttonRow.value(0);
    const int buttonsTop = firstButton ? firstButton->y() : m_panel->height();
    const int half = Twips(4560);
    int resultsBottom = Twips(852);
    for (QWidget* child : m_panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (m_buttonRow.contains(child) || child == m_watch->partialLine() || child == m_watch->staleLine() ||
            child == m_watch->missingLine() || child->objectName() == QLatin1String("FooterLine") ||
            child->objectName() == QLatin1String("主页") || child->geometry().bottom() >= buttonsTop ||
            child->x() < half)
            continue;
        resultsBottom = std::max(resultsBottom, child->geometry().bottom() + 1);
    }
    const int lineHeight = Twips(252);
    const int gap = Twips(60);
    QRect area;
    if (buttonsTop - resultsBottom >= 2 * lineHeight + 3 * gap) {
        const int left = Twips(4680);
        area = QRect(left, resultsBottom + gap, Twips(m_panelWidth - 240) - left, buttonsTop - resultsBottom - 2 * gap);
    } else {
        const int top = buttonsTop + (firstButton ? firstButton->height() : 0) + gap / 2;
        const QWidget* footer = control(QStringLiteral("FooterLine"));
        const int bottom = footer ? footer->y() : top + 2 * lineHeight;
        area = QRect(Twips(240), top, Twips(8532), std::max(bottom - top, 2 * lineHeight));
    }
    // The warnings first (stale, then figures missing), then the fields read
    // in part, which may wrap.
    const int warningHeight = std::min(area.height() / 3, lineHeight);
    m_watch->staleLine()->setGeometry(area.x(), area.y(), area.width(), warningHeight);
    m_watch->missingLine()->setGeometry(area.x(), area.y() + warningHeight, area.width(), warningHeight);
    m_watch->partialLine()->setGeometry(area.x(), area.y() + 2 * warningHeight, area.width(),
                                        area.height() - 2 * warningHeight);
}

void ToolForm::closeEvent(QCloseEvent* event)
{
    // The window's close box asks as "返回" does; the program's own closing
    // does not.
    if (event->spontaneous() && !mayClose()) {
        event->ignore();
        return;
    }
    event->accept();
    emit closed();
    ScreenClosed(this);
}
