#pragma once
#include "employment/WorkInjuryTables.h"
#include "frame/ToolForm.h"

// 计算工伤赔偿金额: disability subsidy and allowance by grade, pay during
// suspended work, hospital meals, lodging, nursing and the costs the user
// enters, with their total.
class WorkInjuryCompForm : public ToolForm {
    Q_OBJECT
public:
    explicit WorkInjuryCompForm(QWidget* parent = nullptr);

protected:
    void onActivate() override;
    void compute() override;
    QStringList printLines() const override;

private:
    // The calculation sheet, from the figures the computation used and the
    // fields it wrote.
    calc::Record record(const WorkInjuryGrade& grade, float nursingRatio, double base) const;
};
