#pragma once
#include "frame/ToolForm.h"

// Fee for serving a company as its retained legal counsel: the base fee
// raised by the weights of the company's capital, age, the manner of service
// and its line of business.
class CounselRetainerFeeForm : public ToolForm {
    Q_OBJECT
public:
    explicit CounselRetainerFeeForm(QWidget* parent = nullptr);

protected:
    void onActivate() override;
    void compute() override;
    QStringList printLines() const override;
};
