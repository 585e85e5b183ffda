#pragma once

#include <array>
#include <cmath>
#include <cstddef>

namespace korbal {

// Left edges of the coefficient dialog's transfer buttons, spread over the client width with
// equal gaps between them and half gaps at the sides (exact halves of a pixel to the even one).
template <std::size_t N>
std::array<int, N> TransferButtonLefts(int clientWidth, const std::array<int, N>& widths) {
    int free = clientWidth;
    for (int width : widths) {
        free -= width;
    }
    std::array<int, N> lefts{};
    int before = 0;
    for (std::size_t k = 1; k <= N; ++k) {
        lefts[k - 1] =
            static_cast<int>(std::llrintl((2 * k - 1) * static_cast<long double>(free) / (2 * N))) +
            before;
        before += widths[k - 1];
    }
    return lefts;
}

// Left edges of OK and Cancel: OK centred in the left half, Cancel in the right.
std::array<int, 2> OkCancelLefts(int clientWidth, int okWidth, int cancelWidth);

} // namespace korbal
