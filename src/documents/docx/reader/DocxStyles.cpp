/*
 * Reads the theme's font scheme and styles.xml into property sets and resolves them into Qt
 * formats. RunProps, ParaProps and BorderSet hold optionals where unset means "not stated here",
 * and their override methods lay one set on another, replacing only what the upper set states.
 * StyleSheet keeps the document defaults and each style by id, follows basedOn links with chain,
 * and stacks defaults, table style, paragraph style and character style in that order so later
 * layers win. The toFormat methods turn a merged set into a QTextCharFormat or QTextBlockFormat,
 * filling fixed defaults for what is still unset.
 */
#include "documents/docx/reader/DocxStyles.h"

#include "documents/docx/DocxFormat.h"
#include "documents/docx/DocxXml.h"

#include <QSet>
#include <QTextBlockFormat>
#include <QXmlStreamReader>

namespace docx {
using namespace xml;

namespace {
// An unset upper value keeps the lower one; a set one, even false or zero, replaces it.
template <class T> void take(std::optional<T>& below, const std::optional<T>& above)
{
    if (above)
        below = above;
}

// Word's own defaults where a file states nothing.
constexpr double kWordDefaultPoints = 10.5;
// Used by toFormat when the Latin face is unset or empty.
const QString kDefaultAscii = QStringLiteral("Times New Roman");
const QString kDefaultEastAsia = QStringLiteral("宋体");
// One line of the Chinese document grid, which "Lines" spacing counts in.
constexpr int kGridLineTwips = 312;
} // namespace

// Reads token by token rather than element by element, since the faces sit several levels deep;
// `major` records whether majorFont or minorFont opened last, and each face goes into that half.
ThemeFonts ThemeFonts::Parse(const QByteArray& themeXml)
{
    ThemeFonts fonts;
    QXmlStreamReader reader(themeXml);
    bool major = false;
    bool inFontScheme = false;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        // The fonts are all the reader needs of the theme; colours and
        // effects after them are not read.
        if (token == QXmlStreamReader::EndElement && reader.name() == QLatin1String("fontScheme"))
            break;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const auto name = reader.name();
        // Start elements before the font scheme are passed over.
        if (name == QLatin1String("fontScheme"))
            inFontScheme = true;
        if (!inFontScheme)
            continue;
        if (name == QLatin1String("majorFont") || name == QLatin1String("minorFont")) {
            major = name == QLatin1String("majorFont");
            continue;
        }
        const QString face = reader.attributes().value(QLatin1String("typeface")).toString();
        QString& latin = major ? fonts.majorLatin : fonts.minorLatin;
        QString& eastAsia = major ? fonts.majorEastAsia : fonts.minorEastAsia;
        // A latin face is taken even when empty, an ea face only when non-empty; a Hans script
        // font fills the East Asian face only while it is empty, so a non-empty ea wins whichever
        // comes first.
        if (name == QLatin1String("latin"))
            latin = face;
        else if (name == QLatin1String("ea") && !face.isEmpty())
            eastAsia = face;
        else if (name == QLatin1String("font") &&
                 reader.attributes().value(QLatin1String("script")) == QLatin1String("Hans") && eastAsia.isEmpty())
            eastAsia = face;
    }
    return fonts;
}

QString ThemeFonts::resolve(const QString& themeName) const
{
    // E.g. "minorHAnsi" gives minorLatin and "majorEastAsia" gives majorEastAsia; any name not
    // starting with "major" counts as minor.
    const bool major = themeName.startsWith(QLatin1String("major"));
    const bool eastAsian = themeName.endsWith(QLatin1String("EastAsia"));
    if (major)
        return eastAsian ? majorEastAsia : majorLatin;
    return eastAsian ? minorEastAsia : minorLatin;
}

// Field by field as take does; the style id is copied only when the upper set names one.
void RunProps::override(const RunProps& above)
{
    take(bold, above.bold);
    take(italic, above.italic);
    take(underline, above.underline);
    take(strike, above.strike);
    take(hidden, above.hidden);
    take(pointSize, above.pointSize);
    take(ascii, above.ascii);
    take(eastAsia, above.eastAsia);
    take(color, above.color);
    take(verticalAlignment, above.verticalAlignment);
    if (!above.style.isEmpty())
        style = above.style;
}

