#pragma once
#include <QByteArray>
#include <QString>

class QPagedPaintDevice;
class QTextDocument;

// What a generated document becomes outside the program: pages on A4, a PDF,
// or a file in the format its name asks for.

// Lays the document out on A4 pages with its own margins and paints every
// page on the device (a printer or a PDF writer). False if the device could
// not be painted on.
bool PaintPages(const QTextDocument& document, QPagedPaintDevice& device);

QByteArray WritePdf(const QTextDocument& document);

enum class SaveFormat { WordDocx, WordRtf, Pdf };
// ".docx": Office Open XML; ".pdf": PDF; anything else, ".doc" above all:
// RTF, which Word opens as its own document.
SaveFormat FormatForFileName(const QString& path);

// Writes the document to `path` in the format its extension names. The write
// is atomic: on failure an existing file is left as it was. Returns an empty
// text on success, else the reason in Chinese.
QString SaveDocument(const QTextDocument& document, const QString& path);
