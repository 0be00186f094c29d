#pragma once
#include "standards/StandardsTable.h"

#include <QDialog>
#include <QList>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;

// "标准数据": the row of one year of a standards table, each figure labelled
// with where it is published. The row in force is shown; a row of the
// program's own is shown but cannot be changed; anything else the user may
// enter or correct, and "确定" saves it as a row of the user's own file (the
// other rows of that file kept). The figures are whole yuan above zero, up to
// the limit StandardsFigureRule() sets for files too.
class StandardsDialog : public QDialog {
    Q_OBJECT
public:
    // `years`: the years offered; `year` the one shown first. With
    // `mustEnter` the year is fixed and "确定" needs all figures (the user
    // chose to enter a missing year).
    // `load` reads the table as it is now (built-in rows and files).
    StandardsDialog(const StandardsFileDefinition& definition, StandardsTable (*load)(), const QList<int>& years,
                    int year, bool mustEnter, QWidget* parent = nullptr);

    int year() const;
    // The figures in force for the year when the dialog was closed with
    // "确定" (as entered, or as they were); none otherwise.
    std::optional<QList<double>> acceptedFigures() const { return m_accepted; }

    void accept() override;

private:
    void showYear();
    bool readFigures(QList<double>& figures);

    StandardsFileDefinition m_definition;
    StandardsTable (*m_load)();
    bool m_mustEnter;
    QStringList m_shownTexts;
    QComboBox* m_year = nullptr;
    QLabel* m_source = nullptr;
    QLabel* m_error = nullptr;
    QList<QLineEdit*> m_fields;
    std::optional<StandardsRow> m_inForce;
    std::optional<QList<double>> m_accepted;
};

// The years a standards dialog offers: from `latest` down to `earliest`, and
// every year the table has a row for.
QList<int> StandardsYears(const StandardsTable& table, int latest, int earliest);

// What a screen's button "标准数据" does: reports rows of the files that cannot
// be used, then shows the dialog on `year` (or this year when it is not a
// year), offering this year down to `earliest` and every year with a row.
void ShowStandardsDialog(QWidget* parent, const StandardsFileDefinition& definition, StandardsTable (*load)(),
                         std::optional<int> year, int earliest);
