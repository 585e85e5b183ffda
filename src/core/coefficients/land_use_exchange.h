#pragma once

#include "data/parameter_ids.h"
#include "data/refusal.h"

#include <QString>
#include <array>
#include <optional>

namespace korbal {

// The land-use fractions fs, ft and fg passed between the main window and the Xa dialog. Going
// in: the fields' values, -1 for a disabled field. Coming out: the value to write into the
// field, or -1 to leave it as it is.
struct LandUseExchange {
    long double fs = -1;
    long double ft = -1;
    long double fg = -1;
};

// The exchange read from the texts of fs, ft and fg (nullopt for a disabled field), or the
// first enabled field that holds no number and what to tell the user.
struct LandUseReading {
    LandUseExchange exchange;
    Refusal refusal; // focus None when every enabled field was read
};
LandUseReading ReadLandUseFields(int language, const std::array<std::optional<QString>, 3>& fsFtFg);

} // namespace korbal
