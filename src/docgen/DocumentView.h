#pragma once
#include <QTextEdit>

// The result screen's editable document. Rich text is pasted as the text
// view takes it; a picture copied on its own (a screenshot of a chat record,
// a scanned signature) is pasted as a picture too, with its own PNG or JPEG
// bytes kept for saving, and shown no wider than the page's text.
class DocumentView : public QTextEdit {
    Q_OBJECT
public:
    explicit DocumentView(QWidget* parent = nullptr) : QTextEdit(parent) {}

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};
