/*
 * Builds and runs the modal dialog for one year's row of a standards table. The constructor lays
 * out a year box and one field per figure column. showYear then fills them from a fresh load of
 * the table each time the year changes, keeping a copy of the row in force and the exact texts it
 * put in the fields. accept compares the fields with those texts to decide whether to pass the row
 * through unchanged, close without saving, or check the fields with readFigures and write them
 * through SaveUserStandardsRow. ShowStandardsDialog loads and reports the table first, then offers
 * the years StandardsYears gives.
 */
#include "standards/StandardsDialog.h"

#include "common/Clock.h"
#include "common/DialogParts.h"
#include "standards/StandardsReport.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Up to 15 significant digits, so whole yuan show without exponent or decimals, e.g. 45000 as
// "45000".
QString FigureText(double value)
{
    return QString::number(value, 'g', 15);
}

// Caption under the figures: an invitation to enter when the year has no row, otherwise the row's
// source; the two file sources outside the user's folder share the last message.
QString SourceNote(const StandardsRow* row)
{
    if (!row)
        return QStringLiteral("尚无该年数据，请录入。确定后保存到您自己的标准数据文件。");
    const QString file = QDir::toNativeSeparators(row->file);
    switch (row->source) {
    case RowSource::BuiltIn:
        return QStringLiteral("程序内置数据，只能查看，不能修改。");
    case RowSource::UserFile:
        return QStringLiteral("来自您自己的标准数据文件 %1，可以更正。").arg(file);
    case RowSource::BesideProgram:
    case RowSource::SharedFolder:
        break;
    }
    return QStringLiteral("来自 %1。更正后保存到您自己的标准数据文件，优先于该文件。").arg(file);
}
} // namespace

// Years with a row plus every year from earliest to latest, newest first and each once; e.g. rows
// 2015 and 2020, earliest 2022, latest 2024 give 2024, 2023, 2022, 2020, 2015; if earliest exceeds
// latest, only the rows' years.
QList<int> StandardsYears(const StandardsTable& table, int latest, int earliest)
{
    QList<int> years = table.rows.keys();
    for (int year = earliest; year <= latest; ++year)
        if (!years.contains(year))
            years << year;
    std::sort(years.begin(), years.end(), std::greater<int>());
    return years;
}

StandardsDialog::StandardsDialog(const StandardsFileDefinition& definition, StandardsTable (*load)(),
                                 const QList<int>& years, int year, bool mustEnter, QWidget* parent)
    : QDialog(parent), m_definition(definition), m_load(load), m_mustEnter(mustEnter)
{
    setObjectName(QStringLiteral("StandardsDialog"));
    setWindowTitle(QStringLiteral("标准数据 - ") + definition.title);
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    auto* yearRow = new QHBoxLayout;
    auto* yearLabel = new QLabel(definition.yearColumn, this);
    m_year = new QComboBox(this);
    m_year->setObjectName(QStringLiteral("年份"));
    for (const int y : years)
        m_year->addItem(QString::number(y), y);
    // A requested year not in the list is put at the top, so the combo always has it to select.
    if (m_year->findData(year) < 0)
        m_year->insertItem(0, QString::number(year), year);
    m_year->setCurrentIndex(m_year->findData(year));
    // With mustEnter the year cannot be changed, so the figures entered belong to the year the
    // caller asked for.
    m_year->setEnabled(!mustEnter);
    yearLabel->setBuddy(m_year);
    yearRow->addWidget(yearLabel);
    yearRow->addWidget(m_year);
    yearRow->addStretch();
    layout->addLayout(yearRow);

    auto* note = new QLabel(definition.yearNote, this);
    note->setWordWrap(true);
    layout->addWidget(note);

    auto* grid = new QGridLayout;
    for (int i = 0; i < definition.figureColumns.size(); ++i) {
        auto* label = new QLabel(definition.figureColumns.at(i) + QStringLiteral("（元）"), this);
        auto* field = new QLineEdit(this);
        field->setObjectName(definition.figureColumns.at(i));
        field->setMinimumWidth(120);
        label->setBuddy(field);
        auto* source = new QLabel(QStringLiteral("公布：") + definition.figureSources.value(i), this);
        source->setStyleSheet(QStringLiteral("color: #555555"));
        // Each figure takes two grid rows: label and field on row 2i, its source note across both
        // columns on row 2i+1.
        grid->addWidget(label, 2 * i, 0);
        grid->addWidget(field, 2 * i, 1);
        grid->addWidget(source, 2 * i + 1, 0, 1, 2);
        m_fields << field;
    }
    layout->addLayout(grid);

    m_source = new QLabel(this);
    m_source->setObjectName(QStringLiteral("数据来源"));
    m_source->setWordWrap(true);
    layout->addWidget(m_source);
    m_error = AddErrorLine(this, layout);
    AddOkCancelButtons(this, layout);
    connect(m_year, &QComboBox::currentIndexChanged, this, &StandardsDialog::showYear);

    // setCurrentIndex ran before the connection above, so the first year is filled here
    // explicitly.
    showYear();
}

