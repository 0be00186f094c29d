#pragma once
#include "calculation/CalculationSheet.h"

#include <QDialog>

class QLineEdit;

// "导出计算书": asks for the matter the sheet is filed under (`案件名称`, `案号`,
// `委托人`, all optional), then saves the sheet ("保存…": the file dialog,
// .docx first, also .pdf and .doc) or prints it ("打印…": the same pages as
// the saved PDF, painted by the same code). Enter goes on to saving. A sheet
// that cannot be written is reported with the reason and the dialog stays
// open; a written one closes it.
class CalculationSheetDialog : public QDialog {
    Q_OBJECT
public:
    // `notes` go on the sheet after the record's own remarks (why the result
    // is doubtful, when the lawyer chose to export it anyway).
    CalculationSheetDialog(calc::Record record, QStringList notes, QWidget* parent = nullptr);

    calc::Matter matter() const;

private:
    // The sheet as it stands now (today's date, the firm's profile read
    // afresh); null after telling the user why it could not be made.
    std::unique_ptr<QTextDocument> sheet() const;
    void save();
    void print();

    calc::Record m_record;
    QStringList m_notes;
    QLineEdit* m_caseName = nullptr;
    QLineEdit* m_caseNumber = nullptr;
    QLineEdit* m_client = nullptr;
};
