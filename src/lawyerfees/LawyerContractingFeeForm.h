#pragma once
#include "frame/ToolForm.h"

// The contracting fee a lawyer pays the firm: the latest minimum wage times a
// multiple picked from the list or typed.
class LawyerContractingFeeForm : public ToolForm {
    Q_OBJECT
public:
    explicit LawyerContractingFeeForm(QWidget* parent = nullptr);

protected:
    void onActivate() override;
    void compute() override;
    QStringList printLines() const override;
};
