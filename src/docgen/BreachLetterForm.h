#pragma once
#include "ToolForm.h"

class BreachLetterForm : public ToolForm {
    Q_OBJECT
public:
    explicit BreachLetterForm(QWidget* parent = nullptr);
};
