#pragma once
#include "ToolForm.h"

class PreservationFeeForm : public ToolForm {
    Q_OBJECT
public:
    explicit PreservationFeeForm(QWidget* parent = nullptr);
};
