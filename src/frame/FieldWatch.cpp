#include "frame/FieldWatch.h"

#include "common/CalculationStopped.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

const QString FieldWatch::StaleWarning = QStringLiteral("输入已修改，请重新计算");

namespace {
// A field read only in part stands out in red; a unit after the figure, which
// changes nothing, only in a pale yellow; a result that no longer matches the
// inputs is greyed out.
const QString kPartialStyle = QStringLiteral("background-color: #ffe4e1; border: 2px solid #d00000;");
const QString kUnitStyle = QStringLiteral("background-color: #fff8d6; border: 1px solid #c8a000;");
const QString kStaleStyle = QStringLiteral("color: #8c8c8c; background-color: #ececec; border: 1px dashed #a0a0a0;");

QLabel* makeLine(QWidget* panel, const char* name, const QColor& colour)
{
    auto* line = new QLabel(panel);
    line->setObjectName(QString::fromUtf8(name));
    line->setTextFormat(Qt::PlainText);
    line->setWordWrap(true);
    line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, colour);
    line->setPalette(palette);
    line->hide();
    return line;
}

void showLine(QLabel* line, const QString& text)
{
    line->setText(text);
    line->setToolTip(text);
    line->setVisible(!text.isEmpty());
}
} // namespace

namespace {
// A text too large to read stops the calculation when it is read; for the
// marks it holds nothing left out.
NumberReading readingOf(const QString& text)
{
    try {
        return ReadNumber(text);
    } catch (const CalculationStopped&) {
        return NumberReading{};
    }
}
} // namespace

QString FieldText(const QWidget* field)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(field))
        return edit->text();
    if (const auto* box = qobject_cast<const QComboBox*>(field))
        return box->currentText();
    // A check box is an input too: ticking it after a computation makes the
    // results stale like a changed field.
    if (const auto* check = qobject_cast<const QCheckBox*>(field))
        return check->isChecked() ? QStringLiteral("是") : QString();
    return QString();
}

FieldWatch::FieldWatch(QWidget* panel)
    : QObject(panel), m_panel(panel), m_partialLine(makeLine(panel, "部分读取提示", QColor(176, 0, 0))),
      m_staleLine(makeLine(panel, "重新计算提示", QColor(208, 0, 0)))
{
}

void FieldWatch::watchFields()
{
    QList<QWidget*> fields;
    for (QLineEdit* edit : m_panel->findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(edit->parentWidget())) // a list's own text part
            fields << edit;
    for (QComboBox* box : m_panel->findChildren<QComboBox*>())
        fields << box;
    for (QCheckBox* check : m_panel->findChildren<QCheckBox*>())
        fields << check;
    for (QWidget* field : fields) {
        if (field->objectName().isEmpty() || m_fields.contains(field))
            continue;
        m_fields << field;
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            connect(edit, &QLineEdit::textChanged, this, [this, edit] { fieldChanged(edit); });
        else if (auto* box = qobject_cast<QComboBox*>(field)) {
            connect(box, &QComboBox::currentTextChanged, this, [this, box] { fieldChanged(box); });
            connect(box, &QComboBox::editTextChanged, this, [this, box] { fieldChanged(box); });
        } else if (auto* check = qobject_cast<QCheckBox*>(field)) {
            connect(check, &QCheckBox::toggled, this, [this, check] { fieldChanged(check); });
        }
    }
}

void FieldWatch::beginComputation()
{
    watchFields(); // a screen computed before it was ever shown
    m_computing = true;
    const QList<QWidget*> marked = m_reads.keys();
    m_reads.clear();
    for (QWidget* field : marked)
        style(field);
}

void FieldWatch::noteRead(QWidget* field, const QString& name, const QString& text)
{
    if (!m_computing || !field)
        return;
    const NumberReading reading = readingOf(text);
    if (reading.kind == NumberReading::Complete)
        m_reads.remove(field);
    else
        m_reads.insert(field, {name, reading});
}

void FieldWatch::noteWritten(QWidget* field)
{
    if (!m_computing || !field)
        return;
    m_written.insert(field, FieldText(field));
    m_reads.remove(field);
}

void FieldWatch::endComputation()
{
    m_computing = false;
    m_computed = true;
    m_inputs.clear();
    for (const QPointer<QWidget>& field : std::as_const(m_fields))
        if (field && !m_written.contains(field))
            m_inputs.insert(field, FieldText(field));
    refresh();
}

void FieldWatch::fieldChanged(QWidget* field)
{
    if (m_computing)
        return;
    // The mark follows the text of a field read at the last computation: it
    // goes when the text reads completely (and comes back if it is spoiled).
    if (auto read = m_reads.find(field); read != m_reads.end())
        read->reading = readingOf(FieldText(field));
    refresh();
}

void FieldWatch::refresh()
{
    // Stale: an input differs from what the last computation read, and some
    // result still shows what the program wrote.
    bool inputChanged = false, resultShown = false;
    if (m_computed) {
        for (auto input = m_inputs.cbegin(); input != m_inputs.cend() && !inputChanged; ++input)
            inputChanged = FieldText(input.key()) != input.value();
        for (auto result = m_written.cbegin(); result != m_written.cend() && !resultShown; ++result)
            resultShown = FieldText(result.key()) == result.value();
    }
    m_stale = inputChanged && resultShown;

    for (const QPointer<QWidget>& field : std::as_const(m_fields))
        if (field)
            style(field);

    QStringList partial;
    for (const QPointer<QWidget>& field : std::as_const(m_fields))
        if (const auto read = m_reads.constFind(field);
            field && read != m_reads.cend() && read->reading.kind != NumberReading::Complete)
            partial << read->name;
    showLine(m_partialLine,
             partial.isEmpty() ? QString() : QStringLiteral("以下栏目只读取了一部分：") + partial.join(u'、'));
    showLine(m_staleLine, m_stale ? StaleWarning : QString());
}

void FieldWatch::style(QWidget* field)
{
    QString sheet, tip;
    QByteArray mark;
    if (const auto read = m_reads.constFind(field);
        read != m_reads.cend() && read->reading.kind != NumberReading::Complete) {
        sheet = read->reading.kind == NumberReading::TrailingUnit ? kUnitStyle : kPartialStyle;
        tip = ReadingNote(read->reading);
        mark = "readInPart";
    } else if (const auto written = m_written.constFind(field);
               m_stale && written != m_written.cend() && FieldText(field) == written.value()) {
        sheet = kStaleStyle;
        tip = StaleWarning;
        mark = "stale";
    }
    // Only fields this watch marked lose their look again.
    const QByteArray before = field->property("fieldMark").toByteArray();
    if (before.isEmpty() && mark.isEmpty())
        return;
    if (before == mark && field->toolTip() == tip)
        return;
    field->setProperty("fieldMark", mark.isEmpty() ? QVariant() : QVariant(mark));
    field->setStyleSheet(
        sheet.isEmpty()
            ? QString()
            : QStringLiteral("%1 { %2 }").arg(QString::fromLatin1(field->metaObject()->className()), sheet));
    field->setToolTip(tip);
}
