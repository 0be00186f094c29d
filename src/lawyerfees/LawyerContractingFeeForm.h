#pragma once
#include "ToolForm.h"

class LawyerContractingFeeForm : public ToolForm {
    Q_OBJECT
public:
    explicit LawyerContractingFeeForm(QWidget* parent = nullptr);
};
