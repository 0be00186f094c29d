/*
 * Declares the acceptance-fee form, a CourtFeeForm that adds only a constructor.
 */
#pragma once
#include "CourtFeeForm.h"

class AcceptanceFeeForm : public CourtFeeForm {
    Q_OBJECT
public:
    explicit AcceptanceFeeForm(QWidget* parent = nullptr);
};
