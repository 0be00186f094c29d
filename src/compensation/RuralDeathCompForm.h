#pragma once
#include "ToolForm.h"

class RuralDeathCompForm : public ToolForm {
    Q_OBJECT
public:
    explicit RuralDeathCompForm(QWidget* parent = nullptr);
};
