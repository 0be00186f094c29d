#include "AcceptanceFeeForm.h"

AcceptanceFeeForm::AcceptanceFeeForm(QWidget* parent) : ToolForm(QStringLiteral("AcceptanceFeeForm"), parent) {}
