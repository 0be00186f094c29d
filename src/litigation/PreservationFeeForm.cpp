#include "PreservationFeeForm.h"

PreservationFeeForm::PreservationFeeForm(QWidget* parent) : ToolForm(QStringLiteral("PreservationFeeForm"), parent) {}
