#pragma once
#include "calculation/CalculationRecord.h"
#include "interest/DelayInterest.h"
#include "interest/InterestEngine.h"

#include <QList>
#include <QString>
#include <QStringList>

class QCheckBox;
class QTableWidget;
class QWidget;
class ToolForm;

// What the two interest screens share: the rate-mode controls, the tables of
// repayments, periods and the working, and reading their inputs exactly.

// The rate controls (利率方式, 年利率, 倍数, 借款期限, 日利率, LPR取值,
// 计息天数口径), label and control, one a row from `top` on, `pitch` apart,
// in the input half. Returns the top of the row after them.
int AddRateControls(QWidget* panel, int top, int pitch);
// Fills the lists of those controls with their items (the preset first).
void FillRateLists(ToolForm& form);
// The rate as the controls give it; stops the calculation on a field that
// does not hold what its mode needs.
RateTerms ReadRateTerms(const ToolForm& form);

QCheckBox* AddCheckBox(QWidget* panel, const char* name, const char* caption, int left, int top, int width);

// An editable table with the given column headers and empty rows; a new
// empty row appears whenever the last one gets text.
QTableWidget* AddEntryTable(QWidget* panel, const char* name, const QStringList& headers, int left, int top, int width,
                            int height);
// The read-only table of the working: 起始日, 截止日, 天数, 计息本金,
// 年利率(%), 利息, 依据.
QTableWidget* AddDetailTable(QWidget* panel, int left, int top, int width, int height);

// Yuan exactly (blank: none when `optional`, else the calculation stops).
std::optional<Fen> ReadYuan(const ToolForm& form, const QString& name, bool optional = false);
// A date typed as 2024-01-01 (blank: invalid when `optional`).
QDate ReadDate(const ToolForm& form, const QString& name, bool optional = false);

// The filled rows of `还款记录` (还款日期, 还款金额); blank rows skipped.
QList<Repayment> ReadRepayments(const QTableWidget* table);
// The filled rows of `暂停计息期间` (起始日, 截止日).
QList<DatePeriod> ReadPeriods(const QTableWidget* table);

// The labels `数据提示` (red) and `计算说明`: wrapped, from the top.
void ShapeNoteLabels(ToolForm& form);

void FillDetailTable(QTableWidget* table, const QList<InterestSegment>& segments);
// One print line a segment: "计算明细第1段:2019-06-01至2019-08-19，80天，…".
QStringList DetailPrintLines(const QList<InterestSegment>& segments);
// "民法典第561条、第676条；民间借贷规定第25条": the articles the screen
// applies (as its 法条依据 shows them), for the working.
QString ArticlesLine(const QString& screenClass);

// The entries as a calculation record lists them, text as typed (a unit
// typed after a figure dropped, as the reading drops it).
calc::Item EnteredItem(const ToolForm& form, const QString& name, const QString& unit = QString());
// The rate controls the calculation's 利率方式 (`mode`, as read) uses:
// 利率方式, then 年利率, 日利率, 倍数, 借款期限 or LPR取值 as that mode reads
// them, and 计息天数口径.
QList<calc::Item> RateInputItems(const ToolForm& form, RateMode mode);
// One item a filled row: "还款（2024-07-01）" "50000" "元".
QList<calc::Item> RepaymentItems(const QTableWidget* table);
// One item a filled row: "暂停计息期间" "2026-02-01至2026-02-10".
QList<calc::Item> PeriodItems(const QTableWidget* table);
// "是" or "否" for a check box.
QString YesNo(const QCheckBox* box);

// The filled rows of an entry table as print lines "<title>第1行:a，b".
QStringList EntryPrintLines(const QTableWidget* table, const QString& title);
