// How the Word reader copes with files built to be slow or large: one
// paragraph of 175,000 formatted runs (Word writes hundreds of runs into one
// paragraph on its own), a file of far more paragraphs than any template, and
// a main part of 60 MB. Each is read in a process of its own, which prints
// the read time (wall clock, and the processor time it took, which other
// programs on a busy machine do not inflate), the outcome and its peak memory
// (of the whole process, building the file included).
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_word_reader
#include "documents/docx/DocxReader.h"
#include "documents/docx/writer/DocxZip.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextDocument>
#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
const char kHead[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                     "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>";
const char kTail[] = "</w:body></w:document>";

QByteArray package(const QByteArray& documentXml)
{
    return docx::ZipParts(QList<std::pair<QString, QByteArray>>{{QStringLiteral("word/document.xml"), documentXml}});
}

QByteArray manyRuns(int runs)
{
    QByteArray xml = kHead;
    xml += "<w:p>";
    for (int i = 0; i < runs; ++i)
        xml +=
            i % 2 ? "<w:r><w:rPr><w:b/></w:rPr><w:t>甲</w:t></w:r>" : "<w:r><w:rPr><w:i/></w:rPr><w:t>乙</w:t></w:r>";
    return package(xml + "</w:p>" + kTail);
}

QByteArray manyParagraphs(int paragraphs)
{
    QByteArray xml = kHead;
    for (int i = 0; i < paragraphs; ++i)
        xml += "<w:p><w:r><w:t>段</w:t></w:r></w:p>";
    return package(xml + kTail);
}

// Reads in a child process: its time and memory are the read's alone.
void measure(const char* what, const std::function<QByteArray()>& make)
{
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        const QByteArray file = make();
        QElapsedTimer timer;
        rusage before{};
        getrusage(RUSAGE_SELF, &before);
        timer.start();
        QString outcome;
        try {
            const auto document = ReadDocx(file);
            outcome = QStringLiteral("read, %1 characters").arg(document->characterCount());
        } catch (const DocxError& error) {
            outcome = QStringLiteral("refused: %1").arg(error.reason());
        }
        const double ms = timer.nsecsElapsed() / 1e6;
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
        const double cpu =
            seconds(usage.ru_utime) + seconds(usage.ru_stime) - seconds(before.ru_utime) - seconds(before.ru_stime);
        std::printf("  %-44s %7.1f ms (CPU %6.1f ms)  peak %6.1f MB  file %6.1f KB  %s\n", what, ms, cpu * 1000,
                    usage.ru_maxrss / 1024.0, file.size() / 1024.0, qPrintable(outcome));
        std::fflush(stdout);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
}
} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    std::printf("Word reader on hostile files (time of the read; peak memory of the whole process):\n");
    measure("one paragraph of 84,000 runs", [] { return manyRuns(84000); });
    measure("one paragraph of 175,000 formatted runs", [] { return manyRuns(175000); });
    measure("100,000 paragraphs (the most it reads)", [] { return manyParagraphs(100000); });
    measure("150,000 paragraphs (beyond the limit)", [] { return manyParagraphs(150000); });
    measure("1.7 million paragraphs, a 60 MB main part", [] { return manyParagraphs(1700000); });
    return 0;
}
