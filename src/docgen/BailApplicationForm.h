#pragma once
#include "docgen/GeneratorForm.h"

// The bail application's input screen: the applicant lawyer, the suspect,
// the detention, who asks for bail and the guarantee. "生成" fills the bail
// template in BailApplicationResultForm.
class BailApplicationForm : public GeneratorForm {
    Q_OBJECT
public:
    explicit BailApplicationForm(QWidget* parent = nullptr);

    // The placeholders of the bail template and the fields that fill them, in order.
    static QList<FillStep> FillList();

protected:
    void onActivate() override;
    void generate() override;
    QList<RequiredField> requiredFields() const override;
};

struct ResultScreenLayout;
extern const ResultScreenLayout kBailApplicationResultLayout;
