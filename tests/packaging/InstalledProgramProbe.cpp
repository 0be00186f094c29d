// Loaded with LD_PRELOAD into the installed program by check_package.sh, so
// that the program itself needs no switch for testing. Once the program's
// event loop runs it does what a lawyer does: "生成律师函违约类" on the home
// screen, a few fields, "生成"; it writes the text of the result screen's
// document view `模板` to the file named by QUILLMERE_PROBE_OUTPUT, presses
// "返回" and ends the program. It links Qt alone and finds every control by
// its objectName. Beside the letter, "<file>.icon" lists the sizes of the home
// screen's window icon.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTextEdit>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kPollMs = 50;
constexpr int kGiveUpMs = 60000;

// What the probe types; check_package.sh looks for these in the document.
const char* const kFields[][2] = {
    {"致函方", "北京测试致函方有限公司"},
    {"委托方", "北京测试委托方有限公司"},
    {"合同类型", "买卖合同"},
    {"欠款金额", "123456.78"},
};

[[noreturn]] void Fail(const QString& why)
{
    std::fprintf(stderr, "probe: %s\n", why.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(3);
}

QWidget* VisibleTopLevel(const QString& name)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name && widget->isVisible())
            return widget;
    return nullptr;
}

QString OutputPath()
{
    return QString::fromLocal8Bit(qgetenv("QUILLMERE_PROBE_OUTPUT"));
}

void WriteFile(const QString& path, const QString& text)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0)
        Fail(QStringLiteral("cannot write %1").arg(path));
}

void Press(QWidget* screen, const QString& buttonName)
{
    auto* button = screen->findChild<QAbstractButton*>(buttonName);
    if (!button)
        Fail(QStringLiteral("%1 has no button %2").arg(screen->objectName(), buttonName));
    // Queued: "生成" opens its result screen modally, and the probe must keep
    // polling while that screen's own event loop runs.
    QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
}

// The walk through the screens, polled: each step waits until its screen is
// there, acts on it and lets the next step start.
class Walk : public QObject {
public:
    explicit Walk(QObject* parent) : QObject(parent)
    {
        m_clock.start();
        connect(&m_timer, &QTimer::timeout, this, &Walk::tick);
        m_timer.start(kPollMs);
    }

private:
    void tick()
    {
        if (m_clock.elapsed() > kGiveUpMs)
            Fail(QStringLiteral("gave up at step %1").arg(m_step));
        answerQuestions();
        if (step())
            ++m_step;
    }

    // The program's questions on the way: the offer of the firm's
    // particulars at a first start is put off, and the fields the probe
    // leaves empty are generated all the same.
    void answerQuestions()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible())
                continue;
            for (QAbstractButton* button : box->buttons())
                if (button->text() == QStringLiteral("以后再说") || button->text() == QStringLiteral("仍要生成"))
                    QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
        }
    }

    bool step()
    {
        switch (m_step) {
        case 0: {
            QWidget* home = VisibleTopLevel(QStringLiteral("HomeForm"));
            if (!home)
                return false;
            QStringList sizes;
            for (const QSize& size : home->windowIcon().availableSizes())
                sizes << QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
            WriteFile(OutputPath() + QStringLiteral(".icon"), sizes.join(QLatin1Char('\n')));
            Press(home, QStringLiteral("生成律师函违约类按钮"));
            return true;
        }
        case 1: {
            QWidget* form = VisibleTopLevel(QStringLiteral("BreachLetterForm"));
            if (!form)
                return false;
            for (const auto& field : kFields) {
                auto* edit = form->findChild<QLineEdit*>(QString::fromUtf8(field[0]));
                if (!edit)
                    Fail(QStringLiteral("BreachLetterForm has no field %1").arg(QString::fromUtf8(field[0])));
                edit->setText(QString::fromUtf8(field[1]));
            }
            Press(form, QStringLiteral("生成按钮"));
            return true;
        }
        case 2: {
            QWidget* result = VisibleTopLevel(QStringLiteral("BreachLetterResultForm"));
            auto* view = result ? result->findChild<QTextEdit*>(QStringLiteral("模板")) : nullptr;
            if (!view || view->toPlainText().isEmpty())
                return false;
            WriteFile(OutputPath(), view->toPlainText());
            Press(result, QStringLiteral("返回按钮"));
            return true;
        }
        case 3:
            if (VisibleTopLevel(QStringLiteral("BreachLetterResultForm")))
                return false;
            m_timer.stop();
            QCoreApplication::quit();
            return true;
        }
        return false;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    int m_step = 0;
};

// Runs inside the QApplication constructor, before the program's own code
// has built its home screen; the walk starts once the event loop runs.
void Start()
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { new Walk(QCoreApplication::instance()); }, Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Start)
