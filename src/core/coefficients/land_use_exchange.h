#pragma once

namespace korbal {

// The land-use fractions fs, ft and fg passed between the main window and the Xa dialog. Going
// in: the fields' values, -1 for a disabled field. Coming out: the value to write into the
// field, or -1 to leave it as it is.
struct LandUseExchange {
    long double fs = -1;
    long double ft = -1;
    long double fg = -1;
};

} // namespace korbal
