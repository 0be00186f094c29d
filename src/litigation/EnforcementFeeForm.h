#pragma once
#include "ToolForm.h"

class EnforcementFeeForm : public ToolForm {
    Q_OBJECT
public:
    explicit EnforcementFeeForm(QWidget* parent = nullptr);
};
