#pragma once
#include <QString>
#include <cstdint>

// Reads a text as a number the way the calculators have always read their
// fields: leading blanks skipped, blanks, tabs and line feeds inside the number
// ignored, an optional sign, digits, one "." and an optional exponent; reading
// stops at the first character that does not fit, so "1,000" reads as 1 and
// "800元" as 800; empty or non-numeric text reads as 0. "&H" and "&O" introduce
// hexadecimal and octal whole numbers. A number too large for a double stops
// the calculation.
double ValOf(const QString& text);

// How ValOf reads a text, for telling the user what it left out: the value,
// the characters it took (as typed) and the rest, without blanks around it.
struct NumberReading {
    enum Kind {
        Complete,     // nothing left out (also an empty or blank text)
        Partial,      // "1,000,000": only "1" read; "abc": nothing read
        TrailingUnit, // "800元", "5年": a unit after the figure, harmless
        FullWidth,    // "１２３", "－５": full-width digits or signs left out
    };
    double value = 0;
    Kind kind = Complete;
    QString taken;
    QString leftOut;
};
NumberReading ReadNumber(const QString& text);
// The note for a field read that way, in the user's words; empty when
// nothing was left out.
QString ReadingNote(const NumberReading& reading);

// Writes a double in general format: up to 15 significant digits, no
// thousands separators, no trailing zeros or point, "0.5" rather than ".5",
// exponent form from 1E+15 on, never "-0". A value that is not finite stops
// the calculation instead of showing "inf" or "nan".
QString NumText(double value);

// As NumText, but the value is first rounded to single precision and written
// with up to 7 significant digits.
QString SingleText(double value);

// Rounds to a 16-bit signed whole number, halves to the even neighbour
// (2.5 -> 2, 3.5 -> 4). Values outside -32768..32767 stop the calculation;
// `what` names the value for the user.
std::int16_t RoundInt(double value, const QString& what = QString());
// Strict conversion of a field's text: the text (blanks around it allowed)
// must be a number, else the calculation stops.
std::int16_t RoundInt(const QString& text, const QString& what = QString());

// Strict conversion of a whole text to a double: the text must be what ValOf
// reads to its end, without blanks inside (blanks around it allowed), and the
// value is ValOf's; an empty text, or one with anything ValOf leaves out,
// stops the calculation.
double StrictNumber(const QString& text, const QString& what = QString());

// a / b, stopping the calculation when b is zero.
double Divide(double a, double b, const QString& what = QString());
