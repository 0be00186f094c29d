#include "LaborCompForm.h"

LaborCompForm::LaborCompForm(QWidget* parent) : ToolForm(QStringLiteral("LaborCompForm"), parent) {}
