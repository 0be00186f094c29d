#pragma once
#include "ToolForm.h"

class UrbanDeathCompForm : public ToolForm {
    Q_OBJECT
public:
    explicit UrbanDeathCompForm(QWidget* parent = nullptr);
};
