#pragma once
#include "common/Numbers.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class QLabel;
class QWidget;

// Keeps a calculator honest about what it read and what it shows.
//
// Fields read as numbers: when a field's text holds more than ValOf took
// ("1,000,000" read as 1, "800元", full-width digits read as 0), the field is
// marked (background, frame and a tooltip saying what was read and what was
// left out) and the line `部分读取提示` names the fields read only in part.
// The mark goes as soon as the field's text reads completely.
//
// Results that no longer match the inputs: the fields a computation wrote
// are results; when an input changes afterwards, the results still showing
// what the program wrote are greyed and the line `重新计算提示` says
// "输入已修改，请重新计算", until the next computation. A result the user
// typed over is the user's own and is never marked.
class FieldWatch : public QObject {
    Q_OBJECT
public:
    static const QString StaleWarning;

    // Watches the text fields and lists of `panel`; the two lines are made on
    // the panel (placed by the owner).
    explicit FieldWatch(QWidget* panel);

    // Starts watching the fields built so far (call once the screen is built).
    void watchFields();

    // A computation: reads and writes between begin and end count as its own.
    void beginComputation();
    void noteRead(QWidget* field, const QString& name, const QString& text);
    void noteWritten(QWidget* field);
    void endComputation();

    bool stale() const { return m_stale; }
    QLabel* partialLine() const { return m_partialLine; }
    QLabel* staleLine() const { return m_staleLine; }

private:
    struct Read {
        QString name;
        NumberReading reading;
    };
    void fieldChanged(QWidget* field);
    void refresh();
    void style(QWidget* field);

    QWidget* m_panel;
    QLabel* m_partialLine;
    QLabel* m_staleLine;
    bool m_computing = false;
    bool m_computed = false;
    bool m_stale = false;
    QList<QPointer<QWidget>> m_fields;
    QHash<QWidget*, Read> m_reads;      // fields read only in part, as they read now
    QHash<QWidget*, QString> m_written; // results: the text the program wrote
    QHash<QWidget*, QString> m_inputs;  // the other fields at the last computation
};

// The current text of a text field or list, "是" for a ticked check box
// (empty for anything else).
QString FieldText(const QWidget* field);
