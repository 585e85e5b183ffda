#pragma once

#include "data/basin_state.h"

namespace korbal {

// A result the full report may print and draw: selected and computed.
inline bool ResultAvailable(const BasinState& state, ResultIndex index) {
    return state.SelectedOutputs[index] && state.IsComputed(index);
}

// An input the basin holds a value for.
inline bool InputAvailable(const BasinState& state, InputTag tag) {
    return state.RequiredInputs[tag];
}

} // namespace korbal
