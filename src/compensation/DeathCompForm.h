#pragma once
#include "CompensationForm.h"

// Compensation when the victim has died: no grade, support for the age as
// typed and capped at 20 years of consumption, and a funeral allowance.
class DeathCompForm : public CompensationForm {
    Q_OBJECT
protected:
    DeathCompForm(const QString& className, ResidenceKind residence, const char* title, QWidget* parent);

    void onActivate() override;
    void compute() override;
    QStringList printLines() const override;

private:
    void writeSupport(const CompStandards& standards, ResidenceKind kind);
};
