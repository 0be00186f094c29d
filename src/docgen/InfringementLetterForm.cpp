#include "InfringementLetterForm.h"

InfringementLetterForm::InfringementLetterForm(QWidget* parent) : ToolForm(QStringLiteral("InfringementLetterForm"), parent) {}
