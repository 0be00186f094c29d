/*
 * Helpers shared by the generator input screens. They place the button row over its footer frame,
 * align or wrap labels, load clause blocks (rich-text edits) from a template, fill them with the
 * firm's particulars, wire buttons that clear a block, and check that required fields are filled.
 * showResult ties these together: it asks about empty required fields, builds a DocumentResultForm
 * from the screen's result layout with this form as its input, and gives it a copy of the named
 * clause block to paste over its placeholder. It then runs that form modally; the form lives on
 * the stack only until it closes.
 */
#include "docgen/GeneratorForm.h"

#include "common/ShowMessage.h"
#include "docgen/WrappedTextButton.h"
#include "documents/TemplateDocument.h"
#include "documents/docx/reader/DocxPicture.h"
#include "firm/FirmProfile.h"
#include "frame/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace {
// Gap between the button row and the footer line, 1/1440 inch.
constexpr int kFooterGap = 240;

// Replaces the block's content by the clause document; throws TemplateError
// before touching the block when the document cannot be read.
void LoadClauses(QTextEdit& block, const QString& templateName)
{
    // The template is read before the block is cleared, so a TemplateError leaves the block's
    // current content in place.
    const std::unique_ptr<QTextDocument> clauses = LoadTemplate(templateName);
    QTextDocument* target = block.document();
    target->clear();
    target->setDefaultFont(clauses->defaultFont());
    QTextCursor(target).insertFragment(CopyWholeDocument(*clauses));
    docx::RegisterPictureResources(*target); // a firm's clauses may hold pictures
    // The block starts unchanged and with no undo history, so Undo cannot step back to an empty
    // block.
    target->clearUndoRedoStacks();
    target->setModified(false);
    block.moveCursor(QTextCursor::Start);
}
} // namespace

void GeneratorForm::placeButtons(int generateLeft, int backLeft, int top, int width, int height)
{
    // The frame runs from the top of the buttons to kFooterGap below their bottom. For example,
    // top 5000 and height 375 give a frame from 5000 to 5615.
    placeFrame(top, top + height + kFooterGap);
    place(QStringLiteral("生成按钮"), generateLeft, top, width, height);
    place(QStringLiteral("返回按钮"), backLeft, top, width, height);
}

void GeneratorForm::alignRight(std::initializer_list<const char*> labels)
{
    for (const char* name : labels)
        if (auto* label = control<QLabel>(QString::fromUtf8(name)))
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void GeneratorForm::wrap(std::initializer_list<const char*> labels)
{
    for (const char* name : labels)
        if (auto* label = control<QLabel>(QString::fromUtf8(name))) {
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
}

QTextEdit* GeneratorForm::block(const QString& name) const
{
    return control<QTextEdit>(name);
}

void GeneratorForm::addClearButton(const char* name, const char* caption, const QString& blockName, int left, int top,
                                   int width, int height)
{
    auto* button = new WrappedTextButton(QString::fromUtf8(caption), panel());
    button->setObjectName(QString::fromUtf8(name));
    button->setGeometry(TwipsRect(left, top, width, height));
    // The block is looked up by name when the button is clicked, not when the button is made.
    connect(button, &QPushButton::clicked, this,
            [this, blockName] { guarded([this, blockName] { ClearWholeDocument(*block(blockName)->document()); }); });
}

void GeneratorForm::loadClauses(const QString& blockName, const QString& templateName)
{
    QTextEdit* target = block(blockName);
    try {
        LoadClauses(*target, templateName);
        // The firm's particulars are filled after loading, so placeholders in the clauses show the
        // profile as it is now.
        fillFirmParticulars(blockName);
    } catch (const TemplateError& error) {
        // On a failed load the block is left empty, and the message tells the user to type the
        // clauses in.
        target->clear();
        ShowMessage(error.message() + QStringLiteral("\n第二条以后的条款暂为空白，可直接输入。"), QMessageBox::Warning);
    }
}

void GeneratorForm::fillFirmParticulars(const QString& blockName)
{
    QTextEdit* target = block(blockName);
    if (!target)
        return;
    QTextDocument* document = target->document();
    // Filling is not an undoable step. The earlier undo setting comes back afterwards, and the
    // block counts as unmodified.
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    for (const auto& [placeholder, text] : FirmPlaceholders(LoadFirmProfile()))
        FillPlaceholder(*document, placeholder, text);
    document->setUndoRedoEnabled(undo);
    document->setModified(false);
}

bool GeneratorForm::confirmMissingFields()
{
    QStringList missing;
    // Each entry pairs a control's name with the name shown to the user. A control that is absent,
    // or is not a text edit, line edit or combo box, reads as empty and is listed as missing.
    for (const auto& [name, shown] : requiredFields()) {
        QWidget* control = this->control(name);
        QString text;
        if (auto* edit = qobject_cast<QTextEdit*>(control))
            text = edit->toPlainText();
        else if (auto* line = qobject_cast<QLineEdit*>(control))
            text = line->text();
        else if (auto* box = qobject_cast<QComboBox*>(control))
            text = box->currentText();
        if (text.trimmed().isEmpty())
            missing << shown;
    }
    if (missing.isEmpty())
        return true;
    const int answer = AskMessage(
        QStringLiteral("以下栏目尚未填写：%1。仍要生成吗？").arg(missing.join(QStringLiteral("、"))),
        QStringLiteral("未填写的栏目在文书中将是空白。"), {QStringLiteral("返回填写"), QStringLiteral("仍要生成")}, 0);
    // Only an explicit "仍要生成" goes on. The default, "返回填写", and any other answer return to the
    // input screen.
    return answer == 1;
}

// Never overwrites what the user typed, and an empty text changes nothing.
void SetIfEmpty(ToolForm& form, const QString& name, const QString& text)
{
    if (form.text(name).isEmpty() && !text.isEmpty())
        form.setText(name, text);
}

// Builds required fields whose shown name is the control's own name.
QList<GeneratorForm::RequiredField> SameNames(std::initializer_list<const char*> names)
{
    QList<GeneratorForm::RequiredField> fields;
    for (const char* name : names)
        fields.append({QString::fromUtf8(name), QString::fromUtf8(name)});
    return fields;
}

void GeneratorForm::showResult(const QList<FillStep>& fills, const QString& placeholder, const QString& blockName)
{
    // The check runs only in debug builds; in a release build a missing layout is dereferenced.
    Q_ASSERT_X(screenInfo().resultLayout, "GeneratorForm", "generator registered without its result layout");
    if (!confirmMissingFields())
        return;
    DocumentResultForm result(*screenInfo().resultLayout, *this, fills, this);
    // With no block of that name, the result screen has nothing to paste, and its placeholder is
    // left as it is.
    if (const QTextEdit* source = block(blockName))
        result.setPastedBlock(placeholder, CopyWholeDocument(*source->document()));
    runModal(result);
}

// A cleared document already holds one paragraph, so count − 1 more are added. For example, 3
// gives three empty paragraphs, and any count of 1 or less leaves one.
void SetEmptyParagraphs(QTextEdit& block, int count)
{
    block.clear();
    QTextCursor cursor(block.document());
    for (int i = 1; i < count; ++i)
        cursor.insertBlock();
    block.moveCursor(QTextCursor::Start);
}
