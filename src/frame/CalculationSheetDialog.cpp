/*
 * Collects the optional case particulars, then builds the calculation sheet from the stored
 * record, these particulars, the firm profile, today's date and the notes, and saves or prints it.
 * sheet() makes a fresh document on every press, so edits to the fields or to the firm file take
 * effect at once. save() and print() stop quietly when it returns null, because sheet() has
 * already told the user.
 */
#include "frame/CalculationSheetDialog.h"

#include "common/Clock.h"
#include "common/ShowMessage.h"
#include "documents/FileDialog.h"
#include "documents/TemplateDocument.h"
#include "documents/output/DocumentOutput.h"
#include "documents/output/DocumentPrinting.h"
#include "firm/FirmProfile.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>

namespace {

QLineEdit* AddField(QWidget* dialog, QFormLayout* form, const char* name)
{
    auto* field = new QLineEdit(dialog);
    field->setObjectName(QString::fromUtf8(name));
    // The field is made about 22 "汉" characters wide, measured in its own font.
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("汉")) * 22);
    form->addRow(QString::fromUtf8(name) + QStringLiteral("："), field);
    return field;
}

QPushButton* AddButton(QDialog* dialog, QBoxLayout* row, const char* name, const char* caption)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), dialog);
    button->setObjectName(QString::fromUtf8(name));
    // With auto-default off, no button becomes the default by taking focus, so Enter always
    // reaches the button set as default.
    button->setAutoDefault(false);
    row->addWidget(button);
    return button;
}

} // namespace

CalculationSheetDialog::CalculationSheetDialog(calc::Record record, QStringList notes, QWidget* parent)
    : QDialog(parent), m_record(std::move(record)), m_notes(std::move(notes))
{
    setObjectName(QStringLiteral("CalculationSheetDialog"));
    setWindowTitle(QStringLiteral("导出计算书"));
    auto* layout = new QVBoxLayout(this);
    auto* hint = new QLabel(QStringLiteral("以下各项均可不填；填写的内容写在计算书标题之下。"), this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    auto* form = new QFormLayout;
    m_caseName = AddField(this, form, "案件名称");
    m_caseNumber = AddField(this, form, "案号");
    m_client = AddField(this, form, "委托人");
    layout->addLayout(form);

    auto* row = new QHBoxLayout;
    row->addStretch();
    QPushButton* save = AddButton(this, row, "保存计算书按钮", "保存…");
    QPushButton* print = AddButton(this, row, "打印计算书按钮", "打印…");
    QPushButton* cancel = AddButton(this, row, "取消按钮", "取消");
    // Enter in any field goes on to saving: the fields are all optional.
    save->setDefault(true);
    layout->addLayout(row);
    connect(save, &QPushButton::clicked, this, &CalculationSheetDialog::save);
    connect(print, &QPushButton::clicked, this, &CalculationSheetDialog::print);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_caseName->setFocus();
}

calc::Matter CalculationSheetDialog::matter() const
{
    return {m_caseName->text().trimmed(), m_caseNumber->text().trimmed(), m_client->text().trimmed()};
}

std::unique_ptr<QTextDocument> CalculationSheetDialog::sheet() const
{
    try {
        return calc::BuildCalculationSheet(m_record, matter(), LoadFirmProfile(), Clock::today(), m_notes);
    } catch (const TemplateError& error) {
        ShowMessage(error.message() + QStringLiteral("\n计算书未能生成。"), QMessageBox::Warning);
    } catch (const std::exception&) {
        ShowMessage(QStringLiteral("生成计算书时内存不足，未能完成。"), QMessageBox::Warning);
    }
    return nullptr;
}

void CalculationSheetDialog::save()
{
    const std::unique_ptr<QTextDocument> document = sheet();
    if (!document)
        return;
    // The offered name is built from the record and today's date, made fit for a file name, with
    // .docx as the proposed type.
    const QString name = SafeFileName(calc::SheetFileName(m_record, Clock::today())) + QStringLiteral(".docx");
    const QString path = ShowFileDialog(QStringLiteral("save"), QStringLiteral("导出计算书"), name);
    if (path.isEmpty())
        return; // the file dialog was cancelled: the matter stays for another try
    const QString failure = SaveDocument(*document, path);
    if (!failure.isEmpty()) {
        QString message = QStringLiteral("计算书未能保存：%1。").arg(failure);
        // This sentence is added only when a file already exists at the chosen path.
        if (QFileInfo(path).isFile())
            message += QStringLiteral("原有的同名文件没有改动。");
        message += QStringLiteral("\n可换一个位置或文件名再保存。");
        ShowMessage(message, QMessageBox::Warning);
        return;
    }
    // Only a successful save closes the dialog; after a failure it stays open with the fields
    // kept.
    accept();
}

void CalculationSheetDialog::print()
{
    const std::unique_ptr<QTextDocument> document = sheet();
    if (!document)
        return;
    PrintDocument(*document);
    // The dialog closes as soon as PrintDocument returns, because its outcome is not checked here.
    accept();
}