QString RunProps::key() const
{
    // Each flag becomes '1', '0', or '-' when unset, so unset and false give different keys.
    auto flag = [](const std::optional<bool>& value) { return value ? (*value ? u'1' : u'0') : u'-'; };
    QString key;
    key.reserve(32 + style.size());
    key += flag(bold);
    key += flag(italic);
    key += flag(underline);
    key += flag(strike);
    key += flag(hidden);
    // E.g. bold on, italic off, the rest unset, size 12 gives "10---12" before the first
    // separator.
    key += pointSize ? QString::number(*pointSize) : QStringLiteral("-");
    key += u'\x1f';
    // An unset face is written as a marker character, so an unset face and an empty one give
    // different keys; the separators keep neighbouring fields from running together.
    key += ascii ? *ascii : QStringLiteral("\x1e");
    key += u'\x1f';
    key += eastAsia ? *eastAsia : QStringLiteral("\x1e");
    key += u'\x1f';
    key += color ? color->name(QColor::HexArgb) : QString();
    // Vertical alignment becomes one digit from its enum value, or '-' when unset.
    key += verticalAlignment ? QChar(u'0' + int(*verticalAlignment)) : QChar(u'-');
    key += style;
    return key;
}

QTextCharFormat RunProps::toFormat() const
{
    QTextCharFormat format;
    // Unset flags read as off, so every basic font property is stated on the format.
    format.setFontWeight(bold.value_or(false) ? QFont::Bold : QFont::Normal);
    format.setFontItalic(italic.value_or(false));
    format.setFontUnderline(underline.value_or(false));
    format.setFontStrikeOut(strike.value_or(false));
    format.setFontPointSize(pointSize.value_or(kWordDefaultPoints));
    // A face stated as empty counts as unset and gets the default face.
    const QString eastAsiaFace = eastAsia.value_or(QString()).isEmpty() ? kDefaultEastAsia : *eastAsia;
    const QString asciiFace = ascii.value_or(QString()).isEmpty() ? kDefaultAscii : *ascii;
    SetRunFonts(format, asciiFace, eastAsiaFace);
    // Colour and vertical alignment are set only when stated, leaving the format's own default
    // otherwise.
    if (color)
        format.setForeground(*color);
    if (verticalAlignment)
        format.setVerticalAlignment(*verticalAlignment);
    return format;
}

// Reads the children of the <w:rPr> the reader stands at through its end tag, so callers must not
// skip that element afterwards.
RunProps RunProps::Parse(QXmlStreamReader& reader, const ThemeFonts& theme)
{
    RunProps props;
    while (reader.readNextStartElement()) {
        // Children IsWord rejects are skipped whole.
        if (!IsWord(reader)) {
            reader.skipCurrentElement();
            continue;
        }
        const auto name = reader.name();
        // Underline is on for any val other than "none", a missing val included; strike and
        // dstrike both set strike.
        if (name == QLatin1String("b"))
            props.bold = Toggle(reader);
        else if (name == QLatin1String("i"))
            props.italic = Toggle(reader);
        else if (name == QLatin1String("strike") || name == QLatin1String("dstrike"))
            props.strike = Toggle(reader);
        else if (name == QLatin1String("vanish"))
            props.hidden = Toggle(reader);
        else if (name == QLatin1String("u"))
            props.underline = Attr(reader, QLatin1String("val")) != QLatin1String("none");
        else if (name == QLatin1String("sz")) {
            // sz is in half-points, e.g. val 21 gives 10.5 pt; a value outside 1..3276 leaves the
            // size unset.
            if (const auto halfPoints = IntAttr(reader, QLatin1String("val"), 1, 3276))
                props.pointSize = *halfPoints / 2.0;
        } else if (name == QLatin1String("rFonts")) {
            QString ascii = Attr(reader, QLatin1String("ascii"));
            QString eastAsia = Attr(reader, QLatin1String("eastAsia"));
            // A theme attribute overrides the literal face, resolved through the theme's font
            // scheme.
            if (const QString themed = Attr(reader, QLatin1String("asciiTheme")); !themed.isEmpty())
                ascii = theme.resolve(themed);
            if (const QString themed = Attr(reader, QLatin1String("eastAsiaTheme")); !themed.isEmpty())
                eastAsia = theme.resolve(themed);
            // hAnsi stands in only when ascii and asciiTheme give nothing.
            if (ascii.isEmpty())
                ascii = Attr(reader, QLatin1String("hAnsi"));
            // Empty faces stay unset, so a lower layer's face survives the override.
            if (!ascii.isEmpty())
                props.ascii = ascii;
            if (!eastAsia.isEmpty())
                props.eastAsia = eastAsia;
        } else if (name == QLatin1String("color")) {
            const QString value = Attr(reader, QLatin1String("val"));
            // "auto" is taken as black; otherwise only a six-digit value that QColor accepts is
            // kept, and anything else leaves the colour unset.
            if (value == QLatin1String("auto"))
                props.color = QColor(Qt::black);
            else if (const QColor color(QLatin1Char('#') + value); value.size() == 6 && color.isValid())
                props.color = color;
        } else if (name == QLatin1String("vertAlign")) {
            const QString value = Attr(reader, QLatin1String("val"));
            // Any val other than superscript or subscript, a missing one included, states normal
            // alignment.
            props.verticalAlignment = value == QLatin1String("superscript") ? QTextCharFormat::AlignSuperScript
                                      : value == QLatin1String("subscript") ? QTextCharFormat::AlignSubScript
                                                                            : QTextCharFormat::AlignNormal;
        } else if (name == QLatin1String("rStyle"))
            props.style = Attr(reader, QLatin1String("val"));
        // Every branch reads only attributes, so the child is skipped to its end.
        reader.skipCurrentElement();
    }
    return props;
}

