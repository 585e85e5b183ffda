#pragma once

#include "parameter_ids.h"

#include <QString>
#include <array>

namespace korbal {

// Stored descriptions: entry t is the Serbian text of tag t, entry 27 + t the English one.
// Entry 0 is unused so that tags index the array directly.
extern const std::array<QString, 2 * InputCount + 1> InputDescriptions;
// Entry j is the Serbian text of result j, entry 22 + j the English one.
extern const std::array<QString, 2 * ResultCount + 1> ResultDescriptions;
// The key that names a result in a basin file, by result index (entry 0 unused).
extern const std::array<QString, ResultCount + 1> ResultKeys;
// Symbols as the main window shows them, by input tag (entry 0 unused).
extern const std::array<QString, InputCount + 1> InputSymbols;

inline constexpr std::array<int, CoefficientTableCount + 1> CategoryCounts{0, 10, 7, 10};
constexpr int CategoryCount(CoefficientTable table) {
    return CategoryCounts[TableIndex(table)];
}
// By table (1..3) and category (1..10); table 2 uses categories 1..7 only.
extern const std::array<std::array<double, 11>, CoefficientTableCount + 1> CoefficientValues;

// The return-period list: the entry at position p holds ReturnPeriods[p] years.
inline constexpr std::array<int, 9> ReturnPeriods{5, 10, 20, 25, 50, 100, 500, 1000, 1500};
inline constexpr int ReturnPeriodCount = 9;

QString InputDescription(InputTag tag, int language);
QString ResultDescription(ResultIndex index, int language);

// Position of a whole number of years in the return-period list, or -1.
int ReturnPeriodPosition(long long years);

} // namespace korbal
