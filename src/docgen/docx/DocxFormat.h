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
double TwipsToPixels(double twips);
int PixelsToTwips(double pixels);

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
// Sets the Word faces and, for the screen, the families Qt falls back through
// glyph by glyph (Latin face, Chinese face, an installed Chinese face).
void SetRunFonts(QTextCharFormat& format, const QString& ascii, const QString& eastAsia);

// The page a document is printed on, in twips: A4 portrait with the margins
// of the template it came from.
struct PageSetup {
    int width = 11906;
    int height = 16838;
    int top = 1440;
    int right = 1800;
    int bottom = 1440;
    int left = 1800;
    int textWidth() const { return width - left - right; }
};
PageSetup PageSetupOf(const QTextDocument& document);
// Keeps the margins with the document (sane values only; the page stays A4).
void SetPageSetup(QTextDocument& document, const PageSetup& page);

// The characters that may stand in a Word file's text: XML 1.0's characters,
// without the ones the rich-text document uses for its own structure.
bool IsWritableChar(char32_t c);

} // namespace docx
