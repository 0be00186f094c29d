#pragma once
#include "frame/ToolForm.h"

#include <QStringList>

class QCheckBox;
class QPlainTextEdit;

// Court costs of every kind of case and application (诉讼费用交纳办法 arts.
// 13-18, 20), and the other way round the claim amount behind a property
// case's acceptance fee: `计算方式` picks "计算诉讼费" or "反算标的额".
class CourtCostsForm : public ToolForm {
    Q_OBJECT
public:
    explicit CourtCostsForm(QWidget* parent = nullptr);

protected:
    void onActivate() override;
    void compute() override;
    QStringList printLines() const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool reverse() const;
    void showMode();
    void computeCosts();
    void computeClaim();
    void showWorking(const QStringList& lines);

    QCheckBox* m_counterclaim;
    QPlainTextEdit* m_working;
};
