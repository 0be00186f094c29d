#pragma once
#include "calculation/CalculationRecord.h"
#include "lawyerfees/IncomeTaxSchedule.h"

// The calculation sheet of the wage-tax screen, from the texts it shows and
// the figures it computed with.
struct IncomeTaxSheet {
    QString incomeText; // as typed
    QString contributionsText;
    QString thresholdText;
    const NamedTaxSchedule* schedule = nullptr;
    double income = 0; // as read
    double contributions = 0;
    double threshold = 0;
    double base = 0;
    bool taxComputed = false; // a bracket gave the tax; else the field kept its text
    QString baseText;         // as shown
    QString taxText;
};
calc::Record IncomeTaxRecord(const IncomeTaxSheet& sheet);

// The brackets a taxable base reaches, taxed part by part: bracket, the part
// of the base in it, rate, tax of the part (exact, unrounded).
calc::Table ProgressiveTaxTable(TaxSchedule schedule, double base);
