#pragma once
#include "frame/ToolForm.h"

// 计算劳动赔偿金和补偿金: what an employee can claim in a labour dispute —
// compensation for ending the employment, the double wage without a written
// contract, overtime, untaken leave, social insurance and wages owed.
class LaborCompForm : public ToolForm {
    Q_OBJECT
public:
    explicit LaborCompForm(QWidget* parent = nullptr);

protected:
    void onActivate() override;
    void compute() override;
    QStringList printLines() const override;

private:
    void checkMonthsOfService(const QString& monthsText);
    // The calculation sheet, from the figures the computation used and the
    // fields it wrote.
    calc::Record record(bool underAYear, double months, bool withoutContract) const;
};
