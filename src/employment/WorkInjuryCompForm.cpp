#include "WorkInjuryCompForm.h"

WorkInjuryCompForm::WorkInjuryCompForm(QWidget* parent) : ToolForm(QStringLiteral("WorkInjuryCompForm"), parent) {}
