#pragma once
#include "ToolForm.h"

class UrbanDisabilityCompForm : public ToolForm {
    Q_OBJECT
public:
    explicit UrbanDisabilityCompForm(QWidget* parent = nullptr);
};
