#pragma once
#include "compensation/CompensationForm.h"

// What tells the urban and the rural disability screens apart.
struct DisabilityVariant {
    ResidenceKind residence;
    const char* title;
    bool gradeStartsEmpty;        // the rural grade list starts on an empty item, picked by default
    bool dateUnitLabels;          // "年", "月", "日" after the date lists
    const char* compensationNote; // printed after the compensation amount
    const char* devicesPrintLabel;
};

extern const DisabilityVariant kUrbanDisability;
// The rural grade list starts on an empty item, so nothing is owed until a
// grade is picked.
extern const DisabilityVariant kRuralDisability;

// Compensation for a victim left disabled: the grade's coefficient scales
// the compensation and every dependant's support; support counts whole years
// and has no ceiling.
// The urban and the rural screen are one registry entry each, with their
// class name and variant.
class DisabilityCompForm : public CompensationForm {
    Q_OBJECT
public:
    DisabilityCompForm(const QString& className, const DisabilityVariant& variant, QWidget* parent = nullptr);

protected:
    void onActivate() override;
    void compute() override;
    QStringList printLines() const override;

private:
    void writeSupport(const CompStandards& standards, ResidenceKind kind, double coefficient);
    calc::Record record(const CompStandards& standards, ResidenceKind kind, double coefficient, int age) const;

    DisabilityVariant m_variant;
};
