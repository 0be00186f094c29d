/*
 * Prints a document to the system printer, or, when a PDF path has been set, to that file. The
 * path is held in one function-local static, so it applies to every print until it is set again.
 * It takes precedence over the printer check, so printing also works where no printer is
 * installed.
 */
#include "documents/output/DocumentPrinting.h"

#include "common/ShowMessage.h"
#include "documents/output/DocumentOutput.h"
#include "documents/output/PagePainting.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace {
QString& outputFile()
{
    static QString path;
    return path;
}
} // namespace

void SetPrintOutputFile(const QString& pdfPath)
{
    outputFile() = pdfPath;
}

void PrintDocument(const QTextDocument& document)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!outputFile().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(outputFile());
    } else if (QPrinterInfo::availablePrinters().isEmpty()) {
        ShowMessage(QStringLiteral("没有找到可用的打印机，无法打印。请先安装或连接打印机后再试，"
                                   "也可以先用“另存为”保存为PDF文件。"),
                    QMessageBox::Warning);
        return;
    }
    // With full page set, painting covers the whole sheet, and PaintPages places the template's
    // margins itself.
    printer.setFullPage(true);
    printer.setDocName(QStringLiteral("Quillmere"));
    // Printed to a file, the PDF's text map is corrected as a saved PDF's is.
    QList<output::PaintedText> textItems;
    const bool toFile = !outputFile().isEmpty();
    // Text items are collected only when printing to a file, where the corrected map is then
    // written back into the PDF just printed.
    if (!output::PaintPages(document, printer, toFile ? &textItems : nullptr))
        ShowMessage(QStringLiteral("打印机无法开始打印，请检查打印机后再试。"), QMessageBox::Warning);
    else if (toFile)
        CorrectPdfFile(outputFile(), textItems);
}
