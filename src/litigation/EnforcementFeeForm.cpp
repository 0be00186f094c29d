#include "EnforcementFeeForm.h"

EnforcementFeeForm::EnforcementFeeForm(QWidget* parent) : ToolForm(QStringLiteral("EnforcementFeeForm"), parent) {}
