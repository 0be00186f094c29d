#pragma once
#include "compensation/CompensationForm.h"

// Compensation when the victim has died: no grade, support for the age as
// typed and capped at 20 years of consumption, and a funeral allowance.
// The urban and the rural screen are one registry entry each, with their
// class name, residence kind and title.
class DeathCompForm : public CompensationForm {
    Q_OBJECT
public:
    DeathCompForm(const QString& className, ResidenceKind residence, const char* title, QWidget* parent = nullptr);

protected:
    void onActivate() override;
    void compute() override;
    QStringList printLines() const override;

private:
    void writeSupport(const CompStandards& standards, ResidenceKind kind);
    calc::Record record(const CompStandards& standards, ResidenceKind kind, int age) const;
};
