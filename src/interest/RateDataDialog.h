#pragma once
#include "interest/RateData.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

// "利率数据": the LPR fixings and the benchmark rates in force, each row with
// how it was checked and where it comes from (built in, or which file). The
// firm enters a newer fixing, or a benchmark figure the data lacks; it is
// saved as a row of the user's own file, which wins over every other row of
// that date.
class RateDataDialog : public QDialog {
    Q_OBJECT
public:
    explicit RateDataDialog(QWidget* parent = nullptr);

private:
    void showRates();
    void saveFixing();
    void saveBenchmark();
    void fail(QLineEdit* field, const QString& message);

    QTableWidget* m_lpr = nullptr;
    QTableWidget* m_benchmark = nullptr;
    QLineEdit* m_fixingDate = nullptr;
    QLineEdit* m_oneYear = nullptr;
    QLineEdit* m_overFive = nullptr;
    QLineEdit* m_adjustDate = nullptr;
    QComboBox* m_band = nullptr;
    QLineEdit* m_bandRate = nullptr;
    QLabel* m_message = nullptr;
};

// Reports the unusable rows of the rate files once per file content.
void ReportRateProblems(const RateData& data);
