#pragma once
#include "ToolForm.h"

class InfringementLetterForm : public ToolForm {
    Q_OBJECT
public:
    explicit InfringementLetterForm(QWidget* parent = nullptr);
};
