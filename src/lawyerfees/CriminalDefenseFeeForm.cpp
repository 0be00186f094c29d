#include "CriminalDefenseFeeForm.h"

CriminalDefenseFeeForm::CriminalDefenseFeeForm(QWidget* parent) : ToolForm(QStringLiteral("CriminalDefenseFeeForm"), parent) {}
