#pragma once

#include "data/basin_state.h"

#include <optional>
#include <vector>

namespace korbal {

inline constexpr long double DefaultSensitivityPercent = 10;

// One input moved by -p % and +p % with everything else fixed. Changes are in % of the base
// result; elasticity is the % change of the result per % change of the input at the base point.
// Empty where the base or the moved result is not computed (or the base is 0).
struct OneAtATimeRow {
    InputTag tag = 0;
    long double baseValue = 0;                     // unit as entered; 1 for a series (its factor)
    std::vector<std::optional<long double>> minus; // by analysed result, %
    std::vector<std::optional<long double>> plus;  // by analysed result, %
    std::vector<std::optional<long double>> elasticity;
    long double influence = 0; // largest |change| over results and both directions, %
};

struct OneAtATimeTable {
    long double percent = DefaultSensitivityPercent;
    std::vector<ResultIndex> results; // the analysed results, in table order
    std::vector<std::optional<long double>> baseValues;
    std::vector<OneAtATimeRow> rows; // most influential first; equal influence in tag order
};

// percent in (0, 100). base: a computed basin.
OneAtATimeTable RunOneAtATime(const BasinState& base, long double percent);

// Rows ordered for a tornado of one result: by its largest |change|, largest first; rows where
// it did not move are left out.
std::vector<const OneAtATimeRow*> TornadoOrder(const OneAtATimeTable& table, int resultColumn);

} // namespace korbal
