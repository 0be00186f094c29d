/*
 * Acceptance-style court-fee screen for enforcement applications, using the enforcement schedule.
 */
#include "EnforcementFeeForm.h"

EnforcementFeeForm::EnforcementFeeForm(QWidget* parent)
    : CourtFeeForm(QStringLiteral("EnforcementFeeForm"), QStringLiteral("执行费"), EnforcementFeeSchedule, parent)
{
}
