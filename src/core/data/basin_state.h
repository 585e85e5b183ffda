#pragma once

#include "catalogue.h"
#include "parameter_ids.h"

#include <QString>
#include <array>
#include <vector>

namespace korbal {

using Flags27 = std::array<bool, InputCount + 1>;  // by input tag, entry 0 unused
using Flags22 = std::array<bool, ResultCount + 1>; // by result index, entry 0 unused

inline constexpr int SerbianLanguage = 1;
inline constexpr int EnglishLanguage = 2;
inline constexpr long double NotComputed = -1.0L;
inline constexpr long double NotRequired = -1.0L;

// Percentages of the basin area in each category of coefficient tables 1..3 (10, 7 and 10
// categories). Share(t, i) is category i of table t, counted from 1.
struct CategoryShareTables {
    std::array<std::vector<long double>, CoefficientTableCount + 1> tables;

    CategoryShareTables();
    void Clear(); // every share 0, lengths kept
    long double& Share(CoefficientTable table, int category) {
        return tables[TableIndex(table)][category - 1];
    }
    long double Share(CoefficientTable table, int category) const {
        return tables[TableIndex(table)][category - 1];
    }
    bool operator==(const CategoryShareTables&) const = default;
};

Flags22 AllOutputsSelected();

// Why a result was not computed: its inputs do not allow the formula, a result the formula uses
// was not computed, the product under 2gDF's root is not positive, or the value is not finite.
enum class NotComputedCause { None, InputOutOfRange, MissingResult, ProductNotPositive, NotFinite };

// What every view and document shows instead of a result that was not computed:
// "not computed" / "nije izračunato".
QString NotComputedText(int language);

// The one basin of the running program: what the Results command, the results view and the
// reports share. Field texts are not here: they are the window's (see BasinSnapshot).
struct BasinState {
    int Language = EnglishLanguage;
    QString BasinName;
    QString BasinYear;
    Flags22 SelectedOutputs = AllOutputsSelected();
    Flags27 RequiredInputs{};
    std::array<long double, InputCount + 1> InputValues{};   // units as entered; -1 not required
    std::vector<long double> LizSeries;                      // km, top row first
    std::vector<long double> FSeries;                        // km², top row first
    std::array<long double, ResultCount + 1> ResultValues{}; // NotComputed when not computed
    Flags22 ComputedResults{};                               // the only test of "computed"
    std::array<NotComputedCause, ResultCount + 1> NotComputedCauses{};
    std::array<ResultIndex, ResultCount + 1> NotComputedFrom{}; // the missing result, if any
    CategoryShareTables CategoryShares;

    BasinState();
    void ResetResults();
    bool IsComputed(ResultIndex j) const { return ComputedResults[j]; }
    // A computed result, as the computation records one.
    void SetResult(ResultIndex j, long double value) {
        ResultValues[j] = value;
        ComputedResults[j] = true;
    }
};

} // namespace korbal
