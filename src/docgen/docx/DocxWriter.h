#pragma once
#include <QByteArray>

class QTextDocument;

// Writes the document as an Office Open XML word-processing file (.docx) that
// Word, WPS and LibreOffice open cleanly: UTF-8 XML, every run with its faces
// for Latin and Chinese text, tables with their grid, A4 section last, every
// part declared. Pictures and other objects are not written. Throws DocxError
// when the archive cannot be built.
QByteArray WriteDocx(const QTextDocument& document);
