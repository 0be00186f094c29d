#pragma once
#include <QString>
#include <QTextDocumentFragment>
#include <memory>
#include <stdexcept>

class QTextCursor;
class QTextDocument;

// A template that is missing, unreadable or malformed. The message is Chinese
// and names the template, so it can be shown to the user as it is.
class TemplateError : public std::runtime_error {
public:
    explicit TemplateError(const QString& message);
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// Loads a template by its source-document name, e.g. "律师函违约类" or
// "委托律师合同民事类二条后": "<name>.docx" from the first folder "模板通用" that
// holds it (DataFolders: beside the executable, the user's data folder, the
// installed share folder), so a firm can edit its templates in Word, else the
// copy built into the program. Throws TemplateError.
std::unique_ptr<QTextDocument> LoadTemplate(const QString& name);

// The folder beside the executable. Tests point LoadTemplate at one folder of
// their own (then only it and the built-in copies count); an empty path
// restores the usual search.
QString TemplateFolder();
void SetTemplateFolder(const QString& folder);

// Replaces every occurrence of `placeholder` in the document by `replacement`,
// keeping the character format found at the start of each occurrence. The
// text is inserted literally and in full. Occurrences inside the inserted text
// are not searched again, so a text that contains its own placeholder is safe.
void FillPlaceholder(QTextDocument& document, const QString& placeholder, const QString& replacement);

// Finds the next occurrence of `placeholder` from `cursor` and replaces it by
// the rich block; when there is none, inserts the block at the cursor
// (replacing the cursor's selection, if any). The cursor ends after the block.
void PasteAtPlaceholder(QTextCursor& cursor, const QString& placeholder, const QTextDocumentFragment& block);

// The whole document as a rich fragment, and the whole document deleted.
QTextDocumentFragment CopyWholeDocument(const QTextDocument& document);
void ClearWholeDocument(QTextDocument& document);
