// How long the document engine takes on the longest template: loading and
// filling it, laying it out in an editable view, and saving it in each
// format; generating and saving it as .docx against LibreOffice converting
// the same template; and from pressing "生成" to the result screen painted.
// Prints the median of several runs of each step, in milliseconds (the
// processor time beside it is what other programs on a busy machine do not
// inflate).
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_documents [runs]
#include "Timing.h"
#include "common/ShowMessage.h"
#include "documents/TemplateDocument.h"
#include "documents/output/DocumentOutput.h"
#include "shell/ScreenRegistry.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

namespace {
const QStringList kTemplates = {
    QStringLiteral("律师函违约类"),       QStringLiteral("律师函侵权类"),       QStringLiteral("取保候审申请书"),
    QStringLiteral("委托律师合同民事类"), QStringLiteral("委托律师合同刑事类"),
};

double medianMs(int runs, const std::function<void()>& step)
{
    return measure(runs, step).wallMs;
}

void print(const char* what, const Timing& timing)
{
    std::printf("  %-26s%8.2f ms (CPU %6.2f ms)\n", what, timing.wallMs, timing.cpuMs);
}

// LibreOffice converting the template to .docx, as a lawyer without this
// program would make the document; the median of a few runs after one that
// sets up its profile. Negative when LibreOffice is not installed.
double libreOfficeMs(const QString& templatePath, int runs)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        return -1;
    QTemporaryDir folder;
    const QStringList arguments = {QStringLiteral("-env:UserInstallation=file://") +
                                       folder.filePath(QStringLiteral("profile")),
                                   QStringLiteral("--headless"),
                                   QStringLiteral("--convert-to"),
                                   QStringLiteral("docx"),
                                   QStringLiteral("--outdir"),
                                   folder.filePath(QStringLiteral("out")),
                                   templatePath};
    auto convert = [&] {
        QProcess process;
        process.start(soffice, arguments);
        process.waitForFinished(300000);
    };
    convert(); // sets up the profile
    return medianMs(runs, convert);
}

// From pressing "生成" on the input screen to the result screen painted with
// the filled document.
Timing generateToPainted(const QString& inputScreen, int runs)
{
    std::unique_ptr<QWidget> form(CreateScreen(inputScreen));
    if (!form)
        return {};
    form->show();
    QCoreApplication::processEvents();
    auto* generate = form->findChild<QPushButton*>(QStringLiteral("生成按钮"));
    if (!generate)
        return {};

    // Watches for the first paint of the result screen's document view after
    // its hint panel is gone, then closes the screen.
    class PaintWatch : public QObject {
    public:
        QElapsedTimer clock;
        double cpuStart = 0;
        double wallMs = -1, cpuMs = -1;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (wallMs >= 0 || event->type() != QEvent::Paint || !watched->parent() ||
                watched->parent()->objectName() != QStringLiteral("模板"))
                return false;
            auto* view = qobject_cast<QTextEdit*>(watched->parent());
            QWidget* screen = view ? view->window() : nullptr;
            QWidget* hint = screen ? screen->findChild<QWidget*>(QStringLiteral("提示框")) : nullptr;
            if (!screen || (hint && hint->isVisible()))
                return false;
            wallMs = clock.nsecsElapsed() / 1e6;
            cpuMs = processCpuMs() - cpuStart;
            // Closed with its "返回" button, as a lawyer closes it.
            QTimer::singleShot(0, screen, [screen] {
                if (auto* back = screen->findChild<QPushButton*>(QStringLiteral("返回按钮")))
                    back->click();
            });
            return false;
        }
    };
    QList<double> walls, cpus;
    // The input screen stays empty, as the figures have always been taken:
    // "生成" asks about the empty fields, and the answer is to go on.
    MessageCapture questions;
    for (int i = 0; i < runs; ++i) {
        questions.answerNext(QStringLiteral("仍要生成"));
        PaintWatch watch;
        qApp->installEventFilter(&watch);
        watch.cpuStart = processCpuMs();
        watch.clock.start();
        generate->click(); // returns once the result screen is closed
        qApp->removeEventFilter(&watch);
        if (watch.wallMs < 0)
            return {};
        walls << watch.wallMs;
        cpus << watch.cpuMs;
        QCoreApplication::processEvents();
    }
    std::sort(walls.begin(), walls.end());
    std::sort(cpus.begin(), cpus.end());
    return {walls[walls.size() / 2], cpus[cpus.size() / 2]};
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
    std::setvbuf(stdout, nullptr, _IONBF, 0); // each figure as soon as it is known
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

    print("load and fill:", measure(runs, [&] { fill(); }));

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

    // Generating the document and saving it as .docx, against LibreOffice
    // converting the same template.
    const QString generated = folder.filePath(QStringLiteral("生成.docx"));
    const Timing ours = measure(runs, [&] {
        if (!SaveDocument(*fill(), generated).isEmpty())
            std::printf("saving %s failed\n", qPrintable(generated));
    });
    print("generate and save .docx:", ours);
    const QString templatePath = QDir(TemplateFolder()).filePath(longest + QStringLiteral(".docx"));
    const QString source = QFileInfo::exists(templatePath)
                               ? templatePath
                               : QStringLiteral(":/模板通用/") + longest + QStringLiteral(".docx");
    QString copied = folder.filePath(QStringLiteral("template.docx"));
    QFile::copy(source, copied);
    const double libreOffice = libreOfficeMs(copied, 3);
    if (libreOffice < 0)
        std::printf("  LibreOffice (soffice) is not installed: no comparison\n");
    else
        std::printf("  soffice --convert-to docx: %8.2f ms, %.0f times as long as generating and saving here\n",
                    libreOffice, libreOffice / ours.wallMs);

    for (const char* screen : {"CivilEngagementForm", "BreachLetterForm"}) {
        const Timing painted = generateToPainted(QString::fromLatin1(screen), std::min(runs, 7));
        std::printf("  生成 to result painted (%s):%8.2f ms (CPU %6.2f ms)\n", screen, painted.wallMs, painted.cpuMs);
    }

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
