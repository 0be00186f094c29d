#pragma once
#include <QString>

class QTextDocument;

// "打印" of a generated document: all its pages, on the template's sheet
// with its header and footer, to the default printer.
// Where the computer has no printer, says so in a message box instead.
void PrintDocument(const QTextDocument& document);

// For tests and for printing to a file: when set, printing writes a PDF to
// this path instead of using a printer. Empty restores the printer.
void SetPrintOutputFile(const QString& pdfPath);
