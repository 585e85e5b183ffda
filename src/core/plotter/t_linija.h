#pragma once

#include <cstdint>
#include <deque>
#include <vector>

namespace korbal {

// A vertex after the drawing has been moved so that its smallest x and y are 0. Unsigned so
// that a drawing spanning the whole 32-bit range still fits: 8 bytes a vertex.
struct DrawingPoint {
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    friend bool operator==(const DrawingPoint&, const DrawingPoint&) = default;
};

// A point of a centre line. Signed and wide: the scan lines of a degenerate outline may lie
// one unit below its lowest vertex, which can be below 0.
struct CentrePoint {
    std::int64_t x = 0;
    std::int64_t y = 0;
    friend bool operator==(const CentrePoint&, const CentrePoint&) = default;
};

// One polyline of a plotter drawing with its measures in plotter units. The centre line's
// points are not kept (40 points would outweigh a small outline many times over): they are
// computed again for the one polyline shown with them (CentrePointsOf).
struct TLinija {
    std::vector<DrawingPoint> Points; // file order; at least one
    long double Length = 0;           // sum of the segment lengths
    long double Area = 0;             // enclosed area; 0 when open
    long double CentreLength = 0;     // length of the centre line; 0 without one

    bool Closed() const { return !Points.empty() && Points.front() == Points.back(); }
};

// Width and height of the drawing in plotter units. 64-bit: the span of two 32-bit
// coordinates does not fit in 32 bits.
struct DrawingSize {
    std::int64_t width = 0;
    std::int64_t height = 0;
    friend bool operator==(const DrawingSize&, const DrawingSize&) = default;
};

struct PlotterDrawing {
    // A deque grows without copying what it holds, so reading never needs twice the drawing.
    std::deque<TLinija> Lines;
    DrawingSize DrawingExtent;

    int Count() const { return static_cast<int>(Lines.size()); }
    // The polyline at a 1-based scroll-bar position, or null outside the drawing.
    const TLinija* At(int position) const {
        return position >= 1 && position <= Count() ? &Lines[position - 1] : nullptr;
    }
};

} // namespace korbal
