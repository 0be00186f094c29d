#include "docgen/DocumentResultForm.h"

#include "frame/AppStyle.h"
#include "frame/FrameParts.h"
#include "frame/ToolForm.h"
#include "frame/Twips.h"
#include "common/AmountInWords.h"
#include "common/Clock.h"
#include "common/ShowMessage.h"
#include "docgen/DocumentView.h"
#include "documents/FileDialog.h"
#include "docgen/ResultScreenLayout.h"
#include "documents/TemplateDocument.h"
#include "documents/output/DocumentOutput.h"
#include "documents/output/DocumentPrinting.h"
#include "firm/FirmProfile.h"

#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {
constexpr int kButtonWidth = 1455;
constexpr int kButtonHeight = 375;
constexpr int kButtonPitch = 1560;
constexpr int kFooterHeight = 612;

// How a saved document is named: the document, its first party (with a
// word before it) and the day, "律师函（违约）-致张三-2026-12-13.docx".
struct SaveName {
    const char* resultForm;
    const char* document;
    const char* partyField;
    const char* partyPrefix;
};
constexpr SaveName kSaveNames[] = {
    {"BreachLetterResultForm", "律师函（违约）", "致函方", "致"},
    {"InfringementLetterResultForm", "律师函（侵权）", "致函方", "致"},
    {"BailApplicationResultForm", "取保候审申请书", "犯罪嫌疑人姓名", ""},
    {"CivilEngagementResultForm", "委托律师合同（民事）", "甲方", ""},
    {"CriminalEngagementResultForm", "委托律师合同（刑事）", "甲方", ""},
};

Qt::WindowFlags resultWindowFlags(const ResultScreenLayout& layout)
{
    const Qt::WindowFlags kind = !layout.dialogBorder ? Qt::Window : Qt::Dialog;
    return kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
           Qt::MSWindowsFixedSizeDialogHint;
}
} // namespace

DocumentResultForm::DocumentResultForm(const ResultScreenLayout& layout, const ToolForm& input,
                                       QList<FillStep> fillList, QWidget* parent)
    : QDialog(parent, resultWindowFlags(layout)), m_layout(&layout), m_input(input), m_fillList(std::move(fillList))
{
    ApplyAppStyle();
    setObjectName(QString::fromUtf8(layout.className));
    setModal(true);
    buildScreen();
}

DocumentResultForm::~DocumentResultForm() = default;

