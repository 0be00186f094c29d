#pragma once
#include "ToolForm.h"

class RuralDisabilityCompForm : public ToolForm {
    Q_OBJECT
public:
    explicit RuralDisabilityCompForm(QWidget* parent = nullptr);
};
