#pragma once
#include "calculation/CalculationRecord.h"
#include "lawyerfees/FeeFactors.h"

#include <functional>

// The calculation sheets of the weighted fee estimates (civil agency,
// criminal defence, counsel retainer), from the texts the screens show.

// An amount in yuan for a sheet: "元" after a figure, nothing after an empty field.
calc::Item YuanItem(const QString& label, const QString& value);

struct WeightedFeeSheet {
    QString title;    // "刑事辩护费计算书"
    QString feeName;  // the result field: "刑事辩护费"
    QString feeText;  // as shown
    QString baseText; // 基本费用 as typed
    double base = 0;  // as read
    const QList<FeeFactor>* factors = nullptr;
    std::function<QString(const QString&)> textOf; // the current text of a list
};

// The base fee, each circumstance with its weight and what it adds, the fee.
calc::Record WeightedFeeRecord(const WeightedFeeSheet& sheet);

// The civil agency fee: the weighted base fee (`subtotal`) plus 1 % of the
// amount in dispute.
calc::Record CivilLitigationFeeRecord(const WeightedFeeSheet& sheet, const QString& amountText, double amount,
                                      double subtotal);
