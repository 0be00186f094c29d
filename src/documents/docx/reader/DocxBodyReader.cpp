/*
 * Streams a part's WordprocessingML through a QXmlStreamReader and writes it into a QTextDocument
 * with one QTextCursor. Block elements go to paragraphs, tables or transparent containers; a
 * paragraph makes its block only once its properties are read, and runs insert text in formats
 * resolved through the style sheet and cached by key. A stack of open fields decides whether text
 * is instruction, which is dropped, or shown result, which is tagged with the outermost
 * instruction. ReadLimits, shared through the PartContext, is counted for each paragraph, run and
 * picture and throws DocxError past a bound, and depth is passed down each recursion so that
 * elements beyond MaxNesting are skipped.
 */
#include "documents/docx/reader/DocxBodyReader.h"

#include "documents/docx/DocxFormat.h"
#include "documents/docx/DocxReader.h"
#include "documents/docx/DocxXml.h"
#include "documents/docx/reader/DocxPicture.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QXmlStreamReader>

namespace docx {
using namespace xml;

namespace {

// Namespace of the xml:space attribute, looked up on each <w:t> to tell whether its blanks at
// either end are kept.
const QString kXmlNamespace = QStringLiteral("http://www.w3.org/XML/1998/namespace");
// A run's AlternateContent element in this namespace is handed whole to readPicture.
const QString kMarkupCompatibility = QStringLiteral("http://schemas.openxmlformats.org/markup-compatibility/2006");

// Text of a <w:t> as it may stand in a paragraph.
QString cleanText(QStringView raw, bool preserveSpace)
{
    QString text;
    text.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        // A surrogate pair is tested as one code point and kept or dropped as a unit; the extra
        // ++i steps over its low half.
        if (c.isHighSurrogate() && i + 1 < raw.size() && raw[i + 1].isLowSurrogate()) {
            if (IsWritableChar(QChar::surrogateToUcs4(c, raw[i + 1])))
                text.append(raw.mid(i, 2));
            ++i;
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            text += QLatin1Char(' ');
        } else if (c.unicode() == 0x2029) {
            text += QChar(QChar::LineSeparator);
        } else if (IsWritableChar(c.unicode())) {
            text += c;
        }
    }
    if (!preserveSpace) {
        // Without xml:space="preserve" the blanks at either end are layout of
        // the XML, not text.
        qsizetype begin = 0, end = text.size();
        // For " \tcase no " without preserve the result is "case no"; blanks inside the text stay.
        while (begin < end && (text[begin] == QLatin1Char(' ') || text[begin] == QLatin1Char('\t')))
            ++begin;
        while (end > begin && (text[end - 1] == QLatin1Char(' ') || text[end - 1] == QLatin1Char('\t')))
            --end;
        text = text.mid(begin, end - begin);
    }
    return text;
}

// The shown result of a page-number field Word saved without one.
QString standInResult(const QString& instruction)
{
    // The keyword is the first space-separated word, upper-cased: " page \* MERGEFORMAT" gives
    // PAGE and so "1". Any other field gets an empty result, which insertText ignores.
    const QString keyword = instruction.trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
    if (keyword == QLatin1String("PAGE") || keyword == QLatin1String("NUMPAGES") ||
        keyword == QLatin1String("SECTIONPAGES"))
        return QStringLiteral("1");
    return {};
}
} // namespace

void ReadLimits::countParagraph()
{
    // The count is raised before the test, so paragraph MaxParagraphs + 1 is the first one
    // refused.
    if (++paragraphs > MaxParagraphs)
        throw DocxError(QStringLiteral("文件中的段落过多（超过%1段），不像是文书模板").arg(MaxParagraphs));
}
void ReadLimits::countRun()
{
    if (++runs > MaxRuns)
        throw DocxError(QStringLiteral("文件中的文字片段过多（超过%1个），不像是文书模板").arg(MaxRuns));
}
void ReadLimits::countCells(qint64 cells)
{
    // The addition is clamped to MaxTableCells + 1 before narrowing to int, so a huge
    // rows-by-columns product cannot overflow and still trips the check below.
    tableCells += int(std::min<qint64>(cells, MaxTableCells + 1));
    if (tableCells > MaxTableCells)
        throw DocxError(QStringLiteral("文件中的表格过大"));
}

