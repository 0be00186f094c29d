#pragma once
#include "calculation/CalculationRecord.h"
#include "litigation/CourtCosts.h"
#include "litigation/FeeSchedule.h"

#include <cstdint>

// The calculation sheets of the court, arbitration and court-costs screens,
// built from the texts each screen shows beside the figures it computed with.

// The brackets a fee reaches on an amount, as the law states a schedule part
// by part: the bracket, the part of the amount in it, the rate and the fee of
// the bracket (exact, unrounded), lowest first.
calc::Table FeeBracketTable(const FeeSchedule& schedule, std::int64_t amountFen);

// What a court-fee screen (acceptance, enforcement, preservation) computed.
struct CourtFeeSheet {
    QString feeName; // "受理费"
    const FeeSchedule* schedule = nullptr;
    QString amountText;       // 标的额 as typed
    double amount = 0;        // as the screen read it
    bool feeComputed = false; // a bracket gave the fee; else the field kept its text
    QString feeText;
    QString halvedText;
};
calc::Record CourtFeeRecord(const CourtFeeSheet& sheet);

// What the arbitration-fee screen computed.
struct ArbitrationFeeSheet {
    QString amountText; // 争议金额 as typed
    double amount = 0;
    bool acceptanceComputed = false;
    bool handlingComputed = false;
    QString acceptanceText;
    QString handlingText;
    QString totalText;
};
calc::Record ArbitrationFeeRecord(const ArbitrationFeeSheet& sheet);

// The court costs of a case: `inputs` as the screen shows them, the case it
// read from them and what ComputeCourtCosts gave (not refused).
calc::Record CourtCostsRecord(const QList<calc::Item>& inputs, const CourtCostsCase& courtCase,
                              const CourtCosts& costs);
// The claim behind an acceptance fee, from the fee typed (`inputs`).
calc::Record ClaimBehindFeeRecord(const QList<calc::Item>& inputs, const ClaimBehindFee& claim);