// As in RunProps; markRun is merged field by field rather than replaced.
void ParaProps::override(const ParaProps& above)
{
    take(alignment, above.alignment);
    take(left, above.left);
    take(right, above.right);
    take(firstLine, above.firstLine);
    take(leftChars, above.leftChars);
    take(rightChars, above.rightChars);
    take(firstLineChars, above.firstLineChars);
    take(before, above.before);
    take(after, above.after);
    take(line, above.line);
    take(pageBreakBefore, above.pageBreakBefore);
    take(keepNext, above.keepNext);
    take(keepLines, above.keepLines);
    take(numId, above.numId);
    take(numLevel, above.numLevel);
    if (!above.style.isEmpty())
        style = above.style;
    markRun.override(above.markRun);
}

QTextBlockFormat ParaProps::toFormat(double fontPoints) const
{
    QTextBlockFormat format;
    format.setAlignment(alignment.value_or(Qt::AlignLeft));
    // A character counts as the font size in twips, e.g. 10.5 pt gives 210 twips.
    const double charTwips = fontPoints * 20;
    auto indent = [&](const std::optional<int>& twips, const std::optional<int>& chars) {
        // Character indents are in hundredths of a character and win over twips when nonzero, e.g.
        // leftChars=200 at 10.5 pt gives 2 × 210 = 420 twips.
        if (chars && *chars != 0)
            return *chars / 100.0 * charTwips;
        return static_cast<double>(twips.value_or(0));
    };
    format.setLeftMargin(TwipsToPixels(indent(left, leftChars)));
    format.setRightMargin(TwipsToPixels(indent(right, rightChars)));
    format.setTextIndent(TwipsToPixels(indent(firstLine, firstLineChars)));
    format.setTopMargin(TwipsToPixels(before.value_or(0)));
    format.setBottomMargin(TwipsToPixels(after.value_or(0)));
    // Auto spacing is in 240ths of a line, e.g. 360 gives 150% proportional height, and 240,
    // single spacing, sets nothing; exact and at-least values are twips.
    if (line) {
        switch (line->rule) {
        case LineSpacing::Auto:
            if (line->value != 240)
                format.setLineHeight(line->value * 100.0 / 240, QTextBlockFormat::ProportionalHeight);
            break;
        case LineSpacing::Exact:
            format.setLineHeight(TwipsToPixels(line->value), QTextBlockFormat::FixedHeight);
            break;
        case LineSpacing::AtLeast:
            format.setLineHeight(TwipsToPixels(line->value), QTextBlockFormat::MinimumHeight);
            break;
        }
    }
    if (pageBreakBefore.value_or(false))
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    if (keepNext.value_or(false))
        format.setProperty(KeepWithNextProperty, true);
    if (keepLines.value_or(false))
        format.setProperty(KeepLinesTogetherProperty, true);
    // Set on every block format this method builds.
    format.setProperty(WordParagraphProperty, true);
    return format;
}

