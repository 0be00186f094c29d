#pragma once
#include "ToolForm.h"

class LawyerIncomeSplitForm : public ToolForm {
    Q_OBJECT
public:
    explicit LawyerIncomeSplitForm(QWidget* parent = nullptr);
};
