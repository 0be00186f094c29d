#pragma once
#include <QColor>
#include <QHash>
#include <QString>
#include <QTextFormat>
#include <optional>

class QByteArray;
class QXmlStreamReader;

namespace docx {

// The theme's fonts that style and run properties may name instead of a face.
struct ThemeFonts {
    QString majorLatin, majorEastAsia, minorLatin, minorEastAsia;
    static ThemeFonts Parse(const QByteArray& themeXml);
    QString resolve(const QString& themeName) const;
};

// Run properties as Word states them: each may be set or left to what lies
// beneath (document defaults, paragraph style, character style).
struct RunProps {
    std::optional<bool> bold, italic, underline, strike, hidden;
    std::optional<double> pointSize;
    std::optional<QString> ascii, eastAsia;
    std::optional<QColor> color;
    std::optional<QTextCharFormat::VerticalAlignment> verticalAlignment;
    QString style; // w:rStyle

    void override(const RunProps& above);
    // A text that is equal for equal properties, to look formats up by.
    QString key() const;
    // The format of text with these properties (after resolving every layer).
    QTextCharFormat toFormat() const;
    static RunProps Parse(QXmlStreamReader& reader, const ThemeFonts& theme); // at <w:rPr>
};

struct LineSpacing {
    enum Rule { Auto, Exact, AtLeast } rule = Auto;
    int value = 240; // Auto: 240ths of a line; else twips
};

// Paragraph properties likewise. Indents in twips; the "Chars" forms in
// hundredths of a character, which Chinese documents use and which win when
// they are given.
struct ParaProps {
    std::optional<Qt::Alignment> alignment;
    std::optional<int> left, right, firstLine; // firstLine < 0: hanging
    std::optional<int> leftChars, rightChars, firstLineChars;
    std::optional<int> before, after; // twips
    std::optional<LineSpacing> line;
    std::optional<bool> pageBreakBefore;
    std::optional<bool> keepNext, keepLines; // w:keepNext, w:keepLines
    std::optional<int> numId, numLevel; // w:numPr: numbering instance (0: none) and level
    QString style;                      // w:pStyle
    RunProps markRun;                   // the paragraph mark's run properties (w:pPr/w:rPr)

    void override(const ParaProps& above);
    bool countsInCharacters() const
    {
        return leftChars.value_or(0) != 0 || rightChars.value_or(0) != 0 || firstLineChars.value_or(0) != 0;
    }
    // `fontPoints`: the paragraph's font size, which the "Chars" indents count in.
    QTextBlockFormat toFormat(double fontPoints) const;
    static ParaProps Parse(QXmlStreamReader& reader, const ThemeFonts& theme); // at <w:pPr>
};

// A table's border as Word draws it: no line, or a line of this width.
struct BorderSet {
    // top, left, bottom, right, insideH, insideV: points, 0 = none; unset = inherit
    std::optional<double> edges[6];
    void override(const BorderSet& above);
    double widest() const;
    bool anySet() const;
    static BorderSet Parse(QXmlStreamReader& reader); // at <w:tblBorders> or <w:tcBorders>
};

// styles.xml: document defaults and the named styles with their inheritance.
class StyleSheet {
public:
    StyleSheet() = default;
    StyleSheet(const QByteArray& stylesXml, const ThemeFonts& theme);

    // Properties of a paragraph in `paragraphStyle` (empty: the default style)
    // inside a table of `tableStyle` (may be empty).
    ParaProps paragraph(const QString& paragraphStyle, const QString& tableStyle = {}) const;
    RunProps run(const QString& paragraphStyle, const QString& characterStyle, const QString& tableStyle = {}) const;
    BorderSet tableBorders(const QString& tableStyle) const;
    QString defaultTableStyle() const { return m_defaultTableStyle; }

private:
    struct Style {
        QString basedOn;
        ParaProps para;
        RunProps run;
        BorderSet borders;
    };
    // The chain from the root style down to `id`, guarded against loops.
    QList<const Style*> chain(const QString& id) const;

    ParaProps m_defaultPara;
    RunProps m_defaultRun;
    QHash<QString, Style> m_styles;
    QString m_defaultParagraphStyle;
    QString m_defaultTableStyle;
};

} // namespace docx
