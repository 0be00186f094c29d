#include "LawyerIncomeSplitForm.h"

LawyerIncomeSplitForm::LawyerIncomeSplitForm(QWidget* parent) : ToolForm(QStringLiteral("LawyerIncomeSplitForm"), parent) {}
