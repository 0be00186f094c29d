#pragma once
#include <QTextEdit>

class QImage;

// The result screen's editable document. Rich text is pasted as the text
// view takes it; a picture copied on its own (a screenshot of a chat record,
// a scanned signature) or picture files copied in a file manager are pasted
// as pictures, with their own PNG or JPEG bytes kept for saving, and shown
// no wider than the page's text. Lists are
// made from the context menu ("编号", "项目符号", "取消编号"); Tab at the start of
// a list item moves it a level down, Shift+Tab a level up, as in Word.
class DocumentView : public QTextEdit {
    Q_OBJECT
public:
    explicit DocumentView(QWidget* parent = nullptr) : QTextEdit(parent) {}

    enum class ListKind { Numbered, Bulleted, None };
    // Makes the paragraphs of the selection (or the cursor's) a list of that
    // kind, or takes them out of their list.
    void setListKind(ListKind kind);
    // Moves the cursor's list item `steps` levels down (up when negative),
    // within the nine levels a Word list has. False when it is no list item.
    bool changeListLevel(int steps);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    bool event(QEvent* event) override;

private:
    // The picture at the cursor, its bytes kept (PNG where they are not
    // PNG or JPEG), no wider than the page's text.
    void insertPicture(const QImage& image, QByteArray bytes);
    void contextMenuEvent(QContextMenuEvent* event) override;
};
