#pragma once
#include "ToolForm.h"

class IncomeTaxForm : public ToolForm {
    Q_OBJECT
public:
    explicit IncomeTaxForm(QWidget* parent = nullptr);
};
