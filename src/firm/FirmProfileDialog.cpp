/*
 * Edits the firm's particulars and lawyers, and saves them to the user's own profile file. The
 * kFields table drives the form: the constructor makes one line edit per entry, named after it.
 * setProfile and profile() find those edits by that name and reach the matching FirmProfile member
 * through its member pointer. Lawyers sit in a table whose default column keepOneDefault holds to
 * at most one check, and accept() closes only after a successful save. OfferFirmProfileOnce opens
 * the dialog at most once per user's settings, and only while no profile file is found.
 */
#include "firm/FirmProfileDialog.h"

#include "common/ShowMessage.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// value is a pointer to a FirmProfile member, so a new particular needs a row in kFields and a
// matching member and file key, but no new edit code.
struct ProfileField {
    const char* name;
    QString FirmProfile::*value;
    const char* hint;
};
const ProfileField kFields[] = {
    {"事务所名称", &FirmProfile::name, "北京某某律师事务所"},
    {"事务所地址", &FirmProfile::address, ""},
    {"联系电话", &FirmProfile::telephone, ""},
    {"电子邮箱", &FirmProfile::email, ""},
    {"网址", &FirmProfile::website, ""},
    {"开户银行", &FirmProfile::bank, ""},
    {"开户名称", &FirmProfile::accountName, "一般为事务所名称"},
    {"银行账号", &FirmProfile::account, "照存折或开户许可证填写"},
    {"下载地址", &FirmProfile::downloadAddress, "本程序新版本的下载网址，可不填"},
};
enum Column { NameColumn, LicenceColumn, PhoneColumn, DefaultColumn, ColumnCount };
} // namespace

FirmProfileDialog::FirmProfileDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FirmProfileDialog"));
    setWindowTitle(QStringLiteral("事务所信息"));
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(QStringLiteral("这里填写的内容用于各界面底部的说明、律师函的落款、委托合同的"
                                           "事务所及收款账户、取保候审申请书等。"),
                            this);
    note->setWordWrap(true);
    layout->addWidget(note);

    auto* form = new QFormLayout;
    for (const ProfileField& row : kFields) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromUtf8(row.name));
        edit->setPlaceholderText(QString::fromUtf8(row.hint));
        form->addRow(QString::fromUtf8(row.name) + QStringLiteral("："), edit);
    }
    layout->addLayout(form);

    layout->addWidget(new QLabel(QStringLiteral("本所律师（勾选“默认”的一位作为默认签署律师）："), this));
    m_lawyers = new QTableWidget(0, ColumnCount, this);
    m_lawyers->setObjectName(QStringLiteral("律师"));
    m_lawyers->setHorizontalHeaderLabels(
        {QStringLiteral("姓名"), QStringLiteral("执业证号"), QStringLiteral("电话"), QStringLiteral("默认")});
    m_lawyers->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_lawyers->verticalHeader()->hide();
    // Only a check triggers the cleanup, not an uncheck, so the user may leave no lawyer marked.
    connect(m_lawyers, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() == DefaultColumn && item->checkState() == Qt::Checked)
            keepOneDefault(item->row());
    });
    layout->addWidget(m_lawyers);

    auto* rowButtons = new QHBoxLayout;
    auto* add = new QPushButton(QStringLiteral("添加律师"), this);
    add->setObjectName(QStringLiteral("添加律师按钮"));
    auto* remove = new QPushButton(QStringLiteral("删除律师"), this);
    remove->setObjectName(QStringLiteral("删除律师按钮"));
    connect(add, &QPushButton::clicked, this, [this] {
        // The first lawyer added to an empty table starts as the default.
        addLawyerRow({QString(), QString(), QString(), m_lawyers->rowCount() == 0});
        m_lawyers->setCurrentCell(m_lawyers->rowCount() - 1, NameColumn);
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        if (m_lawyers->currentRow() >= 0)
            m_lawyers->removeRow(m_lawyers->currentRow());
    });
    rowButtons->addWidget(add);
    rowButtons->addWidget(remove);
    rowButtons->addStretch();
    layout->addLayout(rowButtons);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* save = buttons->addButton(QStringLiteral("保存"), QDialogButtonBox::AcceptRole);
    save->setObjectName(QStringLiteral("保存按钮"));
    QPushButton* cancel = buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("取消按钮"));
    connect(buttons, &QDialogButtonBox::accepted, this, &FirmProfileDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(560, 620);

    // The profile is loaded only after every widget exists, because setProfile looks them up. An
    // unreadable file is reported and the form opens empty.
    const FirmProfile current = LoadFirmProfile();
    if (!current.problem.isEmpty())
        ShowMessage(current.problem, QMessageBox::Warning);
    setProfile(current);
}

