#pragma once
#include "ToolForm.h"

class CounselRetainerFeeForm : public ToolForm {
    Q_OBJECT
public:
    explicit CounselRetainerFeeForm(QWidget* parent = nullptr);
};
