#pragma once
#include "documents/output/TextItemRecorder.h"
#include <QByteArray>

#include <QString>
#include <QStringList>

class QPagedPaintDevice;
class QTextDocument;

// What a generated document becomes outside the program: a PDF, or a file
// in the format its name asks for. (Pages themselves: PagePainting.h.)

// Paints every page of the document on the device (a printer or a PDF
// writer): the template's sheet and margins, its header and footer. False if
// the device could not be painted on.
bool PaintPages(const QTextDocument& document, QPagedPaintDevice& device);

// The document on the template's pages, with its header and footer, as a
// PDF whose text layer is the document's text.
QByteArray WritePdf(const QTextDocument& document);

// Makes the PDF at `path`, just painted, searchable as the document's text:
// corrects its text map from the painted `textItems` (PagePainting.h). False
// if the file could not be read or written back.
bool CorrectPdfFile(const QString& path, const QList<output::PaintedText>& textItems);

enum class SaveFormat { WordDocx, WordRtf, Pdf };
// ".docx": Office Open XML; ".pdf": PDF; anything else, ".doc" above all:
// RTF, which Word opens as its own document.
SaveFormat FormatForFileName(const QString& path);

// What of the document a file in `format` cannot hold, by name, for the user
// to hear before the file is written: pictures whose image cannot be had,
// and for RTF tables inside table cells and pictures in Windows metafile
// formats. Empty when the file holds all that the view shows.
QStringList UnsavableContent(const QTextDocument& document, SaveFormat format);
// "以下内容无法保存为.doc格式：…" for `items` (UnsavableContent).
QString UnsavableContentMessage(const QStringList& items, SaveFormat format);

// Writes the document to `path` in the format its extension names. The write
// is atomic: on failure an existing file is left as it was. Returns an empty
// text on success, else the reason in Chinese.
QString SaveDocument(const QTextDocument& document, const QString& path);
