#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace korbal {

// One-pixel line from a to b, both ends included. Ends are kept a pixel beyond the picture at
// most, so that no input makes the loop long; plot() ignores pixels off the picture.
template <typename Plot>
void Segment(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, int width,
             int height, Plot&& plot) {
    x0 = std::clamp<std::int64_t>(x0, -1, width);
    x1 = std::clamp<std::int64_t>(x1, -1, width);
    y0 = std::clamp<std::int64_t>(y0, -1, height);
    y1 = std::clamp<std::int64_t>(y1, -1, height);
    const std::int64_t dx = std::abs(x1 - x0);
    const std::int64_t dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    std::int64_t error = dx + dy;
    for (;;) {
        if (x0 >= 0 && x0 < width && y0 >= 0 && y0 < height) {
            plot(int(x0), int(y0));
        }
        if (x0 == x1 && y0 == y1) {
            return;
        }
        const std::int64_t twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

} // namespace korbal