int StandardsDialog::year() const
{
    return m_year->currentData().toInt();
}

void StandardsDialog::showYear()
{
    // The table as it is now: a file may have changed since the screen read it.
    const StandardsTable table = m_load();
    const StandardsRow* row = table.row(year());
    // A copy of the row, since the loaded table and the pointer into it go away when this returns;
    // accept decides on this copy.
    m_inForce = row ? std::optional<StandardsRow>(*row) : std::nullopt;
    m_shownTexts.clear();
    for (int i = 0; i < m_fields.size(); ++i) {
        QLineEdit* field = m_fields.at(i);
        // No row gives empty fields; figures.value(i) gives 0 where a row has fewer figures than
        // columns.
        field->setText(row ? FigureText(row->figures.value(i)) : QString());
        // Built-in figures can be viewed but not edited; a row from any file can be corrected.
        field->setReadOnly(row && row->source == RowSource::BuiltIn);
        // The exact texts shown, so accept can tell an untouched row from an edited one.
        m_shownTexts << field->text();
    }
    m_source->setText(SourceNote(row));
    m_error->clear();
}

bool StandardsDialog::readFigures(QList<double>& figures)
{
    // Stops at the first field that fails the rule, names its column, focuses and selects its text
    // for retyping; figures then holds only the fields read before it.
    figures.clear();
    for (int i = 0; i < m_fields.size(); ++i) {
        // The same rule as for a figure in a file, so whatever is saved here
        // is read back.
        const NumberCheck check = CheckNumberCell(StandardsFigureRule(), m_fields.at(i)->text());
        if (!check.value) {
            m_error->setText(QStringLiteral("“%1”应填大于0的整数（元），不带逗号、小数点或单位。")
                                 .arg(m_definition.figureColumns.at(i)));
            m_fields.at(i)->setFocus();
            m_fields.at(i)->selectAll();
            return false;
        }
        figures << check.value->toDouble();
    }
    return true;
}

void StandardsDialog::accept()
{
    m_error->clear();
    // A built-in row is never saved: its own figures are accepted, whatever the read-only fields
    // hold.
    if (m_inForce && m_inForce->source == RowSource::BuiltIn) {
        m_accepted = m_inForce->figures;
        QDialog::accept();
        return;
    }
    QStringList texts;
    for (const QLineEdit* field : m_fields)
        texts << field->text();
    // The comparison is of exact text, so retyping the same number with a space counts as a change
    // and goes on to checking and saving.
    if (m_inForce && texts == m_shownTexts) {
        m_accepted = m_inForce->figures; // looked at, not changed
        QDialog::accept();
        return;
    }
    const bool nothingTyped = std::all_of(m_fields.cbegin(), m_fields.cend(),
                                          [](const QLineEdit* field) { return field->text().trimmed().isEmpty(); });
    // Only a year without a row may close empty, and not with mustEnter; a row in force whose
    // fields were cleared goes on to readFigures, so nothing is removed here.
    if (nothingTyped && !m_inForce && !m_mustEnter) {
        QDialog::accept(); // looked at an empty year and closed it
        return;
    }
    QList<double> figures;
    if (!readFigures(figures))
        return;
    QString error;
    // The only place anything is written; on failure the dialog stays open with the reason and
    // m_accepted stays unset.
    if (!SaveUserStandardsRow(m_definition, year(), figures, &error)) {
        m_error->setText(QStringLiteral("未能保存：%1").arg(error));
        return;
    }
    m_accepted = figures;
    QDialog::accept();
}

void ShowStandardsDialog(QWidget* parent, const StandardsFileDefinition& definition, StandardsTable (*load)(),
                         std::optional<int> year, int earliest)
{
    // Loaded here to report problems and gather years; showYear loads again for the rows it shows.
    const StandardsTable table = load();
    ReportStandardsProblems(table);
    const int latest = Clock::currentYear();
    // earliest is clamped to latest so a later earliest still offers the current year; with no
    // year given, the current year is shown first.
    StandardsDialog dialog(definition, load, StandardsYears(table, latest, std::min(earliest, latest)),
                           year.value_or(latest), false, parent);
    // exec blocks until the dialog closes; this caller uses neither the result nor the accepted
    // figures.
    dialog.exec();
}
