#pragma once
#include "frame/ToolForm.h"
#include "interest/DelayInterest.h"

#include <optional>

class QTableWidget;

// "计算迟延履行期间的债务利息": the doubled part of the interest for delayed
// performance of a judgment's money debt (1.75‱ a day), with payments and
// suspensions, and the ordinary interest the judgment orders, if any.
class DelayInterestForm : public ToolForm {
    Q_OBJECT
public:
    explicit DelayInterestForm(QWidget* parent = nullptr);

protected:
    void onActivate() override;
    void compute() override;
    QStringList printLines() const override;

private:
    void showRateData();
    void showResult(const DelayResult& result);
    // The entries the calculation used, as typed, for its record.
    QList<calc::Item> recordInputs(const DelayRequest& request) const;

    QTableWidget* m_payments = nullptr;
    QTableWidget* m_suspensions = nullptr;
    QTableWidget* m_detail = nullptr;
    std::optional<DelayResult> m_result;
};
