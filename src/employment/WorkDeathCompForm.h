#pragma once
#include "frame/ToolForm.h"
#include "standards/StandardsTable.h"

// 计算工亡赔偿金额: funeral grant, one-off death grant and the dependants'
// monthly pensions (capped at the employee's wage), with their total.
class WorkDeathCompForm : public ToolForm {
    Q_OBJECT
public:
    explicit WorkDeathCompForm(QWidget* parent = nullptr);

protected:
    void onActivate() override;
    void compute() override;
    QStringList printLines() const override;

private:
    void showStandards();
    void setSpouseCountToNone();
    void setLoneElderToNone();
    // The calculation sheet, from the figures the computation used and the
    // fields it wrote.
    calc::Record record(const StandardsTable& years, double regionalWage, double income, double loneElderFactor) const;
};
