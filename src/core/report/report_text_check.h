#pragma once

#include "data/basin_state.h"
#include "data/outcome.h"

namespace korbal {

// The report carries the basin's name and year as typed. A character no document can hold
// (a control character, say) is refused before anything is written, naming the field it is in.
Outcome CheckReportTexts(const BasinState& state);

} // namespace korbal
