#pragma once
#include "docgen/GeneratorForm.h"

// Lawyer's letter for an infringement: the parties, the wrong done, the
// compensation demanded and the course of events, written into the firm's letter.
class InfringementLetterForm : public GeneratorForm {
    Q_OBJECT
public:
    explicit InfringementLetterForm(QWidget* parent = nullptr);

protected:
    void onActivate() override;
    void generate() override;
    QList<RequiredField> requiredFields() const override;
};

struct ResultScreenLayout;
extern const ResultScreenLayout kInfringementLetterResultLayout;