ParaProps ParaProps::Parse(QXmlStreamReader& reader, const ThemeFonts& theme)
{
    ParaProps props;
    // Lengths beyond the largest page are nonsense: as if not given.
    auto length = [&](QLatin1String attribute) { return IntAttr(reader, attribute, -kMaxTwips, kMaxTwips); };
    // Children IsWord rejects are skipped whole.
    while (reader.readNextStartElement()) {
        if (!IsWord(reader)) {
            reader.skipCurrentElement();
            continue;
        }
        const auto name = reader.name();
        if (name == QLatin1String("pStyle"))
            props.style = Attr(reader, QLatin1String("val"));
        else if (name == QLatin1String("jc")) {
            // Values not listed leave the alignment unset; "istribute" and "Kashida" catch every
            // value containing them.
            const QString value = Attr(reader, QLatin1String("val"));
            if (value == QLatin1String("center"))
                props.alignment = Qt::AlignHCenter;
            else if (value == QLatin1String("right") || value == QLatin1String("end"))
                props.alignment = Qt::AlignRight;
            else if (value == QLatin1String("left") || value == QLatin1String("start"))
                props.alignment = Qt::AlignLeft;
            else if (value == QLatin1String("both") || value.contains(QLatin1String("istribute")) ||
                     value.contains(QLatin1String("Kashida")) || value == QLatin1String("justify"))
                props.alignment = Qt::AlignJustify;
        } else if (name == QLatin1String("ind")) {
            // Attributes are applied in this order, so start beats left, end beats right and
            // hanging beats firstLine, stored negated: hanging=360 gives firstLine=-360; the Chars
            // forms work the same way.
            if (auto v = length(QLatin1String("left")))
                props.left = v;
            if (auto v = length(QLatin1String("start")))
                props.left = v;
            if (auto v = length(QLatin1String("right")))
                props.right = v;
            if (auto v = length(QLatin1String("end")))
                props.right = v;
            if (auto v = length(QLatin1String("firstLine")))
                props.firstLine = v;
            if (auto v = length(QLatin1String("hanging")))
                props.firstLine = -*v;
            if (auto v = length(QLatin1String("leftChars")))
                props.leftChars = v;
            if (auto v = length(QLatin1String("startChars")))
                props.leftChars = v;
            if (auto v = length(QLatin1String("rightChars")))
                props.rightChars = v;
            if (auto v = length(QLatin1String("endChars")))
                props.rightChars = v;
            if (auto v = length(QLatin1String("firstLineChars")))
                props.firstLineChars = v;
            if (auto v = length(QLatin1String("hangingChars")))
                props.firstLineChars = -*v;
        } else if (name == QLatin1String("spacing")) {
            // Grid-line forms count hundredths of a 312-twip line and win over twips when nonzero,
            // e.g. beforeLines=50 gives 156 twips.
            if (auto v = length(QLatin1String("before")))
                props.before = v;
            if (auto v = length(QLatin1String("after")))
                props.after = v;
            if (auto v = length(QLatin1String("beforeLines")); v && *v != 0)
                props.before = *v * kGridLineTwips / 100;
            if (auto v = length(QLatin1String("afterLines")); v && *v != 0)
                props.after = *v * kGridLineTwips / 100;
            // Line spacing is taken only when positive; a missing or unknown lineRule means Auto.
            if (auto v = length(QLatin1String("line")); v && *v > 0) {
                const QString rule = Attr(reader, QLatin1String("lineRule"));
                LineSpacing spacing;
                spacing.rule = rule == QLatin1String("exact")     ? LineSpacing::Exact
                               : rule == QLatin1String("atLeast") ? LineSpacing::AtLeast
                                                                  : LineSpacing::Auto;
                spacing.value = *v;
                props.line = spacing;
            }
        } else if (name == QLatin1String("numPr")) {
            // numPr's children are read in their own loop, which ends at </w:numPr>; the continue
            // skips the outer skipCurrentElement, which would otherwise consume the rest of the
            // parent.
            while (reader.readNextStartElement()) {
                // IntAttr's result is stored as is, so a numId outside 0..2^20 or an ilvl outside
                // 0..8, Numbering::MaxLevel, leaves the field unset.
                if (Is(reader, QLatin1String("numId")))
                    props.numId = IntAttr(reader, QLatin1String("val"), 0, 1 << 20);
                else if (Is(reader, QLatin1String("ilvl")))
                    props.numLevel = IntAttr(reader, QLatin1String("val"), 0, 8);
                reader.skipCurrentElement();
            }
            continue;
        } else if (name == QLatin1String("pageBreakBefore"))
            props.pageBreakBefore = Toggle(reader);
        else if (name == QLatin1String("keepNext"))
            props.keepNext = Toggle(reader);
        else if (name == QLatin1String("keepLines"))
            props.keepLines = Toggle(reader);
        else if (name == QLatin1String("rPr")) {
            // The paragraph mark's run properties, merged into markRun by override.
            props.markRun = RunProps::Parse(reader, theme);
            continue; // Parse has read to </w:rPr>
        }
        reader.skipCurrentElement();
    }
    return props;
}

