#include "CivilLitigationFeeForm.h"

CivilLitigationFeeForm::CivilLitigationFeeForm(QWidget* parent) : ToolForm(QStringLiteral("CivilLitigationFeeForm"), parent) {}
