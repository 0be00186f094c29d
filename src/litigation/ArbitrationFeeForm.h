#pragma once
#include "ToolForm.h"

class ArbitrationFeeForm : public ToolForm {
    Q_OBJECT
public:
    explicit ArbitrationFeeForm(QWidget* parent = nullptr);
};
