#pragma once
#include "ToolForm.h"

class WorkInjuryCompForm : public ToolForm {
    Q_OBJECT
public:
    explicit WorkInjuryCompForm(QWidget* parent = nullptr);
};
