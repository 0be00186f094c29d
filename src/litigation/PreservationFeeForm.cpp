/*
 * Passes CourtFeeForm this screen's name, the fee name 保全费 and PreservationFeeSchedule.
 */
#include "PreservationFeeForm.h"

PreservationFeeForm::PreservationFeeForm(QWidget* parent)
    : CourtFeeForm(QStringLiteral("PreservationFeeForm"), QStringLiteral("保全费"), PreservationFeeSchedule, parent)
{
}