// Six edges: top, left, bottom, right, inside horizontal, inside vertical.
void BorderSet::override(const BorderSet& above)
{
    for (int i = 0; i < 6; ++i)
        take(edges[i], above.edges[i]);
}

// Points of the widest stated edge; 0 when none is stated.
double BorderSet::widest() const
{
    double widest = 0;
    for (const auto& edge : edges)
        widest = std::max(widest, edge.value_or(0));
    return widest;
}

// An edge stated as no border (0.0) counts, so anySet can be true while widest is 0.
bool BorderSet::anySet() const
{
    for (const auto& edge : edges)
        if (edge)
            return true;
    return false;
}

BorderSet BorderSet::Parse(QXmlStreamReader& reader)
{
    // Each edge index accepts two names: left or start, right or end.
    static const QLatin1String names[6][2] = {
        {QLatin1String("top"), QLatin1String("top")},         {QLatin1String("left"), QLatin1String("start")},
        {QLatin1String("bottom"), QLatin1String("bottom")},   {QLatin1String("right"), QLatin1String("end")},
        {QLatin1String("insideH"), QLatin1String("insideH")}, {QLatin1String("insideV"), QLatin1String("insideV")},
    };
    BorderSet borders;
    while (reader.readNextStartElement()) {
        for (int i = 0; i < 6; ++i) {
            if (!IsWord(reader) || (reader.name() != names[i][0] && reader.name() != names[i][1]))
                continue;
            const QString value = Attr(reader, QLatin1String("val"));
            // nil, none or a missing val stores 0, stating no border so that it overrides an
            // inherited one.
            if (value == QLatin1String("nil") || value == QLatin1String("none") || value.isEmpty())
                borders.edges[i] = 0.0;
            else
                borders.edges[i] = std::clamp(IntAttr(reader, QLatin1String("sz"), 0, 255).value_or(4), 2, 96) / 8.0;
        }
        // Every child is skipped to its end, matched or not.
        reader.skipCurrentElement();
    }
    return borders;
}

