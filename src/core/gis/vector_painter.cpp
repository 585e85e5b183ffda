/*
 * Paints a vector drawing into a fixed-size view image by mapping drawing coordinates to pixels
 * through a ViewScale. The constructor traces every polyline once. For each pixel it records the
 * 1-based index of the last polyline that crossed it, with 0 where none did. Paint then gives
 * PaintTraced that map together with three callbacks: a colour per stored index, a retrace of any
 * polyline by index, and a trace of the selected object's centre line. In a geographic drawing, x
 * is multiplied by aspect_ before scaling.
 */
#include "vector_painter.h"

#include "plotter/traced_picture.h"

#include <cmath>

namespace korbal {

namespace {

constexpr QRgb Gray = qRgb(128, 128, 128);
constexpr QRgb OpenLine = qRgb(96, 128, 176);
constexpr QRgb HoleLine = qRgb(176, 112, 48);

// A hole takes the hole colour even when it is closed; only non-hole lines are split into closed
// gray and open blue.
QRgb ColourOf(const VectorPolyline& line) {
    if (line.role == RingRole::Hole) {
        return HoleLine;
    }
    return line.Closed() ? Gray : OpenLine;
}

} // namespace

VectorPainter::VectorPainter(const VectorDrawing& drawing)
    : drawing_(drawing), lastLine_(std::size_t(ViewWidth) * ViewHeight, 0) {
    // Only geographic drawings are shrunk; other kinds keep aspect_ at 1.
    if (drawing.crs == CrsKind::Geographic) {
        constexpr double degree = M_PI / 180;
        // Cosine of the middle latitude in radians; a drawing from 40 to 50 degrees gets cos 45° ≈
        // 0.707. The 0.01 floor keeps the width from collapsing near the poles.
        aspect_ = std::max(0.01, std::cos((drawing.ymin + drawing.ymax) / 2 * degree));
    }
    // The scale is fitted to the shrunk width and the full height; the differences are taken in
    // long double.
    view_ = ScaleFor(static_cast<long double>(drawing.xmax - drawing.xmin) * aspect_,
                     static_cast<long double>(drawing.ymax) - drawing.ymin);
    for (int i = 0; i < drawing.Count(); ++i) {
        // Indices are stored 1-based so that the 0 the buffer starts with means an empty pixel.
        // Later polylines overwrite earlier ones at a shared pixel.
        const std::int32_t index = i + 1;
        Trace(drawing.lines[std::size_t(i)].points,
              [this, index](int x, int y) { lastLine_[std::size_t(y) * ViewWidth + x] = index; });
    }
}

template <typename Plot>
void VectorPainter::Trace(const std::vector<VectorPoint>& points, Plot&& plot) const {
    TracePoints(
        points,
        [this](const VectorPoint& p) {
            return std::pair{
                view_.PixelX((static_cast<long double>(p.x) - drawing_.xmin) * aspect_),
                view_.PixelY(static_cast<long double>(p.y) - drawing_.ymin)};
        },
        ViewWidth, ViewHeight, plot);
}

QImage VectorPainter::Paint(int reference, int object, bool centreLine) const {
    const VectorPolyline* selected = drawing_.At(object);
    return PaintTraced(
        lastLine_, ViewWidth,
        [this](std::int32_t position) {
            // Stored values are 1-based, hence the minus one back to a lines index.
            return ColourOf(drawing_.lines[std::size_t(position - 1)]);
        },
        reference, object, selected != nullptr && centreLine && selected->area > 0,
        [this](int position, auto&& plot) {
            if (const VectorPolyline* line = drawing_.At(position)) {
                Trace(line->points, plot);
            }
        },
        // Polylines after the object cover its centre line, as they do on a plotter drawing.
        [&](auto&& plot) { Trace(drawing_.Centre(*selected).points, plot); });
}

} // namespace korbal
