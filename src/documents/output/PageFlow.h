#pragma once

class QTextDocument;

// How the body of a document flows over its pages when printed or saved as
// PDF, by Word's rules where Qt's text layout has rules of its own.
namespace output {

// Gives every paragraph of `body` (a copy laid out on a printer or PDF
// device) its lines as Word measures them, and its first-line indent at its
// true size:
// - "single" is the line height of the face the paragraph's text names (as
//   this system provides that face), not of the face that happens to draw
//   its Chinese glyphs; "multiple" lines are that many single lines; "at
//   least" is at least one single line; "exact" stays as it is;
// - Qt's layout scales margins and line heights from layout pixels to the
//   device but not the first-line indent, which would print about a sixth of
//   its size; it is scaled here by `deviceScale` (device pixels per layout
//   pixel).
void UseWordLineMetrics(QTextDocument& body, double deviceScale);

// Only the first-line indents at their true size: for a header or footer,
// which keeps the line heights it is measured with.
void ScaleFirstLineIndents(QTextDocument& part, double deviceScale);

// Moves paragraphs to the next page where Word would: a paragraph that keeps
// with the next one (a clause heading, the signature block) goes over with
// it rather than stand alone at a page's foot, and a paragraph that keeps its
// lines together is not split over two pages. Moves nothing that already
// stands at the top of a page. `pageHeight` in the body's layout units.
void KeepParagraphsTogether(QTextDocument& body, double pageHeight);

} // namespace output
