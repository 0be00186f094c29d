#pragma once
#include "ToolForm.h"

class BailApplicationForm : public ToolForm {
    Q_OBJECT
public:
    explicit BailApplicationForm(QWidget* parent = nullptr);
};
