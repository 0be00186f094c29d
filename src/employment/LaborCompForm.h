#pragma once
#include "ToolForm.h"

class LaborCompForm : public ToolForm {
    Q_OBJECT
public:
    explicit LaborCompForm(QWidget* parent = nullptr);
};
