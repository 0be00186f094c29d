/*
 * A court-fee screen fixed to the preservation fee schedule.
 */
#pragma once
#include "CourtFeeForm.h"

class PreservationFeeForm : public CourtFeeForm {
    Q_OBJECT
public:
    explicit PreservationFeeForm(QWidget* parent = nullptr);
};
