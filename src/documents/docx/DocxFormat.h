#pragma once
#include <QString>
#include <QTextFormat>

class QTextDocument;

// What the Word reader and writers agree on: units, the format properties that
// carry Word's own run fonts, and the page of a document.
namespace docx {

// Lengths in text formats are in the layout's default pixels; Word counts in
// twentieths of a point (twips).
double PixelsPerInch();
// Word's largest page is 22 inches each way; no length in a file is longer.
constexpr int kMaxTwips = 31680;
double TwipsToPixels(double twips);
// Whole twips, within ±kMaxTwips; 0 for what is not a finite length.
int PixelsToTwips(double pixels);
// A finite value rounded and held within [low, high]; `fallback` for NaN.
qint64 RoundedWithin(double value, qint64 low, qint64 high, qint64 fallback);

// A run keeps the faces Word names for Latin and for Chinese text, so that a
// saved file names the same faces as the template did.
enum FontProperty : int {
    AsciiFontProperty = QTextFormat::UserProperty + 1,
    EastAsiaFontProperty = QTextFormat::UserProperty + 2,
};

// The faces a run shows Latin and Chinese text in: the names Word gave it,
// else the format's family, else the document's default face.
struct RunFonts {
    QString ascii;
    QString eastAsia;
};
RunFonts FontsOf(const QTextCharFormat& format, const QTextDocument& document);
// A face this machine shows text in instead of the one asked for ("Noto
// Serif CJK SC" for 宋体), or a generic family: never named in a saved file.
bool IsSubstituteFace(const QString& face);
// Sets the Word faces and, for the screen, the families Qt falls back through
// glyph by glyph (Latin face, Chinese face, an installed Chinese face).
void SetRunFonts(QTextCharFormat& format, const QString& ascii, const QString& eastAsia);

// The page a document is printed on, in twips, as the template's (last)
// section states it: A4 portrait with Word's default margins unless the
// template says otherwise.
struct PageSetup {
    int width = 11906;
    int height = 16838;
    int top = 1440;
    int right = 1800;
    int bottom = 1440;
    int left = 1800;
    int header = 851;               // from the sheet's top edge to the header's top
    int footer = 992;               // from the sheet's bottom edge to the footer's bottom
    bool titlePage = false;         // the first page has headers of its own
    bool evenAndOddHeaders = false; // even pages have headers of their own
    int textWidth() const { return width - left - right; }
    bool landscape() const { return width > height; }
};
PageSetup PageSetupOf(const QTextDocument& document);
// Keeps the page with the document (sane values only).
void SetPageSetup(QTextDocument& document, const PageSetup& page);

// A run that stands for a Word field (PAGE, NUMPAGES, DATE, ...): the property
// holds the field's instruction as Word wrote it (" PAGE \\* MERGEFORMAT "),
// the run's text is the field's last shown result.
enum FieldFormatProperty : int {
    FieldInstructionProperty = QTextFormat::UserProperty + 3,
};

// A picture of the template (QTextImageFormat): the image itself is a resource
// of the document under the format's name; these keep what the view does not
// own, so that the picture reaches a saved Word file as it was.
enum PictureFormatProperty : int {
    // The picture's own element (<w:drawing> or <w:pict>) exactly as the
    // template had it, relationship ids included.
    PictureXmlProperty = QTextFormat::UserProperty + 4,
    // The picture file's bytes (PNG, JPEG, ...) as the package holds them.
    PictureDataProperty = QTextFormat::UserProperty + 5,
};

// Numbered and bulleted paragraphs (QTextListFormat): the numbering instance
// and level of the template, written back as <w:numPr>.
enum ListFormatProperty : int {
    NumberingIdProperty = QTextFormat::UserProperty + 6,
    NumberingLevelProperty = QTextFormat::UserProperty + 7,
};

// What Word says of a paragraph that the view has no property of its own
// for (QTextBlockFormat).
enum ParagraphFormatProperty : int {
    // A paragraph read from a Word file: its format is the template's own,
    // so a block pasted into a document keeps it (see PasteAtPlaceholder).
    WordParagraphProperty = QTextFormat::UserProperty + 8,
    // w:keepNext: on the same page as the paragraph after it.
    KeepWithNextProperty = QTextFormat::UserProperty + 9,
    // w:keepLines: all its lines on one page.
    KeepLinesTogetherProperty = QTextFormat::UserProperty + 20,
};
bool KeepsWithNext(const QTextBlockFormat& format);
bool KeepsLinesTogether(const QTextBlockFormat& format);

// The number a list starts at: Qt's own list start (QTextFormat::ListStart
// from Qt 6.6 on, the same property), else 1.
constexpr int kListStartProperty = 0x3004;
int ListStart(const QTextListFormat& format);

// The characters that may stand in a Word file's text: XML 1.0's characters,
// without the ones the rich-text document uses for its own structure.
bool IsWritableChar(char32_t c);

} // namespace docx
