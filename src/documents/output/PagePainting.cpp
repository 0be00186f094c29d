#include "documents/output/PagePainting.h"

#include "documents/docx/TemplateParts.h"
#include "documents/output/PageFields.h"
#include "documents/output/PageFlow.h"
#include "documents/output/TextItemRecorder.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <algorithm>

namespace output {
using namespace docx;

namespace {
QPageLayout SheetOf(const PageSetup& page)
{
    // Word states the sheet as it lies; a printer wants the portrait size
    // and the orientation.
    const double shortSide = std::min(page.width, page.height) / 20.0;
    const double longSide = std::max(page.width, page.height) / 20.0;
    const QPageSize size(QSizeF(shortSide, longSide), QPageSize::Point, QString(), QPageSize::FuzzyMatch);
    return QPageLayout(size, page.landscape() ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

void draw(QPainter& painter, const QTextDocument& document, const QRectF& clip)
{
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = clip;
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);
}

// The number of pages that show something of the body. Empty paragraphs at the
// end of a template (Word keeps one before its section mark) that the layout
// pushes onto a page of their own would print a sheet with nothing but the
// letterhead and count it in "共 Y 页"; such a page is left out.
int PagesWithContent(const QTextDocument& body, int laidOutPages, double pageHeight)
{
    for (QTextBlock block = body.lastBlock(); block.isValid(); block = block.previous()) {
        if (block.text().trimmed().isEmpty())
            continue;
        // Where the block's last line ends: the layout moves a line that
        // does not fit onto the next page without moving the block's own
        // rectangle, so the lines tell where the text really stands.
        const QTextLayout* layout = block.layout();
        if (!layout || layout->lineCount() == 0)
            return laidOutPages;
        const QRectF rect = body.documentLayout()->blockBoundingRect(block);
        const QTextLine last = layout->lineAt(layout->lineCount() - 1);
        const double bottom = rect.top() + last.y() + last.height();
        const int lastPage = static_cast<int>(std::max(0.0, bottom - 1) / pageHeight) + 1;
        return std::clamp(lastPage, 1, laidOutPages);
    }
    return laidOutPages;
}

// The page numbers a header or footer is measured with: as wide as the
// widest a real page shows.
constexpr int MeasuringNumber = 888;
} // namespace

PagedDocument::PagedDocument(const QTextDocument& source, QPagedPaintDevice& device)
    : m_source(source), m_device(device), m_page(PageSetupOf(source))
{
    // The whole sheet is ours; the document's own margins place the text.
    device.setPageLayout(SheetOf(m_page));
    m_sheet = QSizeF(device.width(), device.height());

    // A header taller than the space above the body pushes the body down,
    // as Word does; a footer likewise pushes the body's end up.
    double top = m_page.top;
    double bottom = m_page.bottom;
    const double deviceToTwips = 1440.0 / std::max(1, device.logicalDpiY());
    for (int number : {1, 2, 3}) {
        if (const auto header = partForPage(true, number))
            top = std::max(top, m_page.header + header->size().height() * deviceToTwips);
        if (const auto footer = partForPage(false, number))
            bottom = std::max(bottom, m_page.footer + footer->size().height() * deviceToTwips);
    }

    m_body.reset(source.clone());
    // Laid out once, when device, margins and sheet are all set: each of
    // them set on a live layout would lay the whole document out again.
    m_body->setLayoutEnabled(false);
    m_body->documentLayout()->setPaintDevice(&device);
    QTextFrameFormat root = m_body->rootFrame()->frameFormat();
    // Margins are given in layout pixels; the layout scales them to the device.
    root.setTopMargin(TwipsToPixels(top));
    root.setBottomMargin(TwipsToPixels(bottom));
    root.setLeftMargin(TwipsToPixels(m_page.left));
    root.setRightMargin(TwipsToPixels(m_page.right));
    m_body->rootFrame()->setFrameFormat(root);
    m_body->setPageSize(m_sheet);
    UseWordLineMetrics(*m_body, device.logicalDpiY() / PixelsPerInch());
    m_body->setLayoutEnabled(true);
    KeepParagraphsTogether(*m_body, m_sheet.height());
    m_pages = PagesWithContent(*m_body, m_body->pageCount(), m_sheet.height());
}

PagedDocument::~PagedDocument() = default;

int PagedDocument::pageCount() const
{
    return m_pages;
}

double PagedDocument::twipsToDevice(double twips) const
{
    return twips * m_device.logicalDpiY() / 1440.0;
}

std::unique_ptr<QTextDocument> PagedDocument::laidOut(std::unique_ptr<QTextDocument> part) const
{
    if (!part)
        return nullptr;
    part->documentLayout()->setPaintDevice(&m_device);
    part->setDocumentMargin(0);
    part->setPageSize(QSizeF(twipsToDevice(m_page.textWidth()), 1e9));
    part->setTextWidth(twipsToDevice(m_page.textWidth()));
    ScaleFirstLineIndents(*part, m_device.logicalDpiY() / PixelsPerInch());
    return part;
}

std::unique_ptr<QTextDocument> PagedDocument::partForPage(bool header, int number) const
{
    const TemplateParts* parts = TemplateParts::Of(m_source);
    if (!parts)
        return nullptr;
    const HeaderFooterKind kind = KindForPage(m_page, number);
    const QTextDocument* part = header ? parts->header(kind) : parts->footer(kind);
    if (!part || part->isEmpty())
        return nullptr;
    const int count = m_pages > 0 ? m_pages : MeasuringNumber;
    return laidOut(WithPageNumbers(part, m_pages > 0 ? number : MeasuringNumber, count));
}

void PagedDocument::paintPage(QPainter& painter, int index) const
{
    const double left = twipsToDevice(m_page.left);
    if (const auto header = partForPage(true, index + 1)) {
        painter.save();
        painter.translate(left, twipsToDevice(m_page.header));
        draw(painter, *header, QRectF(QPointF(0, 0), header->size()));
        painter.restore();
    }
    if (const auto footer = partForPage(false, index + 1)) {
        painter.save();
        painter.translate(left, m_sheet.height() - twipsToDevice(m_page.footer) - footer->size().height());
        draw(painter, *footer, QRectF(QPointF(0, 0), footer->size()));
        painter.restore();
    }
    painter.save();
    painter.translate(0, -index * m_sheet.height());
    draw(painter, *m_body, QRectF(0, index * m_sheet.height(), m_sheet.width(), m_sheet.height()));
    painter.restore();
}

bool PaintPages(const QTextDocument& document, QPagedPaintDevice& device, QList<PaintedText>* textItems)
{
    const PagedDocument pages(document, device);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (int index = 0; index < pages.pageCount(); ++index) {
        if (index > 0 && !device.newPage())
            return false;
        pages.paintPage(painter, index);
    }
    if (!painter.end())
        return false;
    if (textItems) {
        // The same pages once more, on a device that only notes the text.
        TextItemRecorder recorder(device);
        QPainter notes(&recorder);
        for (int index = 0; index < pages.pageCount(); ++index)
            pages.paintPage(notes, index);
        notes.end();
        *textItems = recorder.texts();
    }
    return true;
}

} // namespace output
