#pragma once
#include <span>

// A lawyer's fee raised by the circumstances of the matter: each weight is a
// fraction of the base fee, and the fee starts at the base and grows by
// weight × base for each weight in the order given. The order is part of the
// rule: the additions are made one at a time, so the last bits of the result
// (and the digits the fee screens show) depend on it. Nothing is rounded.
double WeightedFee(double base, std::span<const double> weights);
