#pragma once
#include "deadlines/HolidayCalendar.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QTableWidget;

// "节假日数据": the listed days of one year (date, 休息 or 上班, festival, and
// where the row comes from). The program's own rows are shown but cannot be
// changed; the firm enters a new year's arrangement when the State Council's
// notice comes out (or corrects a day), and "确定" saves the year's rows into
// the user's own "标准数据/法定节假日.csv", the file's other rows kept.
class HolidayDialog : public QDialog {
    Q_OBJECT
public:
    HolidayDialog(int year, QWidget* parent = nullptr);

    int year() const;
    void accept() override;

private:
    void showYear();
    void addRow(const HolidayDay& day, bool editable);
    bool readRows(QList<HolidayDay>& days);
    QStringList tableTexts() const;

    QComboBox* m_year = nullptr;
    QTableWidget* m_table = nullptr;
    QLabel* m_source = nullptr;
    QLabel* m_error = nullptr;
    QStringList m_shownTexts;
};
