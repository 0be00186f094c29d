/*
 * Shows Qt's own file dialog with Chinese labels for opening or saving a document, or hands back a
 * path queued by SetNextFileName without showing anything. ShowFileDialog uses a queued name once
 * and otherwise runs the dialog; an empty result means cancelled. In save mode the dialog offers
 * .doc, .docx, .pdf and all-files filters, and the chosen filter sets the suffix added to a bare
 * name. Replacing an existing file needs a "是" in a Chinese question, and on "否" the dialog stays
 * open for another name.
 */
#include "FileDialog.h"

#include "ShowMessage.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <optional>

namespace {
// The path the next ShowFileDialog call returns instead of showing a dialog. It is empty when
// nothing is queued.
std::optional<QString>& nextFileName()
{
    static std::optional<QString> name;
    return name;
}

struct FilterEntry {
    const char* filter;
    const char* suffix;
};
// The first entry is selected when the dialog opens. Open mode offers only entries 0 and 3. The
// all-files entry also maps to "doc", so a bare name typed under it is saved as .doc.
const FilterEntry kSaveFilters[] = {
    {"Word文件(*.doc)", "doc"},
    {"Word文档(*.docx)", "docx"},
    {"PDF文件(*.pdf)", "pdf"},
    {"所有文件(*.*)", "doc"},
};

// Qt's dialog asks before replacing a file, but in English; this one asks
// in Chinese and, on "否", stays open for another name.
class DocumentFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        if (acceptMode() == QFileDialog::AcceptSave) {
            const QFileInfo chosen(selectedFiles().value(0));
            // Returning without calling the base accept keeps the dialog open. Qt's own English
            // question is switched off with DontConfirmOverwrite, so the user is asked only once.
            if (chosen.exists() && !chosen.isDir() && !confirmReplace(chosen.fileName()))
                return;
        }
        QFileDialog::accept();
    }

private:
    bool confirmReplace(const QString& fileName)
    {
        QMessageBox question(QMessageBox::Warning, QStringLiteral("确认另存为"),
                             QStringLiteral("“%1”已经存在。\n要替换它吗？").arg(fileName),
                             QMessageBox::Yes | QMessageBox::No, this);
        question.setObjectName(QStringLiteral("ReplaceQuestion"));
        question.button(QMessageBox::Yes)->setText(QStringLiteral("是(&Y)"));
        question.button(QMessageBox::No)->setText(QStringLiteral("否(&N)"));
        question.setDefaultButton(QMessageBox::No);
        return question.exec() == QMessageBox::Yes;
    }
};

QString runDialog(const QString& mode, const QString& title, const QString& initialName)
{
    // Any mode other than "open", in any letter case, opens the dialog for saving.
    const bool opening = mode.toUpper() == QLatin1String("OPEN");
    DocumentFileDialog dialog(nullptr, title);
    dialog.setObjectName(QStringLiteral("FileDialog"));
    // The accept override and the label texts act on Qt's widget dialog, not on a platform-native
    // one.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setLabelText(QFileDialog::LookIn, opening ? QStringLiteral("查找范围：") : QStringLiteral("保存在："));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("文件名："));
    dialog.setLabelText(QFileDialog::FileType, opening ? QStringLiteral("文件类型：") : QStringLiteral("保存类型："));
    dialog.setLabelText(QFileDialog::Accept, opening ? QStringLiteral("打开") : QStringLiteral("保存"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("取消"));

    QStringList filters;
    if (opening) {
        filters << QString::fromUtf8(kSaveFilters[0].filter) << QString::fromUtf8(kSaveFilters[3].filter);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        for (const FilterEntry& entry : kSaveFilters)
            filters << QString::fromUtf8(entry.filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(QStringLiteral("doc"));
        // For example, picking "PDF文件(*.pdf)" sets the default suffix to "pdf", so a typed "合同" is
        // saved as "合同.pdf".
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
            for (const FilterEntry& entry : kSaveFilters)
                if (filter == QString::fromUtf8(entry.filter))
                    dialog.setDefaultSuffix(QString::fromLatin1(entry.suffix));
        });
    }
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.first());
    // "*.doc" is a pattern, not a name: the filter already shows it.
    if (!initialName.isEmpty() && !initialName.contains(QLatin1Char('*')) && !initialName.contains(QLatin1Char('?')))
        dialog.selectFile(initialName);

    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}
} // namespace

void SetNextFileName(const QString& path)
{
    nextFileName() = path;
}

QString ShowFileDialog(const QString& mode, const QString& title, const QString& initialName)
{
    // The queued name is reset before it is returned, so only one call gets it, whatever its mode
    // and title.
    if (nextFileName()) {
        const QString name = *nextFileName();
        nextFileName().reset();
        return name;
    }
    try {
        return runDialog(mode, title, initialName);
    } catch (...) {
        ShowMessage(QStringLiteral("未知原因导致操作失败！"), QMessageBox::Critical);
        return {};
    }
}