void ReadLimits::preview(const QByteArray& xml) const
{
    // Counting "<tag>" and "<tag " separately keeps "<w:pPr>" and "<w:rPr>" from being taken for
    // paragraphs or runs; tags under another prefix are not counted.
    auto count = [&](const char* tag) { return xml.count(QByteArray(tag) + '>') + xml.count(QByteArray(tag) + ' '); };
    // Counts from parts already read are added in, so the bound covers body, headers and footers
    // together. The counters themselves are left unchanged here.
    if (paragraphs + count("<w:p") > MaxParagraphs)
        throw DocxError(QStringLiteral("文件中的段落过多（超过%1段），不像是文书模板").arg(MaxParagraphs));
    if (runs + count("<w:r") > MaxRuns)
        throw DocxError(QStringLiteral("文件中的文字片段过多（超过%1个），不像是文书模板").arg(MaxRuns));
}

BodyReader::BodyReader(QXmlStreamReader& reader, PartContext& context, QTextDocument& document)
    : m_reader(reader), m_context(context), m_cursor(&document)
{
}

void BodyReader::readDocument()
{
    // An empty stream returns without error; ReadPart reports any reader error afterwards.
    if (!m_reader.readNextStartElement())
        return;
    // Only the body child of the root is read; every other child of the document element is
    // skipped.
    if (!Is(m_reader, QLatin1String("document")))
        throw DocxError(QStringLiteral("文件中没有Word文档的正文"));
    // One edit block for the whole document: the text is laid out once, at
    // the end, not after every run.
    m_cursor.beginEditBlock();
    while (m_reader.readNextStartElement()) {
        if (Is(m_reader, QLatin1String("body")))
            readBlocks(0, QString());
        else
            m_reader.skipCurrentElement();
    }
    m_cursor.endEditBlock();
}

void BodyReader::readHeaderFooter()
{
    // The root of a header or footer part is not checked by name; the children of the first
    // element are read as blocks.
    if (!m_reader.readNextStartElement())
        return;
    m_cursor.beginEditBlock();
    readBlocks(0, QString());
    m_cursor.endEditBlock();
}

void BodyReader::readBlocks(int depth, const QString& tableStyle)
{
    while (m_reader.readNextStartElement())
        readBlockElement(depth, tableStyle);
}

void BodyReader::readBlockElement(int depth, const QString& tableStyle)
{
    // Elements outside the Word namespace, and any past MaxNesting, are consumed whole, so
    // recursion stops there.
    if (!IsWord(m_reader) || depth > ReadLimits::MaxNesting) {
        m_reader.skipCurrentElement();
        return;
    }
    const auto name = m_reader.name();
    if (name == QLatin1String("p"))
        readParagraph(depth, tableStyle);
    else if (name == QLatin1String("tbl"))
        m_tableDepth < 6 ? readTable(depth) : readTableAsParagraphs(depth, tableStyle);
    else if (name == QLatin1String("sdt"))
        readContentControl(depth, [&] { readBlocks(depth + 1, tableStyle); });
    else if (name == QLatin1String("customXml") || name == QLatin1String("ins") || name == QLatin1String("moveTo"))
        readBlocks(depth + 1, tableStyle);
    else if (name == QLatin1String("sectPr"))
        ReadSection(m_reader, section);
    else
        m_reader.skipCurrentElement(); // deleted text, bookmarks, embedded foreign chunks...
}

template <class ReadContent> void BodyReader::readContentControl(int depth, ReadContent readContent)
{
    while (m_reader.readNextStartElement()) {
        // Only sdtContent is read; the control's property elements are skipped, and at MaxNesting
        // the content is skipped too.
        if (Is(m_reader, QLatin1String("sdtContent")) && depth < ReadLimits::MaxNesting)
            readContent();
        else
            m_reader.skipCurrentElement();
    }
}

void BodyReader::beginBlock(const QTextBlockFormat& blockFormat, const QTextCharFormat& markFormat)
{
    // Counted first, so a paragraph over the limit throws before the document is touched.
    m_context.limits.countParagraph();
    // The document starts with one empty block. The first paragraph takes it over instead of
    // inserting another, so no blank line leads the text.
    if (m_fresh) {
        m_cursor.setBlockFormat(blockFormat);
        m_cursor.setBlockCharFormat(markFormat);
        m_fresh = false;
    } else {
        m_cursor.insertBlock(blockFormat, markFormat);
    }
}

