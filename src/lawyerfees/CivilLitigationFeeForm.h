#pragma once
#include "frame/ToolForm.h"

// Agency fee for representing a client in a civil lawsuit: the base fee
// raised by the weights of eight circumstances, plus 1 % of the amount in
// dispute.
class CivilLitigationFeeForm : public ToolForm {
    Q_OBJECT
public:
    explicit CivilLitigationFeeForm(QWidget* parent = nullptr);

protected:
    void onActivate() override;
    void compute() override;
    QStringList printLines() const override;
};
