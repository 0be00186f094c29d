#pragma once
#include "documents/output/TextItemRecorder.h"

#include <QByteArray>
#include <QList>

// The text a PDF reader extracts (search, copy, pdftotext) is the document's
// text only when each font's text map (its ToUnicode CMap) tells for every
// glyph the characters it was drawn for. Qt's PDF writer builds that map
// from the font alone: for each glyph the first character in Unicode order
// the font draws with it, so 方 comes out as the Kangxi radical ⽅ (U+2F45)
// that shares its glyph; and a glyph the shaper put in place of a
// character's own - Noto CJK's contextual digits after a Latin letter, as in
// "MS-2012" - gets no entry at all, so the digits vanish from the text.
namespace output {

// Rewrites every font's text map from what was painted: `textItems` are the
// text items in the order they were painted (Qt writes one text object per
// item, its glyphs in order), so each glyph is mapped to the characters it
// was drawn for: one character mostly, several for a ligature (Noto's "ffi").
// Glyphs no item explains keep Qt's entry, a radical made the ideograph it
// stands for. Returns the PDF unchanged when it cannot be read.
QByteArray CorrectPdfTextMap(const QByteArray& pdf, const QList<PaintedText>& textItems);

} // namespace output
