#pragma once
#include "ToolForm.h"

class OtherServicesFeeForm : public ToolForm {
    Q_OBJECT
public:
    explicit OtherServicesFeeForm(QWidget* parent = nullptr);
};
