#include "CounselRetainerFeeForm.h"

CounselRetainerFeeForm::CounselRetainerFeeForm(QWidget* parent) : ToolForm(QStringLiteral("CounselRetainerFeeForm"), parent) {}
