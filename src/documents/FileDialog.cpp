#include "documents/FileDialog.h"

#include "common/ShowMessage.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <optional>

namespace {
std::optional<QString>& nextFileName()
{
    static std::optional<QString> name;
    return name;
}

struct FilterEntry {
    const char* filter;
    const char* suffix;
};
const FilterEntry kSaveFilters[] = {
    {"Word文档(*.docx)", "docx"},
    {"Word文件(*.doc)", "doc"},
    {"PDF文件(*.pdf)", "pdf"},
    {"所有文件(*.*)", "docx"},
};
const FilterEntry kOpenFilters[] = {
    {"Word文件(*.doc;*.docx)", "doc"},
    {"所有文件(*.*)", "doc"},
};

FileDialogOffer& lastOffer()
{
    static FileDialogOffer offer;
    return offer;
}

// Where and in which type the last document was saved.
const QString kLastFolderKey = QStringLiteral("保存文件/上次的文件夹");
const QString kLastTypeKey = QStringLiteral("保存文件/上次的类型");

const FilterEntry& rememberedType()
{
    const QString suffix = QSettings().value(kLastTypeKey).toString();
    for (const FilterEntry& entry : kSaveFilters)
        if (suffix == QLatin1String(entry.suffix))
            return entry;
    return kSaveFilters[0];
}

QString rememberedFolder()
{
    const QString folder = QSettings().value(kLastFolderKey).toString();
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

void rememberSave(const QString& path)
{
    const QFileInfo saved(path);
    QSettings settings;
    settings.setValue(kLastFolderKey, saved.absolutePath());
    const QString suffix = saved.suffix().toLower();
    for (const FilterEntry& entry : kSaveFilters)
        if (suffix == QLatin1String(entry.suffix))
            settings.setValue(kLastTypeKey, suffix);
}

// The initial name with the chosen type's extension in place of its own.
QString withSuffix(const QString& name, const QString& suffix)
{
    const QFileInfo info(name);
    for (const FilterEntry& entry : kSaveFilters)
        if (info.suffix().compare(QLatin1String(entry.suffix), Qt::CaseInsensitive) == 0)
            return name.left(name.size() - info.suffix().size()) + suffix;
    return name;
}

// Qt's dialog asks before replacing a file, but in English; this one asks
// in Chinese and, on "否", stays open for another name.
//
// It opens with the file list focused rather than the name field: Qt's dialog
// ignores a name handed to selectFile() while the name field has the focus, so
// a name chosen by a program (an assistive tool, a test) would be lost and the
// dialog would only change folder. Whatever is typed while the list or the
// dialog has the focus goes into the name field, as in the system's dialog,
// and the name written there is what "保存" takes.
class DocumentFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        // While a path is typed, Qt selects each folder it passes through in
        // the list and may keep them selected; the selection would then win
        // over the typed name, which says what the user wants.
        clearListSelection();
        if (acceptMode() == QFileDialog::AcceptSave) {
            const QFileInfo chosen(selectedFiles().value(0));
            if (chosen.exists() && !chosen.isDir() && !confirmReplace(chosen.fileName()))
                return;
        }
        QFileDialog::accept();
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QFileDialog::showEvent(event);
        if (!m_typingHooked) {
            m_typingHooked = true;
            installEventFilter(this);
            if (QLineEdit* name = nameField())
                name->installEventFilter(this);
            for (auto* view : findChildren<QAbstractItemView*>())
                view->installEventFilter(this);
        }
        if (QAbstractItemView* list = fileList())
            list->setFocus(Qt::OtherFocusReason);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        QLineEdit* name = nameField();
        if (event->type() != QEvent::KeyPress || m_forwarding || !name)
            return QFileDialog::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == name) {
            // Keys sent to the name field itself: it takes the focus first,
            // so that it behaves as when the user had clicked into it.
            if (!name->hasFocus())
                name->setFocus(Qt::OtherFocusReason);
            return QFileDialog::eventFilter(watched, event);
        }
        const bool printable = !key->text().isEmpty() && key->text().at(0).isPrint() &&
                               !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Enter after typing a name saves under that name; Enter after moving
        // through the list opens the folder there, as in Qt's dialog.
        if (!printable && !(enter && m_nameTyped)) {
            if (!enter)
                m_nameTyped = false;
            return QFileDialog::eventFilter(watched, event);
        }
        m_nameTyped = true;
        name->setFocus(Qt::OtherFocusReason);
        QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                       ushort(key->count()));
        m_forwarding = true;
        QCoreApplication::sendEvent(name, &copy);
        m_forwarding = false;
        return true;
    }

