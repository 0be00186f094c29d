#pragma once
#include <QByteArray>

class QTextDocument;

// Writes the document as Rich Text Format, which Word, WPS and LibreOffice
// open as a Word document: what the program saves under a ".doc" name, since
// Word's old binary format is not written here. Paragraphs keep alignment,
// indents and spacing; runs keep bold, italic, underline, size and faces
// (Chinese faces with the GB2312 character set); Chinese text is written as
// Unicode escapes, so the file is plain ASCII. Tables keep their cells and
// merges; a table inside a table cell is written as that cell's paragraphs.
// The template's page (size, orientation, margins, header and footer
// distances, title page) becomes the section's; its headers and footers go
// with it, fields such as PAGE and NUMPAGES as RTF fields, and pictures (in
// body, headers and footers) as PNG or JPEG. Numbered and bulleted
// paragraphs are RTF lists (\listtable, \listoverridetable, \ls), each list's
// kind, level and start as the view shows them, with the number as text for
// readers that know no lists; links are HYPERLINK fields.
QByteArray WriteRtf(const QTextDocument& document);