void BodyReader::readParagraph(int depth, const QString& tableStyle)
{
    ParaProps direct;
    ParaProps props;
    QTextBlock first;
    bool started = false;
    // The block is made lazily. pPr is honoured only as the first child, so the first other child,
    // or the paragraph's end, creates the block with the properties already known.
    auto start = [&] {
        if (started)
            return;
        started = true;
        // Resolved through the styles once per style, not per paragraph.
        const QString styleKey = direct.style + u'\x1d' + tableStyle;
        auto base = m_paragraphBases.constFind(styleKey);
        if (base == m_paragraphBases.constEnd())
            base = m_paragraphBases.insert(styleKey, m_context.styles.paragraph(direct.style, tableStyle));
        props = *base;
        props.override(direct);
        // The paragraph mark's run gives the block's char format and the point size for indents
        // counted in characters.
        const ResolvedRun& mark = resolveRun(direct.style, tableStyle, direct.markRun);
        // Runs read next resolve their formats against these two styles.
        m_paragraphStyle = direct.style;
        m_tableStyle = tableStyle;
        beginBlock(props.toFormat(mark.points), mark.format);
        first = m_cursor.block();
        joinList(props);
    };
    while (m_reader.readNextStartElement()) {
        // A pPr after content has started goes to readInline, which skips it as an unknown
        // element.
        if (!started && Is(m_reader, QLatin1String("pPr"))) {
            direct = ParaProps::Parse(m_reader, m_context.theme);
            continue;
        }
        start();
        readInline(depth + 1);
    }
    // An empty paragraph still gets its block.
    start();
    // Indents given in characters count in the size of the paragraph's
    // text, known once its first run is read.
    if (props.countsInCharacters() && first.isValid() && !first.begin().atEnd() && !first.textList()) {
        const double points = first.begin().fragment().charFormat().fontPointSize();
        if (points > 0) {
            QTextBlockFormat format = props.toFormat(points);
            // The page-break policy is carried over because pageBreak may have set it on this
            // block after its first format.
            format.setPageBreakPolicy(first.blockFormat().pageBreakPolicy());
            QTextCursor(first).setBlockFormat(format);
        }
    }
}

// A numbered or bulleted paragraph joins the list of its numbering instance
// and level; the numbering's own indents apply, as in Word.
void BodyReader::joinList(const ParaProps& props)
{
    // A missing or non-positive numId means the paragraph is not in a list.
    if (!props.numId || *props.numId <= 0)
        return;
    const int level = props.numLevel.value_or(0);
    const auto format = m_context.numbering.listFormat(*props.numId, level);
    // An unknown instance, or a level formatted "none", leaves the paragraph as plain text with
    // its own indents.
    if (!format)
        return;
    QTextBlockFormat block = m_cursor.blockFormat();
    block.setLeftMargin(0);
    block.setTextIndent(0);
    m_cursor.setBlockFormat(block);
    // Instance and level share one key: numId 3 at level 1 gives (3 << 4) | 1 = 49. Paragraphs
    // with the same key join one QTextList, so numbering continues across the part even with other
    // paragraphs between them.
    const qint64 key = (qint64(*props.numId) << 4) | level;
    if (QTextList* list = m_lists.value(key))
        list->add(m_cursor.block());
    else
        m_lists.insert(key, m_cursor.createList(*format));
}

// One element of a paragraph's content.
void BodyReader::readInline(int depth)
{
    if (depth > ReadLimits::MaxNesting) {
        m_reader.skipCurrentElement();
        return;
    }
    if (!IsWord(m_reader)) {
        m_reader.skipCurrentElement(); // formulas, other vocabularies
        return;
    }
    const auto name = m_reader.name();
    if (name == QLatin1String("r")) {
        readRun();
    } else if (name == QLatin1String("fldSimple")) {
        // A simple field: its runs are its shown result.
        m_fields.push_back({Attr(m_reader, QLatin1String("instr")), true, false});
        while (m_reader.readNextStartElement())
            readInline(depth + 1);
        endField(m_cursor.charFormat());
    } else if (name == QLatin1String("hyperlink") || name == QLatin1String("smartTag") ||
               name == QLatin1String("customXml") || name == QLatin1String("ins") || name == QLatin1String("moveTo") ||
               name == QLatin1String("dir") || name == QLatin1String("bdo")) {
        // Containers whose runs are ordinary text: links, inserted revisions.
        while (m_reader.readNextStartElement())
            readInline(depth + 1);
    } else if (name == QLatin1String("sdt")) {
        readContentControl(depth, [&] {
            while (m_reader.readNextStartElement())
                readInline(depth + 1);
        });
    } else {
        m_reader.skipCurrentElement(); // deleted revisions, bookmarks, comments, proofing marks...
    }
}

