#include "OtherServicesFeeForm.h"

OtherServicesFeeForm::OtherServicesFeeForm(QWidget* parent) : ToolForm(QStringLiteral("OtherServicesFeeForm"), parent) {}
