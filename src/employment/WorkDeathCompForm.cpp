#include "WorkDeathCompForm.h"

WorkDeathCompForm::WorkDeathCompForm(QWidget* parent) : ToolForm(QStringLiteral("WorkDeathCompForm"), parent) {}
