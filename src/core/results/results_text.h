#pragma once

#include "data/basin_state.h"

#include <QStringList>

namespace korbal {

// The text of the results dialog, line by line, from the basin state as the Results command
// left it: name and year, the required inputs, the series, the selected results.
// A selected result that was not computed reads "SYMBOL = not computed", without a unit.
QStringList ResultsTextLines(const BasinState& state);

// The result's symbol as the results text prints it ("2gDF^½", "Ggod/km2").
QString ResultSymbolText(ResultIndex j);

// One line per selected result that was not computed, saying why, in the state's language.
QStringList NotComputedNotes(const BasinState& state);

} // namespace korbal
