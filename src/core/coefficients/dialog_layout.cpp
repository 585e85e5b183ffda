#include "dialog_layout.h"

#include <cmath>

namespace korbal {

namespace {

// Exact halves to the even neighbour, as every rounding of the program does.
int Round(long double value) {
    return static_cast<int>(std::llrintl(value));
}

} // namespace

std::array<int, 2> OkCancelLefts(int clientWidth, int okWidth, int cancelWidth) {
    const long double free = clientWidth - (okWidth + cancelWidth);
    return {Round(free / 4), Round(3 * free / 4) + okWidth};
}

} // namespace korbal
