#pragma once
#include "ToolForm.h"

class AcceptanceFeeForm : public ToolForm {
    Q_OBJECT
public:
    explicit AcceptanceFeeForm(QWidget* parent = nullptr);
};
