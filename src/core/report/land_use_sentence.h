#pragma once

#include "data/basin_state.h"
#include "text_run.h"

namespace korbal {

// What the word-processor report says after the Xa value when comments are wanted: the most
// widespread land use (named even when every share is 0) and, when there are more, the others
// in order of their shares. Starts with ". " and ends with a full stop.
TextRuns LandUseSentence(const BasinState& state, const QString& separator);

} // namespace korbal
