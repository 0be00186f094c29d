#pragma once
#include "frame/ToolForm.h"

// Fixed fees and rates for four services outside litigation: writing a
// statement of claim, reviewing a contract, a lawyer's letter and taking part
// in a business negotiation. Every result is a look-up.
class OtherServicesFeeForm : public ToolForm {
    Q_OBJECT
public:
    explicit OtherServicesFeeForm(QWidget* parent = nullptr);

protected:
    void onActivate() override;
    void compute() override;
    QStringList printLines() const override;

private:
    void recordPrices();
};
