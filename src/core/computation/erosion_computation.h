#pragma once

#include "data/basin_state.h"

#include <QStringList>

namespace korbal {

// Fills LizSeries and FSeries from the tables' value rows (all rows but the last) when their
// input is required, then computes every result whose guard holds. Reads InputValues (units as
// entered, -1 for not required) and RequiredInputs; the return period enters W by its position
// (0..8) in the list. Cells of a required table must hold numbers (the Results checks see to it).
void ComputeResults(BasinState& state, const QStringList& lizRows, const QStringList& fRows,
                    int returnPeriodPosition);

// The 22 results from inputs and series already in the state.
void ComputeFromSeries(BasinState& state, int returnPeriodPosition);

void ClearSeries(BasinState& state);

} // namespace korbal
