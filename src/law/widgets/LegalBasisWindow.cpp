/*
 * Shows the legal-basis page in a non-modal dialog with a search field. Every change to the
 * field's text calls showMatches, which rebuilds the whole page through ComposeLegalBasisPage from
 * the copied references and updates the count label. ShowForScreen finds an open window for the
 * same screen class among the parent's direct children, using a dynamic property. If there is
 * none, it creates a window that deletes itself on close. Copying from the text view yields plain
 * text only.
 */
#include "law/widgets/LegalBasisWindow.h"

#include "law/ScreenArticles.h"
#include "law/widgets/LegalBasisHtml.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

namespace {
// Names the dynamic property that tags a window with the screen class it was opened for;
// ShowForScreen both sets it and compares it.
const char* const kScreenProperty = "screenClass";

// Copies the words only: a lawyer pastes them into a brief, where the
// window's search highlighting and fonts have no place.
class PlainCopyBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

protected:
    // Only plain text goes into the mime data. The selection's Unicode line and paragraph
    // separators become "\n", so pasted text breaks lines with ordinary newlines.
    QMimeData* createMimeDataFromSelection() const override
    {
        auto* data = new QMimeData;
        QString text = textCursor().selection().toPlainText();
        text.replace(QChar::LineSeparator, u'\n').replace(QChar::ParagraphSeparator, u'\n');
        data->setText(text);
        return data;
    }
};
} // namespace

// The references are copied into m_refs, so the caller's span need only live through construction;
// showMatches reads the copy on every search.
LegalBasisWindow::LegalBasisWindow(std::span<const law::ArticleRef> refs, const QString& subject, QWidget* parent)
    : QDialog(parent), m_refs(refs.begin(), refs.end())
{
    setObjectName(QStringLiteral("LegalBasisWindow"));
    setWindowTitle(subject.isEmpty() ? QStringLiteral("法条依据") : QStringLiteral("法条依据 — ") + subject);
    resize(760, 620);

    auto* searchLabel = new QLabel(QStringLiteral("查找："), this);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("搜索"));
    m_search->setPlaceholderText(QStringLiteral("输入字词，只显示含有该字词的条文"));
    m_search->setClearButtonEnabled(true);
    searchLabel->setBuddy(m_search);

    m_text = new PlainCopyBrowser(this);
    m_text->setObjectName(QStringLiteral("法条正文"));
    // The texts are to be read and copied; no link in them leads anywhere.
    m_text->setOpenLinks(false);
    m_text->setOpenExternalLinks(false);
    // Text can be selected by mouse and keyboard but not edited, and clicking a link opens
    // nothing.
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("条文数"));
    auto* close = new QPushButton(QStringLiteral("关闭"), this);
    close->setObjectName(QStringLiteral("关闭按钮"));
    // Enter in the search field must not close the window.
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(m_search, 1);
    auto* bottomRow = new QHBoxLayout;
    bottomRow->addWidget(m_count, 1);
    bottomRow->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(m_text, 1);
    layout->addLayout(bottomRow);

    connect(m_search, &QLineEdit::textChanged, this, &LegalBasisWindow::showMatches);
    // The standard Find key sequence moves focus back to the field and selects its text, so typing
    // replaces the old search.
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, [this] {
        m_search->setFocus();
        m_search->selectAll();
    });
    // Fills the page once up front, because textChanged does not fire for the initial empty text.
    showMatches();
    m_search->setFocus();
}

LegalBasisWindow* LegalBasisWindow::ShowForScreen(const QString& screenClass, const QString& subject, QWidget* parent)
{
    // A second click brings the open window forward rather than adding another.
    if (parent)
        for (auto* open : parent->findChildren<LegalBasisWindow*>(Qt::FindDirectChildrenOnly))
            if (open->property(kScreenProperty).toString() == screenClass) {
                open->show();
                open->raise();
                open->activateWindow();
                return open;
            }
    auto* window = new LegalBasisWindow(law::ArticlesForScreen(screenClass), subject, parent);
    window->setProperty(kScreenProperty, screenClass);
    // Once closed, the window is deleted and no longer found as a child, so the next call for that
    // screen builds a fresh one.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

void LegalBasisWindow::showMatches()
{
    const law::LegalBasisPage page = law::ComposeLegalBasisPage(m_refs, m_search->text());
    m_text->setHtml(page.html);
    // With an empty or whitespace-only search the label shows only the total, consistent with
    // ComposeLegalBasisPage trimming the search; otherwise it shows shown of total.
    if (m_search->text().trimmed().isEmpty())
        m_count->setText(QStringLiteral("共%1条").arg(page.total));
    else
        m_count->setText(QStringLiteral("找到%1条（共%2条）").arg(page.shown).arg(page.total));
}
