#pragma once
#include "documents/docx/DocxError.h"

#include <QByteArray>
#include <memory>

class QTextDocument;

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
