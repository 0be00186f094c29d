#pragma once
#include "calculation/CalculationRecord.h"
#include "deadlines/DeadlineCalc.h"

#include <QDate>
#include <QList>
#include <QStringList>

// The calculation records (计算书) of a statutory deadline and of a date span:
// the steps of the counting, each rest day passed over with the file its
// arrangement comes from, the holiday arrangement of every year looked at.
// No money: no total.

// The articles a deadline applies, quoted as the screen's 法律依据 shows them:
// those that set the period, then those that count it.
QStringList DeadlineBasis(const DeadlineRule& rule, PeriodUnit unit);

// `inputs` are the screen's entries as typed; `today` is the day 距今天数
// counts from.
calc::Record DeadlineRecord(const QList<calc::Item>& inputs, const DeadlineRule& rule, const DeadlineInput& input,
                            const DeadlineResult& result, const HolidayCalendar& calendar, const QDate& today);

calc::Record DateSpanRecord(const QList<calc::Item>& inputs, const QDate& start, const QDate& end,
                            const DateSpanResult& result, const HolidayCalendar& calendar);

// Where a listed day's arrangement comes from: "程序内置数据（国务院办公厅
// 国办发明电〔2025〕7号）", "事务所标准数据文件 …", "用户录入，标准数据文件 …".
QString HolidayOrigin(const HolidayDay& day);
