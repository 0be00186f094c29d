#pragma once
#include "docgen/DocumentResultForm.h"
#include "frame/ToolForm.h"

#include <initializer_list>
#include <utility>

class QTextEdit;

// What the letter and contract input screens share: the 生成/返回 buttons and
// the footer where each screen has them, labels set flush against their
// fields, the rich-text block the user edits in place, and the road to the
// result screen with that block carried along.
class GeneratorForm : public ToolForm {
    Q_OBJECT
public:
    // A field that fills the document's body and must not be left empty:
    // control name and the name the question gives it (usually the same).
    using RequiredField = std::pair<QString, QString>;

protected:
    using ToolForm::ToolForm;

    // "生成" at generateLeft and "返回" at backLeft, both at `top` and of the
    // given size; the footer line with its link just below them.
    void placeButtons(int generateLeft, int backLeft, int top, int width, int height);
    // Right-aligns the named labels, so that their text ends at their fields.
    void alignRight(std::initializer_list<const char*> labels);
    // Lets the named labels wrap onto further lines, top-aligned.
    void wrap(std::initializer_list<const char*> labels);
    QTextEdit* block(const QString& name) const;
    // A button that empties the block `blockName`; its caption wraps when the
    // button is narrower than the text.
    void addClearButton(const char* name, const char* caption, const QString& blockName, int left, int top, int width,
                        int height);
    // Puts the firm's clause document `templateName` into the block. When it
    // cannot be read, says why and leaves the block empty: the contract can
    // still be made, with clauses typed in by hand.
    void loadClauses(const QString& blockName, const QString& templateName);

    // Shows the result screen of this generator's registry entry modally; it fills its template from this screen's
    // fields following `fills` and puts the whole of the block `blockName`,
    // formatting included, over `placeholder`. The block is handed over
    // directly, so whatever the user had copied stays on the clipboard.
    // This screen's defaults are applied again when the result screen closes.
    // Before anything is made, the fields of requiredFields() still empty
    // are named in a question whose default, "返回填写", makes nothing.
    void showResult(const QList<FillStep>& fills, const QString& placeholder = {}, const QString& blockName = {});

    // The fields that fill the document's body and must not be left empty.
    virtual QList<RequiredField> requiredFields() const = 0;
    // Names the required fields still empty and asks whether to generate
    // anyway; true to go on.
    bool confirmMissingFields();

    // The firm's particulars over their placeholders in the block (the bank
    // account in the standard clauses), so that the lawyer sees them.
    void fillFirmParticulars(const QString& blockName);
};

// Sets the field `name` to `text` when it is empty (a default that does not
// overwrite what the lawyer typed).
void SetIfEmpty(ToolForm& form, const QString& name, const QString& text);

// Required fields named by their control names, shown as they are.
QList<GeneratorForm::RequiredField> SameNames(std::initializer_list<const char*> names);

// Empties the block and leaves `count` empty paragraphs in it.
void SetEmptyParagraphs(QTextEdit& block, int count);
