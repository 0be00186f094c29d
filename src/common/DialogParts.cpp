/*
 * Builds the error line and the OK/Cancel row that data dialogs append to their own box layout,
 * with every widget parented to the dialog. Each call adds at the layout's current end, so the
 * order of the calls sets the order on screen.
 */
#include "common/DialogParts.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

QLabel* AddErrorLine(QDialog* dialog, QBoxLayout* layout)
{
    auto* error = new QLabel(dialog);
    error->setObjectName(QStringLiteral("错误提示"));
    error->setWordWrap(true);
    error->setStyleSheet(QStringLiteral("color: #c00000"));
    // Two line heights plus a small margin let a one- or two-line message appear without resizing
    // the dialog.
    error->setMinimumHeight(2 * error->fontMetrics().lineSpacing() + 4);
    layout->addWidget(error);
    return error;
}

void AddOkCancelButtons(QDialog* dialog, QBoxLayout* layout)
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(QStringLiteral("确定"), dialog);
    ok->setObjectName(QStringLiteral("确定按钮"));
    // As the default button, Enter in the dialog presses OK and so accepts.
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("取消"), dialog);
    cancel->setObjectName(QStringLiteral("取消按钮"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
}
