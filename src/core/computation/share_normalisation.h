#pragma once

#include <vector>

namespace korbal {

// Scales the percentages to a total of 100 and rounds each to hundredths, exact halves to even.
// sum is their total, finite and not 0; no value may exceed it (none is negative).
std::vector<long double> NormaliseToHundredths(const std::vector<long double>& percentages,
                                               long double sum);

} // namespace korbal
