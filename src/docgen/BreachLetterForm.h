#pragma once
#include "docgen/GeneratorForm.h"

// Lawyer's letter for a breach of contract: the parties, the contract, the
// sum owed and the course of events, written into the firm's letter.
class BreachLetterForm : public GeneratorForm {
    Q_OBJECT
public:
    explicit BreachLetterForm(QWidget* parent = nullptr);

protected:
    void onActivate() override;
    void generate() override;
    QList<RequiredField> requiredFields() const override;
};

struct ResultScreenLayout;
extern const ResultScreenLayout kBreachLetterResultLayout;
