#include "CriminalEngagementForm.h"

CriminalEngagementForm::CriminalEngagementForm(QWidget* parent) : ToolForm(QStringLiteral("CriminalEngagementForm"), parent) {}