void FirmProfileDialog::setProfile(const FirmProfile& profile)
{
    for (const ProfileField& row : kFields)
        findChild<QLineEdit*>(QString::fromUtf8(row.name))->setText(profile.*row.value);
    // Clearing the rows first lets setProfile be called again without stacking rows.
    m_lawyers->setRowCount(0);
    for (const FirmLawyer& lawyer : profile.lawyers)
        addLawyerRow(lawyer);
}

FirmProfile FirmProfileDialog::profile() const
{
    FirmProfile profile;
    for (const ProfileField& row : kFields)
        profile.*row.value = findChild<QLineEdit*>(QString::fromUtf8(row.name))->text().trimmed();
    // Rows whose name is empty after trimming are left out, so a half-filled row is discarded on
    // save.
    for (int row = 0; row < m_lawyers->rowCount(); ++row) {
        const auto cell = [this, row](int column) {
            const QTableWidgetItem* item = m_lawyers->item(row, column);
            return item ? item->text().trimmed() : QString();
        };
        const QTableWidgetItem* mark = m_lawyers->item(row, DefaultColumn);
        FirmLawyer lawyer{cell(NameColumn), cell(LicenceColumn), cell(PhoneColumn),
                          mark && mark->checkState() == Qt::Checked};
        if (!lawyer.name.isEmpty())
            profile.lawyers << lawyer;
    }
    return profile;
}

void FirmProfileDialog::addLawyerRow(const FirmLawyer& lawyer)
{
    // The blocker keeps itemChanged from running keepOneDefault while the row is built. A file
    // with several lawyers marked therefore shows all marks, and defaultLawyer takes the first.
    const QSignalBlocker quiet(m_lawyers);
    const int row = m_lawyers->rowCount();
    m_lawyers->insertRow(row);
    m_lawyers->setItem(row, NameColumn, new QTableWidgetItem(lawyer.name));
    m_lawyers->setItem(row, LicenceColumn, new QTableWidgetItem(lawyer.licence));
    m_lawyers->setItem(row, PhoneColumn, new QTableWidgetItem(lawyer.phone));
    auto* mark = new QTableWidgetItem;
    // Without ItemIsEditable, the default cell holds only a check box and accepts no typed text.
    mark->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    mark->setCheckState(lawyer.isDefault ? Qt::Checked : Qt::Unchecked);
    m_lawyers->setItem(row, DefaultColumn, mark);
}

// One default signer: checking a lawyer unchecks the others.
void FirmProfileDialog::keepOneDefault(int checkedRow)
{
    // The blocker stops each uncheck from firing itemChanged again; checkedRow keeps its mark.
    const QSignalBlocker quiet(m_lawyers);
    for (int row = 0; row < m_lawyers->rowCount(); ++row)
        if (row != checkedRow)
            if (QTableWidgetItem* mark = m_lawyers->item(row, DefaultColumn))
                mark->setCheckState(Qt::Unchecked);
}

void FirmProfileDialog::accept()
{
    // The save always goes to the user's path, even when the profile was loaded from a shared or
    // installed copy, and that file is found first from then on.
    const QString failure = SaveFirmProfile(profile(), UserFirmProfilePath());
    if (!failure.isEmpty()) {
        ShowMessage(failure, QMessageBox::Warning);
        return;
    }
    QDialog::accept();
}

bool OfferFirmProfileOnce(QWidget* parent)
{
    const QString offered = QStringLiteral("事务所信息/已提示填写");
    QSettings settings;
    if (!FindFirmProfile().isEmpty() || settings.value(offered).toBool())
        return false;
    // The flag is set before asking, so dismissing the question or cancelling the dialog still
    // counts as offered.
    settings.setValue(offered, true);
    const int answer = AskMessage(QStringLiteral("尚未填写事务所信息。"),
                                  QStringLiteral("事务所名称、地址、电话、收款账户和本所律师将用于律师函、委托合同、"
                                                 "取保候审申请书和各界面底部的说明。以后也可以在主界面的"
                                                 "“事务所信息”中填写。"),
                                  {QStringLiteral("现在填写"), QStringLiteral("以后再说")}, 0);
    if (answer == 0) {
        FirmProfileDialog dialog(parent);
        dialog.exec();
    }
    // Returns true once the question has been shown, whatever the answer.
    return true;
}
