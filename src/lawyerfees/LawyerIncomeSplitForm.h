#pragma once
#include "frame/ToolForm.h"

// Splits a client's payment into what the firm keeps (its tax on the payment
// plus its share before tax) and what the lawyer draws.
class LawyerIncomeSplitForm : public ToolForm {
    Q_OBJECT
public:
    explicit LawyerIncomeSplitForm(QWidget* parent = nullptr);

protected:
    void onActivate() override;
    void compute() override;
    QStringList printLines() const override;

private:
    void recordSplit(double payment, double share, double rate);
};
