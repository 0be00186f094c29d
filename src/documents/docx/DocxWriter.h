#pragma once
#include <QByteArray>

class QTextDocument;

// Writes the document as an Office Open XML word-processing file (.docx) that
// Word, WPS and LibreOffice open cleanly: UTF-8 XML, every run with its faces
// for Latin and Chinese text, tables with their grid, fields as fields. A
// document read from a Word file is written into that file's package: its
// body anew, headers and footers filled, every other part as it was
// (pictures, numbering, styles, section). What was added in the view goes
// with it: pasted pictures as picture files of their own drawn in line,
// lists as numbering definitions added to the numbering part (made where
// there is none), links as links. Throws DocxError when the archive cannot be
// built.
QByteArray WriteDocx(const QTextDocument& document);
