#include "dialog_layout.h"

#include <cmath>

namespace korbal {

namespace {

// Exact halves to the even neighbour, as every rounding of the program does.
int Round(long double value) {
    return static_cast<int>(std::llrintl(value));
}

} // namespace

std::array<int, 4> TransferButtonLefts(int clientWidth, const std::array<int, 4>& widths) {
    const int free = clientWidth - (widths[0] + widths[1] + widths[2] + widths[3]);
    std::array<int, 4> lefts{};
    int before = 0;
    for (int k = 1; k <= 4; ++k) {
        lefts[k - 1] = Round((2 * k - 1) * static_cast<long double>(free) / 8) + before;
        before += widths[k - 1];
    }
    return lefts;
}

std::array<int, 2> OkCancelLefts(int clientWidth, int okWidth, int cancelWidth) {
    const long double free = clientWidth - (okWidth + cancelWidth);
    return {Round(free / 4), Round(3 * free / 4) + okWidth};
}

} // namespace korbal