StyleSheet::StyleSheet(const QByteArray& stylesXml, const ThemeFonts& theme)
{
    QXmlStreamReader reader(stylesXml);
    // With no root element, e.g. empty data, the sheet stays empty.
    if (!reader.readNextStartElement()) // <w:styles>
        return;
    while (reader.readNextStartElement()) {
        if (Is(reader, QLatin1String("docDefaults"))) {
            // docDefaults wraps rPrDefault and pPrDefault, each wrapping an rPr or pPr; the Parse
            // calls read through their element's end, so only the else branch skips.
            while (reader.readNextStartElement()) {
                const bool runDefaults = Is(reader, QLatin1String("rPrDefault"));
                const bool paraDefaults = Is(reader, QLatin1String("pPrDefault"));
                while (reader.readNextStartElement()) {
                    if (runDefaults && Is(reader, QLatin1String("rPr")))
                        m_defaultRun = RunProps::Parse(reader, theme);
                    else if (paraDefaults && Is(reader, QLatin1String("pPr")))
                        m_defaultPara = ParaProps::Parse(reader, theme);
                    else
                        reader.skipCurrentElement();
                }
            }
        } else if (Is(reader, QLatin1String("style"))) {
            const QString id = Attr(reader, QLatin1String("styleId"));
            const QString type = Attr(reader, QLatin1String("type"));
            const QString defaultFlag = Attr(reader, QLatin1String("default"));
            // "1", "true" and "on" mark a default style; anything else does not.
            const bool isDefault = defaultFlag == QLatin1String("1") || defaultFlag == QLatin1String("true") ||
                                   defaultFlag == QLatin1String("on");
            Style style;
            while (reader.readNextStartElement()) {
                if (Is(reader, QLatin1String("basedOn"))) {
                    style.basedOn = Attr(reader, QLatin1String("val"));
                    reader.skipCurrentElement();
                } else if (Is(reader, QLatin1String("pPr")))
                    style.para = ParaProps::Parse(reader, theme);
                else if (Is(reader, QLatin1String("rPr")))
                    style.run = RunProps::Parse(reader, theme);
                else if (Is(reader, QLatin1String("tblPr"))) {
                    while (reader.readNextStartElement()) {
                        if (Is(reader, QLatin1String("tblBorders")))
                            style.borders = BorderSet::Parse(reader);
                        else
                            reader.skipCurrentElement();
                    }
                } else
                    reader.skipCurrentElement();
            }
            // A later default style of the same type replaces an earlier one.
            if (isDefault && type == QLatin1String("paragraph"))
                m_defaultParagraphStyle = id;
            if (isDefault && type == QLatin1String("table"))
                m_defaultTableStyle = id;
            // The first definition of an id is kept; later duplicates and styles without an id are
            // dropped.
            if (!id.isEmpty() && !m_styles.contains(id))
                m_styles.insert(id, style);
        } else
            reader.skipCurrentElement();
    }
}

QList<const StyleSheet::Style*> StyleSheet::chain(const QString& id) const
{
    QList<const Style*> styles;
    QSet<QString> seen;
    QString current = id;
    // Stops at an empty basedOn, a repeated id, which ends a cycle, an unknown id, or 32 styles
    // deep.
    while (!current.isEmpty() && !seen.contains(current) && styles.size() < 32) {
        seen.insert(current);
        const auto found = m_styles.constFind(current);
        if (found == m_styles.constEnd())
            break;
        // Prepending puts the base first, e.g. Heading1 based on Normal gives [Normal, Heading1],
        // so overriding in list order lets the derived style win.
        styles.prepend(&*found);
        current = found->basedOn;
    }
    return styles;
}

ParaProps StyleSheet::paragraph(const QString& paragraphStyle, const QString& tableStyle) const
{
    // Layers from bottom to top: document defaults, table style, then the paragraph style or, when
    // none is given, the default paragraph style.
    ParaProps props = m_defaultPara;
    for (const Style* style : chain(tableStyle))
        props.override(style->para);
    for (const Style* style : chain(paragraphStyle.isEmpty() ? m_defaultParagraphStyle : paragraphStyle))
        props.override(style->para);
    // Each override copied the layer's style id, so the merged result carries none.
    props.style.clear();
    return props;
}

RunProps StyleSheet::run(const QString& paragraphStyle, const QString& characterStyle, const QString& tableStyle) const
{
    // Same layers as paragraph, with the character style's chain laid on top.
    RunProps props = m_defaultRun;
    for (const Style* style : chain(tableStyle))
        props.override(style->run);
    for (const Style* style : chain(paragraphStyle.isEmpty() ? m_defaultParagraphStyle : paragraphStyle))
        props.override(style->run);
    for (const Style* style : chain(characterStyle))
        props.override(style->run);
    props.style.clear();
    return props;
}

BorderSet StyleSheet::tableBorders(const QString& tableStyle) const
{
    // Starts with no edge set and uses no document defaults; only the table style's chain
    // contributes.
    BorderSet borders;
    for (const Style* style : chain(tableStyle))
        borders.override(style->borders);
    return borders;
}

} // namespace docx