private:
    QLineEdit* nameField() const { return findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

    // The list of the folder's files, shown either as a detailed tree or as icons.
    QAbstractItemView* fileList() const
    {
        for (const QString& name : {QStringLiteral("treeView"), QStringLiteral("listView")})
            if (auto* view = findChild<QAbstractItemView*>(name); view && view->isVisibleTo(this))
                return view;
        return nullptr;
    }

    // Drops a selection that is not the file the name field names (the
    // folders passed through while a path was typed); a file picked in the
    // list, whose name the field shows, stays selected and keeps its folder.
    void clearListSelection()
    {
        QLineEdit* name = nameField();
        auto* view = findChild<QAbstractItemView*>(QStringLiteral("listView"));
        if (!name || name->text().isEmpty() || !view || !view->selectionModel())
            return;
        const QString typedName = QFileInfo(name->text()).fileName();
        const QModelIndexList selected = view->selectionModel()->selectedRows();
        for (const QModelIndex& row : selected)
            if (row.data().toString() != typedName) {
                view->selectionModel()->clearSelection();
                return;
            }
    }

    bool m_typingHooked = false;
    bool m_forwarding = false;
    bool m_nameTyped = false;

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

QString runDialog(const QString& mode, const QString& title)
{
    const bool opening = mode.toUpper() == QLatin1String("OPEN");
    DocumentFileDialog dialog(nullptr, title);
    dialog.setObjectName(QStringLiteral("FileDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);

    QStringList filters;
    QString filter;
    if (opening) {
        for (const FilterEntry& entry : kOpenFilters)
            filters << QString::fromUtf8(entry.filter);
        filter = filters.first();
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        for (const FilterEntry& entry : kSaveFilters)
            filters << QString::fromUtf8(entry.filter);
        const FilterEntry& type = rememberedType();
        filter = QString::fromUtf8(type.filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(QString::fromLatin1(type.suffix));
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
            for (const FilterEntry& entry : kSaveFilters)
                if (filter == QString::fromUtf8(entry.filter))
                    dialog.setDefaultSuffix(QString::fromLatin1(entry.suffix));
        });
    }
    // After the mode: choosing it rebuilds the buttons, captions included.
    dialog.setLabelText(QFileDialog::LookIn, opening ? QStringLiteral("查找范围：") : QStringLiteral("保存在："));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("文件名："));
    dialog.setLabelText(QFileDialog::FileType, opening ? QStringLiteral("文件类型：") : QStringLiteral("保存类型："));
    dialog.setLabelText(QFileDialog::Accept, opening ? QStringLiteral("打开") : QStringLiteral("保存"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("取消"));
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filter);
    if (!opening)
        dialog.setDirectory(lastOffer().folder);
    // "*.doc" is a pattern, not a name: the filter already shows it.
    if (!lastOffer().name.isEmpty())
        dialog.selectFile(lastOffer().name);

    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}
} // namespace

void SetNextFileName(const QString& path)
{
    nextFileName() = path;
}

FileDialogOffer LastFileDialogOffer()
{
    return lastOffer();
}

QString SafeFileName(const QString& name)
{
    static const QRegularExpression refused(QStringLiteral(R"([\\/:*?"<>|\x00-\x1f])"));
    return QString(name).replace(refused, QStringLiteral("_")).trimmed();
}

QString ShowFileDialog(const QString& mode, const QString& title, const QString& initialName)
{
    const bool saving = mode.toUpper() != QLatin1String("OPEN");
    const bool pattern = initialName.contains(QLatin1Char('*')) || initialName.contains(QLatin1Char('?'));
    if (saving) {
        const FilterEntry& type = rememberedType();
        lastOffer() = {rememberedFolder(),
                       pattern ? QString() : withSuffix(initialName, QString::fromLatin1(type.suffix)),
                       QString::fromUtf8(type.filter)};
    } else {
        lastOffer() = {QString(), pattern ? QString() : initialName, QString::fromUtf8(kOpenFilters[0].filter)};
    }
    if (nextFileName()) {
        const QString name = *nextFileName();
        nextFileName().reset();
        if (saving && !name.isEmpty())
            rememberSave(name);
        return name;
    }
    try {
        const QString path = runDialog(mode, title);
        if (saving && !path.isEmpty())
            rememberSave(path);
        return path;
    } catch (...) {
        ShowMessage(QStringLiteral("未知原因导致操作失败！"), QMessageBox::Critical);
        return {};
    }
}

QString ShowSaveFileDialog(const QString& title, const QString& initialName, const QString& filter,
                           const QString& suffix)
{
    if (nextFileName()) {
        const QString name = *nextFileName();
        nextFileName().reset();
        return name;
    }
    try {
        DocumentFileDialog dialog(nullptr, title);
        dialog.setObjectName(QStringLiteral("FileDialog"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(suffix);
        dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("保存在："));
        dialog.setLabelText(QFileDialog::FileName, QStringLiteral("文件名："));
        dialog.setLabelText(QFileDialog::FileType, QStringLiteral("保存类型："));
        dialog.setLabelText(QFileDialog::Accept, QStringLiteral("保存"));
        dialog.setLabelText(QFileDialog::Reject, QStringLiteral("取消"));
        dialog.setNameFilters({filter, QString::fromUtf8(kSaveFilters[3].filter)});
        if (!initialName.isEmpty())
            dialog.selectFile(initialName);
        if (dialog.exec() != QDialog::Accepted)
            return {};
        return dialog.selectedFiles().value(0);
    } catch (...) {
        ShowMessage(QStringLiteral("未知原因导致操作失败！"), QMessageBox::Critical);
        return {};
    }
}
