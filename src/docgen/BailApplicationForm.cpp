#include "BailApplicationForm.h"

BailApplicationForm::BailApplicationForm(QWidget* parent) : ToolForm(QStringLiteral("BailApplicationForm"), parent) {}
