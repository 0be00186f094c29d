#include "UrbanDisabilityCompForm.h"

UrbanDisabilityCompForm::UrbanDisabilityCompForm(QWidget* parent) : ToolForm(QStringLiteral("UrbanDisabilityCompForm"), parent) {}