// Word repeats the same few formats over thousands of runs: each is
// resolved through the styles once.
const BodyReader::ResolvedRun& BodyReader::resolveRun(const QString& paragraphStyle, const QString& tableStyle,
                                                      const RunProps& direct)
{
    // Both styles and the direct properties' key make the cache key. Callers use the returned
    // reference at once, since a later insert into m_runFormats can move entries.
    const QString key = paragraphStyle + u'\x1d' + tableStyle + u'\x1d' + direct.key();
    auto cached = m_runFormats.constFind(key);
    if (cached == m_runFormats.constEnd()) {
        RunProps props = m_context.styles.run(paragraphStyle, direct.style, tableStyle);
        props.override(direct);
        cached =
            m_runFormats.insert(key, {props.toFormat(), props.hidden.value_or(false), props.pointSize.value_or(10.5)});
    }
    return *cached;
}

void BodyReader::insertText(const QString& text, const QTextCharFormat& format)
{
    // Text inside any open field's instruction part is dropped, and empty text counts no run.
    if (text.isEmpty() || inFieldInstruction())
        return;
    m_context.limits.countRun();
    if (m_fields.empty()) {
        m_cursor.insertText(text, format);
        return;
    }
    // The shown result of a field: the outermost field's instruction.
    QTextCharFormat result = format;
    // Each fragment of a result carries the outermost instruction, so a nested field reads as part
    // of the outer one.
    result.setProperty(FieldInstructionProperty, m_fields.front().instruction);
    for (Field& field : m_fields)
        field.resultShown = true;
    m_cursor.insertText(text, result);
}

bool BodyReader::inFieldInstruction() const
{
    // True while any open field, not only the innermost, is still before its separate.
    for (const Field& field : m_fields)
        if (!field.showingResult)
            return true;
    return false;
}

void BodyReader::fieldChar(const QString& type, const QTextCharFormat& format)
{
    if (type == QLatin1String("begin")) {
        // Beyond 16 open fields, a further begin is not recorded.
        if (m_fields.size() < 16)
            m_fields.push_back({});
    } else if (type == QLatin1String("separate")) {
        // A separate switches the innermost field from instruction to result.
        if (!m_fields.empty())
            m_fields.back().showingResult = true;
    } else if (type == QLatin1String("end")) {
        endField(format);
    }
}

void BodyReader::endField(const QTextCharFormat& format)
{
    if (m_fields.empty())
        return;
    const Field field = m_fields.back();
    // A page number Word saved without a shown result still shows one, so
    // the field is not lost.
    if (!field.resultShown && m_fields.size() == 1) {
        m_fields.back().showingResult = true;
        insertText(standInResult(field.instruction), format);
    }
    m_fields.pop_back();
}

