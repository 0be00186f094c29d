#pragma once
#include "frame/ToolForm.h"
#include "litigation/FeeSchedule.h"

// The screens that give a court fee and its half from the amount in dispute
// (acceptance, enforcement, preservation: one registry entry each, with its
// class name, the fee's name and its schedule): one input `标的额`, the fee
// field named after the fee and the halved-fee field "<fee>减半".
class CourtFeeForm : public ToolForm {
    Q_OBJECT
public:
    CourtFeeForm(const QString& className, const QString& feeName, const FeeSchedule& schedule,
                 QWidget* parent = nullptr);

protected:
    void compute() override;
    QStringList printLines() const override;

private:
    QString halvedName() const;

    QString m_feeName;
    const FeeSchedule& m_schedule;
};
