// The Word reader on any bytes, driven by libFuzzer. A document or a
// DocxError are both fine; a crash, a sanitizer report, a hang or runaway
// memory is a fault. A Word file is a zip whose parts are checked against
// their checksums, so mutated zips rarely get past the container: an input
// that is not a zip (it does not start with "PK") is taken as the main
// document part and packed into a minimal Word file first, so the XML reader
// is reached with every input.
#include "documents/docx/DocxReader.h"
#include "documents/docx/writer/DocxZip.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QTextDocument>
#include <cstddef>
#include <cstdint>

namespace {
QByteArray packedAsWordFile(const QByteArray& documentXml)
{
    return docx::ZipParts(QList<std::pair<QString, QByteArray>>{{QStringLiteral("word/document.xml"), documentXml}});
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Fonts and text formats need a Gui application; it gets no command line
    // of its own, so that libFuzzer's options stay libFuzzer's.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argc > 0 ? (*argv)[0] : const_cast<char*>("fuzz_docx_reader")), nullptr};
    static QGuiApplication application(qtArgc, qtArgv);
    // Qt's and QuaZip's warnings on damaged files ("QBuffer::seek: Invalid
    // pos") would fill the log and slow the run; a fatal message still aborts.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QByteArray file = input.startsWith("PK") ? input : packedAsWordFile(input);
    try {
        ReadDocx(file);
    } catch (const DocxError&) {
        // A clean refusal is a correct answer to a damaged file.
    }
    return 0;
}
