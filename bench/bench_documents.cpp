// How long the document engine takes on the longest template: loading and
// filling it, laying it out in an editable view, and saving it in each
// format. Prints the median of several runs of each step, in milliseconds.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_documents [runs]
#include "DocumentOutput.h"
#include "TemplateDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {
const QStringList kTemplates = {
    QStringLiteral("律师函违约类"),       QStringLiteral("律师函侵权类"),       QStringLiteral("取保候审申请书"),
    QStringLiteral("委托律师合同民事类"), QStringLiteral("委托律师合同刑事类"),
};

double medianMs(int runs, const std::function<void()>& step)
{
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        step();
        times << timer.nsecsElapsed() / 1e6;
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Every placeholder of the document filled with a text of realistic length.
void fillAll(QTextDocument& document)
{
    static const QRegularExpression placeholder(QStringLiteral("\\{[^{}]{1,20}\\}"));
    QSet<QString> seen;
    for (const auto& match : placeholder.globalMatch(document.toPlainText())) {
        const QString name = match.captured();
        if (!seen.contains(name)) {
            seen.insert(name);
            FillPlaceholder(document, name, QStringLiteral("北京某某科技有限公司（示例文字）"));
        }
    }
}

std::unique_ptr<QTextDocument> filledContract(const QString& name)
{
    auto document = LoadTemplate(name);
    const auto clauses = LoadTemplate(name + QStringLiteral("二条后"));
    fillAll(*document);
    QTextCursor cursor(document.get());
    PasteAtPlaceholder(cursor, QStringLiteral("{第二条以后的条款}"), CopyWholeDocument(*clauses));
    return document;
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;

    // The longest template, its added clauses included.
    QString longest;
    int longestSize = 0;
    for (const QString& name : kTemplates) {
        const int size = name.startsWith(QStringLiteral("委托")) ? filledContract(name)->characterCount()
                                                                 : LoadTemplate(name)->characterCount();
        if (size > longestSize) {
            longest = name;
            longestSize = size;
        }
    }
    const bool contract = longest.startsWith(QStringLiteral("委托"));
    auto fill = [&] {
        if (contract)
            return filledContract(longest);
        auto document = LoadTemplate(longest);
        fillAll(*document);
        return document;
    };
    std::printf("longest template: %s (%d characters filled), median of %d runs\n", qPrintable(longest), longestSize,
                runs);

    std::printf("  load and fill:            %8.2f ms\n", medianMs(runs, [&] { fill(); }));

    std::printf("  show in the editable view:%8.2f ms\n", medianMs(runs, [&] {
                    QTextEdit view;
                    view.resize(545, 425);
                    auto document = fill();
                    document->setParent(&view);
                    view.setDocument(document.release());
                    view.show();
                    view.document()->documentLayout()->documentSize(); // the whole layout, not just what is visible
                    QCoreApplication::processEvents();
                }));

    const auto document = fill();
    QTemporaryDir folder;
    for (const char* name : {"申请书.docx", "申请书.doc", "申请书.pdf"}) {
        const QString path = folder.filePath(QString::fromUtf8(name));
        const double ms = medianMs(runs, [&] {
            if (!SaveDocument(*document, path).isEmpty())
                std::printf("saving %s failed\n", name);
        });
        std::printf("  save as %-17s %8.2f ms (%lld bytes)\n", qPrintable(QFileInfo(path).suffix()), ms,
                    static_cast<long long>(QFileInfo(path).size()));
    }
    return 0;
}
