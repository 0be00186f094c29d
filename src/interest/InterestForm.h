#pragma once
#include "frame/ToolForm.h"
#include "interest/InterestEngine.h"

#include <optional>

class QTableWidget;

// "计算利息": interest on a sum over a period, at an agreed rate, a multiple
// of the LPR, the same-period loan rate or a daily rate; repayments in the
// statutory order; the private-lending cap; the working segment by segment.
class InterestForm : public ToolForm {
    Q_OBJECT
public:
    explicit InterestForm(QWidget* parent = nullptr);

protected:
    void onActivate() override;
    void compute() override;
    QStringList printLines() const override;

private:
    void showRateData();
    void showResult(const InterestResult& result);
    // The entries the calculation used, as typed, for its record.
    QList<calc::Item> recordInputs(const InterestRequest& request) const;

    QTableWidget* m_repayments = nullptr;
    QTableWidget* m_detail = nullptr;
    std::optional<InterestResult> m_result;
};
