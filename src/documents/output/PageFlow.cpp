#include "documents/output/PageFlow.h"

#include "documents/docx/DocxFormat.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <vector>

namespace output {
using namespace docx;

namespace {

// The height of one single-spaced line of `face` at `points`, in layout
// pixels: the face's ascent and descent as the system provides the face
// named (its own, or the one that stands in for it by name).
double SingleLine(const QString& face, double points)
{
    static QHash<QString, double> known;
    const QString key = face + u'\x1f' + QString::number(points);
    if (const auto found = known.constFind(key); found != known.constEnd())
        return *found;
    QFont font(face);
    font.setPointSizeF(points);
    const double height = QFontMetricsF(font).height();
    known.insert(key, height);
    return height;
}

double SingleLineOf(const QTextCharFormat& format, const QTextDocument& document)
{
    const RunFonts fonts = FontsOf(format, document);
    double points = format.fontPointSize();
    if (points <= 0)
        points = document.defaultFont().pointSizeF();
    if (points <= 0)
        points = 12;
    return std::max(SingleLine(fonts.ascii, points), SingleLine(fonts.eastAsia, points));
}

// Word measures a line by the largest text on it; a paragraph's largest
// text (or, when empty, its mark) stands in for each of its lines.
// Negative when the paragraph holds a picture, whose height counts instead.
double SingleLineOf(const QTextBlock& block)
{
    const QTextDocument& document = *block.document();
    double single = 0;
    bool hasText = false;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.charFormat().isImageFormat())
            return -1;
        single = std::max(single, SingleLineOf(fragment.charFormat(), document));
        hasText = true;
    }
    if (!hasText)
        single = SingleLineOf(block.charFormat(), document);
    return single;
}

void UseWordLineHeight(const QTextBlock& block, QTextBlockFormat& format)
{
    const double single = SingleLineOf(block);
    if (single <= 0)
        return;
    double height = single;
    switch (format.lineHeightType()) {
    case QTextBlockFormat::FixedHeight:
    case QTextBlockFormat::LineDistanceHeight:
        return;
    case QTextBlockFormat::ProportionalHeight:
        height = single * format.lineHeight() / 100.0;
        break;
    case QTextBlockFormat::MinimumHeight:
        height = std::max(single, format.lineHeight());
        break;
    default:
        break;
    }
    format.setLineHeight(height, QTextBlockFormat::FixedHeight);
}

} // namespace

namespace {
void AdjustParagraphs(QTextDocument& document, double deviceScale, bool wordLineHeights)
{
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        format.setTextIndent(format.textIndent() * deviceScale);
        if (wordLineHeights)
            UseWordLineHeight(block, format);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
    cursor.endEditBlock();
}
} // namespace

void UseWordLineMetrics(QTextDocument& body, double deviceScale)
{
    AdjustParagraphs(body, deviceScale, true);
}

void ScaleFirstLineIndents(QTextDocument& part, double deviceScale)
{
    AdjustParagraphs(part, deviceScale, false);
}

namespace {

// Where a paragraph's lines stand: the pages of its first and last line
// (from 0), as the layout has placed them.
struct Placement {
    int firstPage = 0;
    int lastPage = 0;
};

Placement PlacementOf(const QTextDocument& body, const QTextBlock& block, double pageHeight)
{
    const QRectF rect = body.documentLayout()->blockBoundingRect(block);
    const QTextLayout* layout = block.layout();
    if (!layout || layout->lineCount() == 0) {
        const int page = static_cast<int>(rect.top() / pageHeight);
        return {page, page};
    }
    const QTextLine first = layout->lineAt(0);
    const QTextLine last = layout->lineAt(layout->lineCount() - 1);
    // A line's bottom that touches the next page's top still stands on its own page.
    auto pageOf = [&](double y) { return static_cast<int>(std::max(0.0, y) / pageHeight); };
    return {pageOf(rect.top() + first.y() + first.height() / 2), pageOf(rect.top() + last.y() + last.height() / 2)};
}

// The body's paragraphs in order; a table or frame between them is a null
// block, across which nothing is kept together.
std::vector<QTextBlock> TopLevelParagraphs(const QTextDocument& body)
{
    std::vector<QTextBlock> paragraphs;
    for (auto it = body.rootFrame()->begin(); !it.atEnd(); ++it)
        paragraphs.push_back(it.currentFrame() ? QTextBlock() : it.currentBlock());
    return paragraphs;
}

void BreakBefore(QTextDocument& body, const QTextBlock& block)
{
    QTextBlockFormat format = block.blockFormat();
    format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor cursor(&body);
    cursor.setPosition(block.position());
    cursor.setBlockFormat(format);
}

// The paragraph that should begin a new page so that the ones that keep
// together stay together, or an invalid block when all stand as they should.
QTextBlock FirstToMove(const QTextDocument& body, double pageHeight)
{
    const std::vector<QTextBlock> paragraphs = TopLevelParagraphs(body);
    std::vector<Placement> places(paragraphs.size());
    for (size_t i = 0; i < paragraphs.size(); ++i)
        if (paragraphs[i].isValid())
            places[i] = PlacementOf(body, paragraphs[i], pageHeight);
    // A paragraph begins a page when the one before it ends on an earlier page.
    auto beginsPage = [&](size_t i) {
        return i == 0 || (paragraphs[i - 1].isValid() && places[i - 1].lastPage < places[i].firstPage);
    };
    for (size_t i = 0; i < paragraphs.size(); ++i) {
        if (!paragraphs[i].isValid())
            continue;
        const QTextBlockFormat format = paragraphs[i].blockFormat();
        if (KeepsLinesTogether(format) && places[i].firstPage != places[i].lastPage && !beginsPage(i))
            return paragraphs[i];
        const bool nextOnLaterPage =
            i + 1 < paragraphs.size() && paragraphs[i + 1].isValid() && places[i].lastPage < places[i + 1].firstPage;
        if (KeepsWithNext(format) && nextOnLaterPage) {
            // The whole run of paragraphs kept with their next goes over.
            size_t start = i;
            while (start > 0 && paragraphs[start - 1].isValid() && KeepsWithNext(paragraphs[start - 1].blockFormat()) &&
                   !beginsPage(start))
                --start;
            if (!beginsPage(start))
                return paragraphs[start];
        }
    }
    return {};
}

} // namespace

void KeepParagraphsTogether(QTextDocument& body, double pageHeight)
{
    if (pageHeight <= 0)
        return;
    // Each move can only push text further down; a document has fewer
    // paragraphs to move than this.
    for (int moves = 0; moves < 1000; ++moves) {
        body.documentLayout()->documentSize(); // lays the whole body out
        const QTextBlock block = FirstToMove(body, pageHeight);
        if (!block.isValid())
            return;
        BreakBefore(body, block);
    }
}

} // namespace output
