/*
 * A court-fee form that charges by the acceptance fee schedule under its own object name.
 */
#include "AcceptanceFeeForm.h"

AcceptanceFeeForm::AcceptanceFeeForm(QWidget* parent)
    : CourtFeeForm(QStringLiteral("AcceptanceFeeForm"), QStringLiteral("受理费"), AcceptanceFeeSchedule, parent)
{
}
