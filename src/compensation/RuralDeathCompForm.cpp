#include "RuralDeathCompForm.h"

RuralDeathCompForm::RuralDeathCompForm(QWidget* parent) : ToolForm(QStringLiteral("RuralDeathCompForm"), parent) {}
