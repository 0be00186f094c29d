#include "UrbanDeathCompForm.h"

UrbanDeathCompForm::UrbanDeathCompForm(QWidget* parent) : ToolForm(QStringLiteral("UrbanDeathCompForm"), parent) {}
