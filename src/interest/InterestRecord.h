#pragma once
#include "calculation/CalculationRecord.h"
#include "interest/DelayInterest.h"
#include "interest/InterestEngine.h"

#include <QList>
#include <QString>
#include <QStringList>

// The calculation records (计算书) of the two interest calculations, built
// from the engine's request and result, with the working in the same texts
// the screens show: the segment table, the sums, the order of repayment, the
// rates with the date each was published and the file it was read from.

// The working's columns and one segment's cells, as the screens' table and
// the sheet both show them: 起始日, 截止日, 天数, 计息本金, 年利率(%), 利息, 依据.
QStringList SegmentHeaders();
QStringList SegmentCells(const InterestSegment& segment);
calc::Table SegmentTable(const QString& caption, const QList<InterestSegment>& segments);

// "计算利息": `inputs` are the screen's entries as typed (label, text, unit).
calc::Record InterestRecord(const QList<calc::Item>& inputs, const InterestRequest& request,
                            const InterestResult& result);

// "计算迟延履行期间的债务利息".
calc::Record DelayInterestRecord(const QList<calc::Item>& inputs, const DelayRequest& request,
                                 const DelayResult& result);
