#pragma once
#include "ToolForm.h"

class CivilLitigationFeeForm : public ToolForm {
    Q_OBJECT
public:
    explicit CivilLitigationFeeForm(QWidget* parent = nullptr);
};
