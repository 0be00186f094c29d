#include "ArbitrationFeeForm.h"

ArbitrationFeeForm::ArbitrationFeeForm(QWidget* parent) : ToolForm(QStringLiteral("ArbitrationFeeForm"), parent) {}
