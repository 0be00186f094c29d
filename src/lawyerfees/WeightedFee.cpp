/*
 * Starts at the base fee and adds weight × base once for each weight, in the order given.
 */
#include "lawyerfees/WeightedFee.h"

double WeightedFee(double base, std::span<const double> weights)
{
    double fee = base;
    for (const double weight : weights)
        fee = fee + weight * base;
    return fee;
}
