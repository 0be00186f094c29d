#pragma once
#include "frame/ToolForm.h"

// Fee for defending a suspect or defendant: a base fee (8000 unless the
// lawyer types another) raised or lowered by the place of detention, the
// number of people involved, the stages covered, bail and access to the
// detained client.
class CriminalDefenseFeeForm : public ToolForm {
    Q_OBJECT
public:
    explicit CriminalDefenseFeeForm(QWidget* parent = nullptr);

protected:
    void onActivate() override;
    void compute() override;
    QStringList printLines() const override;
};