void DocumentResultForm::buildScreen()
{
    const ResultScreenLayout& layout = *m_layout;
    setWindowTitle(QString::fromUtf8(layout.caption));
    setFixedSize(Twips(layout.clientWidth), Twips(layout.clientHeight));

    // The document view fills the window below the buttons and the footer; a
    // view taller than the window is cut at the window's bottom so that its
    // scroll bar stays reachable.
    const int viewHeight = std::min(layout.viewHeight, layout.clientHeight - layout.viewTop - 120);
    m_view = new DocumentView(this);
    m_view->setObjectName(QStringLiteral("模板"));
    m_view->setGeometry(TwipsRect(layout.viewLeft, layout.viewTop, layout.viewWidth, viewHeight));
    m_view->setAcceptRichText(true);
    // Lines break at the view's edge, so the whole width of every line is in
    // sight; the printed page breaks them at its own margins.
    m_view->setLineWrapMode(QTextEdit::WidgetWidth);

    const int rowWidth = 2 * kButtonPitch + kButtonWidth;
    const int rowLeft = layout.viewLeft + (layout.viewWidth - rowWidth) / 2;
    const std::pair<const char*, const char*> buttons[] = {
        {"打印按钮", "打印"}, {"另存为按钮", "另存为"}, {"返回按钮", "返回"}};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(QString::fromUtf8(buttons[i].second), this);
        button->setObjectName(QString::fromUtf8(buttons[i].first));
        button->setGeometry(TwipsRect(rowLeft + i * kButtonPitch, layout.buttonsTop, kButtonWidth, kButtonHeight));
        button->setAutoDefault(false);
    }
    connect(findChild<QPushButton*>(QStringLiteral("打印按钮")), &QPushButton::clicked, this,
            &DocumentResultForm::printDocument);
    connect(findChild<QPushButton*>(QStringLiteral("另存为按钮")), &QPushButton::clicked, this,
            &DocumentResultForm::saveDocument);
    connect(findChild<QPushButton*>(QStringLiteral("返回按钮")), &QPushButton::clicked, this, &QDialog::reject);
    // Ctrl+P prints and Ctrl+S saves, as the buttons do; Esc is the dialog's
    // own "返回", and Enter in the document view stays a line break. The keys
    // belong to the whole program while this modal screen is up, so they work
    // even before the window system has made it the active window.
    connect(new QShortcut(QKeySequence::Print, this, nullptr, nullptr, Qt::ApplicationShortcut), &QShortcut::activated,
            findChild<QPushButton*>(QStringLiteral("打印按钮")), &QPushButton::click);
    connect(new QShortcut(QKeySequence::Save, this, nullptr, nullptr, Qt::ApplicationShortcut), &QShortcut::activated,
            findChild<QPushButton*>(QStringLiteral("另存为按钮")), &QPushButton::click);

    // The footer between the buttons and the view.
    const int buttonsBottom = layout.buttonsTop + kButtonHeight;
    const int topOfView = std::min(layout.viewTop, layout.hintTop);
    const int footerTop = buttonsBottom + std::max(0, (topOfView - buttonsBottom - kFooterHeight) / 2);
    QLabel* footer = MakeFooterLine(this);
    footer->setGeometry(TwipsRect(layout.viewLeft, footerTop, 6972, kFooterHeight));
    QLabel* link = MakeLinkLabel(this);
    link->setGeometry(TwipsRect(layout.viewLeft + 1440, footerTop + 240, 1812, 252));
    FitLinkOverFooter(link, footer);

    m_hintPanel = new QFrame(this);
    m_hintPanel->setObjectName(QStringLiteral("提示框"));
    m_hintPanel->setGeometry(TwipsRect(layout.hintLeft, layout.hintTop, layout.hintWidth, layout.hintHeight));
    m_hintPanel->setAutoFillBackground(true);
    auto* hint = new QLabel(QString::fromUtf8(layout.hintText), m_hintPanel);
    hint->setObjectName(QString::fromUtf8(layout.hintLabelName));
    hint->setFont(SongFont(layout.hintPoints));
    hint->setWordWrap(true);
    hint->setAlignment(layout.hintCentred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    hint->setGeometry(TwipsRect(layout.labelLeft, layout.labelTop, layout.labelWidth, layout.labelHeight));
    if (layout.hintHighlight) {
        QPalette palette = hint->palette();
        palette.setColor(QPalette::WindowText, palette.color(QPalette::Highlight));
        hint->setPalette(palette);
    }
    m_hintPanel->raise();

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void DocumentResultForm::setPastedBlock(const QString& placeholder, const QTextDocumentFragment& block)
{
    m_pastePlaceholder = placeholder;
    m_pastedBlock = block;
    m_hasPastedBlock = true;
}

void DocumentResultForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_filled || event->spontaneous())
        return;
    m_filled = true;
    fill();
}

QString DocumentResultForm::fieldText(const QString& name) const
{
    return m_input.text(name);
}

