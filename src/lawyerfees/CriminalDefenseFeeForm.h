#pragma once
#include "ToolForm.h"

class CriminalDefenseFeeForm : public ToolForm {
    Q_OBJECT
public:
    explicit CriminalDefenseFeeForm(QWidget* parent = nullptr);
};