void BodyReader::readRun()
{
    RunProps direct;
    QTextCharFormat format;
    bool hidden = false;
    bool started = false;
    QString text;
    // Text is gathered across <w:t>, tabs and breaks and inserted as one fragment. flush runs
    // before anything that inserts content of its own, so document order holds; hidden runs are
    // read but never inserted.
    auto flush = [&] {
        if (!text.isEmpty() && !hidden)
            insertText(text, format);
        text.clear();
    };
    while (m_reader.readNextStartElement()) {
        // rPr counts only as the run's first child; a later one falls through to the skip at the
        // bottom of the loop.
        if (!started && Is(m_reader, QLatin1String("rPr"))) {
            direct = RunProps::Parse(m_reader, m_context.theme);
            continue;
        }
        // The format is resolved lazily, so the direct properties from rPr are already known.
        if (!started) {
            started = true;
            const ResolvedRun& resolved = resolveRun(m_paragraphStyle, m_tableStyle, direct);
            format = resolved.format;
            hidden = resolved.hidden;
        }
        if (m_reader.name() == QLatin1String("AlternateContent") && m_reader.namespaceUri() == kMarkupCompatibility) {
            flush();
            readPicture(format);
            continue;
        }
        if (!IsWord(m_reader)) {
            m_reader.skipCurrentElement();
            continue;
        }
        const auto name = m_reader.name();
        if (name == QLatin1String("t")) {
            const bool preserve =
                m_reader.attributes().value(kXmlNamespace, QLatin1String("space")) == QLatin1String("preserve");
            // readElementText consumes the end tag, hence the continue past the skip at the bottom
            // of the loop.
            text += cleanText(m_reader.readElementText(QXmlStreamReader::SkipChildElements), preserve);
            continue;
        }
        if (name == QLatin1String("drawing") || name == QLatin1String("pict")) {
            flush();
            readPicture(format);
            continue;
        }
        if (name == QLatin1String("instrText")) {
            const QString code = m_reader.readElementText(QXmlStreamReader::SkipChildElements);
            // Instruction text goes only to the innermost field, and only before its separate.
            // Appending stops once the instruction reaches 4096 characters.
            if (!m_fields.empty() && !m_fields.back().showingResult && m_fields.back().instruction.size() < 4096)
                m_fields.back().instruction += code;
            continue;
        }
        if (name == QLatin1String("fldChar")) {
            // Pending text is flushed under the field state it was read in, before fieldChar
            // changes that state.
            flush();
            fieldChar(Attr(m_reader, QLatin1String("fldCharType")), format);
        } else if (name == QLatin1String("tab") || name == QLatin1String("ptab")) {
            text += QLatin1Char('\t');
        } else if (name == QLatin1String("br")) {
            const QString type = Attr(m_reader, QLatin1String("type"));
            // A page break splits the paragraph, a column break is dropped, and any other br is a
            // line break.
            if (type == QLatin1String("page")) {
                flush();
                pageBreak();
            } else if (type != QLatin1String("column")) {
                text += QChar(QChar::LineSeparator);
            }
        } else if (name == QLatin1String("cr")) {
            text += QChar(QChar::LineSeparator);
        } else if (name == QLatin1String("noBreakHyphen")) {
            // A non-breaking hyphen becomes a plain hyphen.
            text += QLatin1Char('-');
        }
        // Deleted text, symbols of private fonts and rendering hints are not
        // text of the document.
        m_reader.skipCurrentElement();
    }
    // Inserts the text left at the end of the run.
    flush();
}

void BodyReader::readPicture(const QTextCharFormat& around)
{
    // ReadPictureElement consumes the element. A picture that yields no XML, or sits in a field's
    // instruction, is dropped before it is counted, so it uses none of the limit.
    const PictureElement picture = ReadPictureElement(m_reader, m_context.source);
    if (picture.xml.isEmpty() || inFieldInstruction())
        return;
    if (++m_context.limits.pictures > ReadLimits::MaxPictures)
        throw DocxError(QStringLiteral("文件中的图片过多"));
    QByteArray data;
    const Relationship relationship = m_context.relationships.value(picture.relationshipId);
    // Bytes are loaded only for an internal relationship with a target; otherwise PictureFormat
    // gets empty data.
    if (!relationship.external && !relationship.target.isEmpty())
        data = m_context.package.part(relationship.target, false).value_or(QByteArray());
    QTextImageFormat format = PictureFormat(*m_cursor.document(), picture, data);
    // Keeps the surrounding run's vertical alignment, so a picture in a superscript run stays
    // raised.
    format.setVerticalAlignment(around.verticalAlignment());
    m_context.limits.countRun();
    // The picture stands in the text as one object replacement character carrying the image
    // format, and counts as a run.
    m_cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
}

// A page break inside a paragraph: what follows starts a new page.
void BodyReader::pageBreak()
{
    QTextBlockFormat format = m_cursor.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    // A block's length includes its separator, so 1 means empty; the break is then only a policy
    // on the current block.
    if (m_cursor.block().length() <= 1) {
        m_cursor.setBlockFormat(format);
        return;
    }
    // The rest of the paragraph continues in a new block on the next page, without first-line
    // indent or space above, as it is not a new paragraph.
    format.setTextIndent(0);
    format.setTopMargin(0);
    m_context.limits.countParagraph();
    m_cursor.insertBlock(format, m_cursor.blockCharFormat());
}

} // namespace docx
