#pragma once

#include "data/basin_state.h"

#include <QStringList>

namespace korbal {

// The text of the results dialog, line by line, from the basin state as the Results command
// left it: name and year, the required inputs, the series, the selected results.
QStringList ResultsTextLines(const BasinState& state);

} // namespace korbal
