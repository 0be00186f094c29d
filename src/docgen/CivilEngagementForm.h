#pragma once
#include "docgen/GeneratorForm.h"

// The firm's engagement contract for a civil matter: the contract's basic
// data and, in an editable block, the clauses after article 2.
class CivilEngagementForm : public GeneratorForm {
    Q_OBJECT
public:
    explicit CivilEngagementForm(QWidget* parent = nullptr);

protected:
    void onActivate() override;
    void generate() override;
    QList<RequiredField> requiredFields() const override;

private:
    bool m_clausesLoaded = false;
};

struct ResultScreenLayout;
extern const ResultScreenLayout kCivilEngagementResultLayout;
