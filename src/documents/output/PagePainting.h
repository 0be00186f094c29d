#pragma once
#include "documents/docx/DocxFormat.h"
#include "documents/output/TextItemRecorder.h"

#include <QSizeF>
#include <QStringList>
#include <memory>

class QPagedPaintDevice;
class QPainter;
class QTextDocument;

namespace output {

// A document laid out on the sheets of one device (a printer or a PDF
// writer) as the template's page asks: its sheet size and orientation, its
// margins, and its header and footer on every page, page numbers filled in.
class PagedDocument {
public:
    // Sets the device's page to the document's sheet and lays the body out.
    PagedDocument(const QTextDocument& document, QPagedPaintDevice& device);
    ~PagedDocument();
    PagedDocument(const PagedDocument&) = delete;
    PagedDocument& operator=(const PagedDocument&) = delete;

    int pageCount() const;
    // Paints page `index` (from 0) with its header and footer. The painter
    // may be on another device of the same metrics as the one laid out for.
    void paintPage(QPainter& painter, int index) const;

private:
    // A header or footer laid out for page `number`, or null when that page
    // has none.
    std::unique_ptr<QTextDocument> partForPage(bool header, int number) const;
    std::unique_ptr<QTextDocument> laidOut(std::unique_ptr<QTextDocument> part) const;
    double twipsToDevice(double twips) const;

    const QTextDocument& m_source;
    QPagedPaintDevice& m_device;
    docx::PageSetup m_page;
    QSizeF m_sheet;
    std::unique_ptr<QTextDocument> m_body;
    int m_pages = 0;
};

// Paints every page of the document on the device. With `textItems`, also
// lists the text of every piece of text painted, in the order painted (what
// the PDF text map is corrected from). False if the device could not be
// painted on.
bool PaintPages(const QTextDocument& document, QPagedPaintDevice& device, QList<PaintedText>* textItems = nullptr);

} // namespace output
