#pragma once
#include "ToolForm.h"

class CivilEngagementForm : public ToolForm {
    Q_OBJECT
public:
    explicit CivilEngagementForm(QWidget* parent = nullptr);
};
