#pragma once
#include "ToolForm.h"

class WorkDeathCompForm : public ToolForm {
    Q_OBJECT
public:
    explicit WorkDeathCompForm(QWidget* parent = nullptr);
};
