#pragma once
#include "frame/ToolForm.h"

// "计算日期间隔": the days between two dates, and the working days and rest
// days from the first to the last, both included, by the statutory holiday
// arrangement (exchanged working weekends count as working days).
class DateSpanForm : public ToolForm {
    Q_OBJECT
public:
    explicit DateSpanForm(QWidget* parent = nullptr);

protected:
    void compute() override;
    QStringList printLines() const override;

private:
    QDate readDate(const QString& name) const;
};
