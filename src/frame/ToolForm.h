#pragma once
#include "calculation/CalculationRecord.h"
#include "frame/ControlTable.h"
#include "frame/ScreenInfo.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <initializer_list>

class FieldWatch;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

// The frame every tool screen stands on: a movable panel `大图框` with the
// screen's controls, the scroll bar `滚动条`, the standard buttons, the blue
// link `主页` over the footer line, "清空", the legal-basis page, modal child
// screens and the activation step. Its caption, panel height and standard
// buttons come from the screen's registry entry (FindScreenInfo). It knows
// nothing of the screens around it: closing it and "清空" are signals
// (closed, reloadRequested), and the program's navigation answers them
// (ScreenClosed, ScreenReloadRequested in ScreenInfo.h).
//
// A screen subclasses it, adds its controls to the panel from a table and
// overrides the handlers it needs. The frame calls onActivate() itself: when
// the screen is first shown, after "清空" (a new screen), and after a modal
// child screen it opened has closed. Handlers run through guarded(), so a
// calculation that stops (CalculationStopped) is reported in a message box.
class ToolForm : public QWidget {
    Q_OBJECT
public:
    explicit ToolForm(const QString& className, QWidget* parent = nullptr);
    ~ToolForm() override;

    QWidget* panel() const { return m_panel; }
    QScrollBar* scrollBar() const { return m_scrollBar; }

    const ScreenInfo& screenInfo() const { return *m_entry; }

    // Controls of this screen by name (nullptr when there is none).
    template <class T = QWidget> T* control(const QString& name) const { return findChild<T*>(name); }
    // The control of that name, which must exist: in debug and checking
    // builds a name the screen does not have stops the program at once.
    // field(), list(), text(), setText(), number() and numberText() ask this way.
    QWidget* named(const QString& name) const;
    QLineEdit* field(const QString& name) const;
    QComboBox* list(const QString& name) const;
    // Text of a text field or drop-down list.
    QString text(const QString& name) const;
    void setText(const QString& name, const QString& text);

    // Reads a field as a number with ValOf. When the text holds more than
    // ValOf took ("1,000,000", "800元", full-width digits), the field is
    // marked and the line under the results names it; the value is ValOf's.
    double number(const QString& name) const;
    // The text of a field that a rule reads with ValOf itself; noted as
    // number() notes it.
    QString numberText(const QString& name) const;

    // True while the results shown were computed from other inputs than the
    // fields now hold.
    bool resultsStale() const;

    // The reasons the results shown are doubtful (a field read in part, the
    // inputs changed since, figures missing), in the user's words; empty when
    // the results are sound.
    QStringList printFlags() const;

    // What the last computation of a calculator computed, for the calculation
    // sheet; empty before the first computation and after one that stopped.
    const calc::Record& calculationRecord() const { return m_record; }

    // Runs the screen's activation handler (the frame calls it; public for
    // the navigator and for tests).
    void activate();
    // "清空": asks for the screen to be loaded anew (reloadRequested).
    void reloadScreen();

signals:
    // The screen has closed ("返回", Esc or the close box).
    void closed();
    // "清空" was chosen: whoever opened the screen loads it anew.
    void reloadRequested();

protected:
    // Adds controls to the panel, positions in 1/1440 inch.
    void addControls(std::initializer_list<ControlSpec> specs);
    // Moves a control (panel coordinates, 1/1440 inch).
    void place(const QString& name, int left, int top, int width, int height);
    // Puts the row of standard buttons and the footer at the given tops.
    void placeFrame(int buttonsTop, int footerTop);
    void setPanelWidth(int widthTwips);

    virtual void onActivate() {}
    virtual void compute() {}
    // The lines "label:value" that "打印" composes; empty: nothing to print.
    virtual QStringList printLines() const { return {}; }
    virtual void generate() {}
    // Asked before "返回", Esc or the close box closes the screen; false keeps
    // it open. A document generator's input screen with text typed since it
    // opened asks "放弃已填写的内容？" first; a calculator closes at once.
    virtual bool mayClose();
    // The unit shown right of a result field (outside it: the field's text and
    // the printed text stay bare figures); empty for none. Results of the
    // calculators are money unless a screen says otherwise ("天", "月").
    virtual QString resultUnit(const QString& field) const;

    // During a computation: what it computed, as a record (its title, the
    // screen's caption and the screen's articles are filled in when empty).
    void setCalculationRecord(calc::Record record);

    // During a computation: figures it needed were missing and counted as 0.
    // `mark` stays on the screen until the next computation; `reason` is named
    // before printing and on the page.
    void noteMissingFigures(const QString& mark, const QString& reason);

    // Shows the composed lines on the print screen, modally; activation runs
    // again when it closes.
    void showPrintScreen(const QStringList& lines);
    // Shows a modal child screen; activation runs again when it closes.
    void runModal(QDialog& child);
    // Runs a handler; a stopped calculation is reported to the user.
    void guarded(const std::function<void()>& handler);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildFrame();
    void bindKeys();
    void runCompute();
    void printResults();
    void exportCalculationSheet();
    void goBack();
    void clickButton(const QString& name);
    void keepInView(QWidget* focused);
    void placeNotes();
    void addUnitLabels();
    QString typedInputs() const;
    void fitWindow();
    void orderTabs();
    QPushButton* addFrameButton(const char* name, const char* caption);

    const ScreenInfo* m_entry;
    calc::Record m_record;
    QWidget* m_panel = nullptr;
    QScrollBar* m_scrollBar = nullptr;
    QList<QPushButton*> m_buttonRow;
    FieldWatch* m_watch = nullptr;
    int m_panelWidth = 8772;
    bool m_shownOnce = false;
    QString m_inputsAsOpened; // a generator's inputs after its first activation
    // The application-wide focus watch that scrolls the focused control into
    // sight; cut before the screen's children are destroyed, whose focus
    // changes would otherwise reach a screen that is no longer whole.
    QMetaObject::Connection m_focusWatch;
};
