#pragma once
#include "frame/ToolForm.h"

// Acceptance and handling fee of an arbitration on a money claim, and their sum.
class ArbitrationFeeForm : public ToolForm {
    Q_OBJECT
public:
    explicit ArbitrationFeeForm(QWidget* parent = nullptr);

protected:
    void compute() override;
    QStringList printLines() const override;
};
