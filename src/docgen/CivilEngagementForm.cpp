#include "CivilEngagementForm.h"

CivilEngagementForm::CivilEngagementForm(QWidget* parent) : ToolForm(QStringLiteral("CivilEngagementForm"), parent) {}
