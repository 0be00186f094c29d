/*
 * Enforcement-fee screen: a CourtFeeForm fixed to the enforcement schedule.
 */
#pragma once
#include "CourtFeeForm.h"

class EnforcementFeeForm : public CourtFeeForm {
    Q_OBJECT
public:
    explicit EnforcementFeeForm(QWidget* parent = nullptr);
};
