#pragma once
#include <QDialog>
#include <QList>
#include <QString>
#include <QTextDocumentFragment>

class QFrame;
class QLabel;
class QPushButton;
class QTextDocument;
class QTextEdit;
class ToolForm;
struct ResultScreenLayout;

// One step of a result screen's fill list, in order.
struct FillStep {
    enum Kind { Field, LawyerNoteRule } kind;
    QString placeholder;  // "{甲方}"
    QString field;        // input-screen control whose current text fills it ("甲方"); lists: selected item's text
    bool inWords = false; // a 大写 row: a plain amount is written in financial capitals
};
inline FillStep FillField(const QString& placeholder, const QString& field)
{
    return {FillStep::Field, placeholder, field};
}
// A row that asks for 大写: "50000" fills it as "伍万元整", an amount already
// in words ("人民币贰万元整") as typed.
inline FillStep FillAmountInWords(const QString& placeholder, const QString& field)
{
    return {FillStep::Field, placeholder, field, true};
}
// The contracts' rule: if 乙方指派的律师1..3 are all empty, every "（律师姓名手写无效）"
// is removed, else every "（必填）".
inline FillStep LawyerNoteRule()
{
    return {FillStep::LawyerNoteRule, {}, {}};
}

// A generated document's screen: the filled template in the editable view
// `模板`, with "打印", "另存为" and "返回". Caption, border, sizes, the template,
// the hint panel `提示框` and the objectName come from the generator's layout.
// On its first showing it loads the template, fills it from `input`'s fields
// following `fillList` (and every "{X大写}" with the field of "{X}" in
// financial capitals), pastes the block (if set) over its placeholder, and
// hides the hint panel. The user may edit the document before printing or
// saving it; every opening starts again from the unfilled template.
class DocumentResultForm : public QDialog {
    Q_OBJECT
public:
    DocumentResultForm(const ResultScreenLayout& layout, const ToolForm& input, QList<FillStep> fillList,
                       QWidget* parent = nullptr);
    ~DocumentResultForm() override;

    void setPastedBlock(const QString& placeholder, const QTextDocumentFragment& block);
    QTextEdit* view() const { return m_view; }

    // "打印": the document, paginated on A4, to the default printer.
    void printDocument();
    // "另存为": asks for a file name and saves in the format its extension names.
    void saveDocument();
    // The name the save dialog offers: document, first party, today.
    QString suggestedFileName() const;

    // "返回", Esc and the close box: a document changed since it was made or
    // last saved asks "保存 / 放弃 / 取消" first.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildScreen();
    void fill();
    QString fieldText(const QString& name) const;

    const ResultScreenLayout* m_layout;
    const ToolForm& m_input;
    QList<FillStep> m_fillList;
    QString m_pastePlaceholder;
    QTextDocumentFragment m_pastedBlock;
    bool m_hasPastedBlock = false;
    bool m_filled = false;
    QTextEdit* m_view = nullptr;
    QFrame* m_hintPanel = nullptr;
};
