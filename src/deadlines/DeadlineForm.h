#pragma once
#include "deadlines/DeadlineCalc.h"
#include "frame/ToolForm.h"

#include <optional>

class QCheckBox;

// "计算期间届满日": the last day of a statutory period from the day of the
// event it runs from, moved off rest days as the law says, with the rest days
// stepped over, the articles applied, the days left from today, and a
// calendar file with reminders for the lawyer's own calendar.
class DeadlineForm : public ToolForm {
    Q_OBJECT
public:
    explicit DeadlineForm(QWidget* parent = nullptr);

protected:
    void compute() override;
    QStringList printLines() const override;

private:
    struct Computed {
        const DeadlineRule* rule;
        DeadlineInput input;
        DeadlineResult result;
    };
    void ruleChosen();
    void exportCalendar();
    void showHolidays();
    QCheckBox* checkBox(const QString& name) const;
    QString periodCaption(const Computed& computed) const;

    std::optional<Computed> m_computed;
};
