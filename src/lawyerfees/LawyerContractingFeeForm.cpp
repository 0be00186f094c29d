#include "LawyerContractingFeeForm.h"

LawyerContractingFeeForm::LawyerContractingFeeForm(QWidget* parent) : ToolForm(QStringLiteral("LawyerContractingFeeForm"), parent) {}
