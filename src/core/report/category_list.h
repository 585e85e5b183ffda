#pragma once

#include "data/basin_state.h"

#include <QString>
#include <vector>

namespace korbal {

// One listed category of a coefficient: its name and its share as "40%".
struct CategoryEntry {
    int category;
    QString name;
    QString share;
};

// Categories 1..n ordered by share, largest first, by an exchange sort that never swaps equal
// shares: shares 5, 5, 7 on categories 1, 2, 3 come out as 3, 2, 1.
std::vector<int> SortedCategories(const std::vector<long double>& shares);

// The categories of a coefficient table with a share above 0, largest first.
std::vector<CategoryEntry> CategoryList(const BasinState& state, CoefficientTable table);

// The share as the reports print it: rounded to two decimals, general format, "%".
QString ShareText(long double share);

} // namespace korbal
