#pragma once
#include "frame/ToolForm.h"

// Monthly individual income tax on wages: income less the employee's
// contributions (五险一金) and the threshold (个税起征点) gives the taxable base.
class IncomeTaxForm : public ToolForm {
    Q_OBJECT
public:
    explicit IncomeTaxForm(QWidget* parent = nullptr);

protected:
    void onActivate() override;
    void compute() override;
    QStringList printLines() const override;
};
