#pragma once
#include <QByteArray>
#include <QString>
#include <memory>
#include <stdexcept>

class QTextDocument;

// A Word file that cannot be read; the reason is Chinese and names no file,
// the caller adds which document it was.
class DocxError : public std::runtime_error {
public:
    explicit DocxError(const QString& reason) : std::runtime_error(reason.toStdString()), m_reason(reason) {}
    const QString& reason() const { return m_reason; }

private:
    QString m_reason;
};

// Reads an Office Open XML word-processing file (.docx) written by Word, WPS,
// LibreOffice or python-docx into a rich-text document: paragraphs with their
// alignment, indentation, spacing and page breaks; runs with bold, italic,
// underline, size, colour and fonts; tables with borders, column widths and
// merged cells; line breaks and tabs; pictures (docx::PictureXmlProperty),
// fields (docx::FieldInstructionProperty) and numbered paragraphs as lists.
// The page and the headers and footers go with the document (docx::PageSetupOf,
// docx::TemplateParts), and so does the file itself, for saving. Deleted
// revisions, comments and the like are left out without losing the text
// around them. Throws DocxError.
std::unique_ptr<QTextDocument> ReadDocx(const QByteArray& fileContents);