void DocumentResultForm::fill()
{
    try {
        std::unique_ptr<QTextDocument> document = LoadTemplate(QString::fromUtf8(m_layout->templateName));
        document->setUndoRedoEnabled(false);
        for (const FillStep& step : m_fillList) {
            if (step.kind == FillStep::Field) {
                const QString text = fieldText(step.field);
                FillPlaceholder(*document, step.placeholder, step.inWords ? CapitalsOrAsTyped(text) : text);
                // Any amount field may also be asked for in capitals: "{欠款金额大写}".
                QString inWords = step.placeholder;
                inWords.insert(inWords.size() - 1, QStringLiteral("大写"));
                FillPlaceholder(*document, inWords, CapitalsOrAsTyped(text));
                continue;
            }
            // With no lawyer named, the note that handwritten names are
            // invalid makes no sense; with one named, the licence number is
            // no longer a blank to be filled in by hand.
            const bool noLawyer = fieldText(QStringLiteral("乙方指派的律师1")).isEmpty() &&
                                  fieldText(QStringLiteral("乙方指派的律师2")).isEmpty() &&
                                  fieldText(QStringLiteral("乙方指派的律师3")).isEmpty();
            FillPlaceholder(*document, noLawyer ? QStringLiteral("（律师姓名手写无效）") : QStringLiteral("（必填）"),
                            QString());
        }
        if (m_hasPastedBlock) {
            QTextCursor cursor(document.get());
            PasteAtPlaceholder(cursor, m_pastePlaceholder, m_pastedBlock);
        }
        // Last, the firm's particulars from its profile, read now so that an
        // edit of the profile counts; they may stand in the pasted clauses too.
        for (const auto& [placeholder, text] : FirmPlaceholders(LoadFirmProfile()))
            FillPlaceholder(*document, placeholder, text);
        document->setUndoRedoEnabled(true);
        document->setModified(false);
        QTextDocument* filled = document.release();
        filled->setParent(m_view); // the view shows it and owns it
        m_view->setDocument(filled);
        m_view->moveCursor(QTextCursor::Start);
        m_hintPanel->hide();
    } catch (const TemplateError& error) {
        ShowMessage(error.message(), QMessageBox::Warning);
        // Nothing to show: back to the input screen, whose fields are untouched.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    } catch (const std::exception&) {
        ShowMessage(QStringLiteral("生成文书时内存不足，未能完成。您输入的内容仍保留在输入界面上。"),
                    QMessageBox::Warning);
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    }
}

void DocumentResultForm::printDocument()
{
    PrintDocument(*m_view->document());
}

QString DocumentResultForm::suggestedFileName() const
{
    QStringList parts;
    const QString form = QString::fromUtf8(m_layout->className);
    for (const SaveName& name : kSaveNames) {
        if (form != QLatin1String(name.resultForm))
            continue;
        parts << QString::fromUtf8(name.document);
        const QString party = m_input.text(QString::fromUtf8(name.partyField)).simplified();
        if (!party.isEmpty())
            parts << QString::fromUtf8(name.partyPrefix) + party;
    }
    if (parts.isEmpty())
        parts << QString::fromUtf8(m_layout->templateName);
    parts << Clock::today().toString(QStringLiteral("yyyy-MM-dd"));
    return SafeFileName(parts.join(QLatin1Char('-'))) + QStringLiteral(".docx");
}

void DocumentResultForm::saveDocument()
{
    const QString path = ShowFileDialog(QStringLiteral("save"), QStringLiteral("保存文件"), suggestedFileName());
    if (path.isEmpty())
        return;
    // What the chosen format cannot hold is named before anything is
    // written, so that nothing the lawyer sees is dropped without a word.
    const SaveFormat format = FormatForFileName(path);
    const QStringList unsavable = UnsavableContent(*m_view->document(), format);
    if (!unsavable.isEmpty() && AskMessage(UnsavableContentMessage(unsavable, format),
                                           QStringLiteral("其余内容照常保存。要保留这些内容，可改存为.pdf格式。"),
                                           {QStringLiteral("仍然保存"), QStringLiteral("不保存")}, 0) != 0)
        return;
    const QString failure = SaveDocument(*m_view->document(), path);
    if (failure.isEmpty()) {
        m_view->document()->setModified(false);
        return;
    }
    QString message = QStringLiteral("文件未能保存：%1。").arg(failure);
    if (QFileInfo(path).isFile())
        message += QStringLiteral("原有的同名文件没有改动。");
    message += QStringLiteral("\n文书仍在本界面中，可换一个位置或文件名再保存。");
    ShowMessage(message, QMessageBox::Warning);
}

void DocumentResultForm::reject()
{
    if (m_view->document()->isModified()) {
        const int answer = AskMessage(QStringLiteral("文书已修改，尚未保存。保存修改吗？"), QString(),
                                      {QStringLiteral("保存"), QStringLiteral("放弃"), QStringLiteral("取消")}, 2);
        if (answer == 2)
            return;
        if (answer == 0) {
            saveDocument();
            if (m_view->document()->isModified())
                return; // not saved: the document stays on the screen
        }
    }
    QDialog::reject();
}
