#include "IncomeTaxForm.h"

IncomeTaxForm::IncomeTaxForm(QWidget* parent) : ToolForm(QStringLiteral("IncomeTaxForm"), parent) {}
