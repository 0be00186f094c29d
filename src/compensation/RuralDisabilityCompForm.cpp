#include "RuralDisabilityCompForm.h"

RuralDisabilityCompForm::RuralDisabilityCompForm(QWidget* parent) : ToolForm(QStringLiteral("RuralDisabilityCompForm"), parent) {}
