#pragma once

#include "data/basin_state.h"

namespace korbal {

// Y, Xa or phi: the categories' tabulated values weighted by the basin's percentages in them.
long double WeightedCoefficient(const CategoryShareTables& shares, CoefficientTable table);

} // namespace korbal
