/*
 * Fits a plotter drawing onto a 400 by 300 picture and paints it. ScaleFor chooses one scale and
 * one offset for every point. DrawingPainter traces each polyline once, into a per-pixel index of
 * the last polyline drawn. Paint passes that index to PaintTraced, together with callbacks that
 * retrace one polyline or the object's centre line.
 */
#include "drawing_painter.h"

#include "line_measures.h"
#include "traced_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace korbal {

namespace {

constexpr QRgb Gray = qRgb(128, 128, 128);

std::int64_t Round(long double value) {
    return RoundToEven(value);
}

template <typename Point, typename Plot>
void Trace(const std::vector<Point>& points, const ViewScale& view, Plot&& plot) {
    TracePoints(
        points,
        [&view](const Point& p) {
            return std::pair{view.PixelX(static_cast<long double>(p.x)),
                             view.PixelY(static_cast<long double>(p.y))};
        },
        ViewWidth, ViewHeight, plot);
}

} // namespace

ViewScale ScaleFor(DrawingSize extent, int width, int height) {
    return ScaleFor(static_cast<long double>(extent.width), static_cast<long double>(extent.height),
                    width, height);
}

ViewScale ScaleFor(long double w, long double h, int width, int height) {
    ViewScale view;
    view.height = height;
    // 21 pixels are kept free across each direction. Example: a 1000 by 500 extent gives 379/1000
    // = 0.379 and 279/500 = 0.558, so the scale is 0.379 and oy = (300 - 189.5)/2 = 55.25, which
    // becomes 55.
    const long double byWidth = (width - 21) / w;
    const long double byHeight = (height - 21) / h;
    // A quotient is used only when its side is positive. With both sides zero the scale stays 1,
    // and ox and oy centre the point.
    if (w > 0 && h > 0) {
        view.scale = byWidth > byHeight ? byHeight : byWidth;
    } else if (w > 0) {
        view.scale = byWidth;
    } else if (h > 0) {
        view.scale = byHeight;
    }
    view.ox = Round((width - w * view.scale) / 2);
    view.oy = Round((height - h * view.scale) / 2);
    return view;
}

DrawingPainter::DrawingPainter(const PlotterDrawing& drawing)
    : drawing_(drawing), view_(ScaleFor(drawing.DrawingExtent)),
      lastLine_(std::size_t(ViewWidth) * ViewHeight, 0) {
    // Indices are 1-based so that 0 can mean an empty pixel. Each polyline overwrites the pixels
    // of earlier ones.
    for (int i = 0; i < drawing.Count(); ++i) {
        const std::int32_t index = i + 1;
        Trace(drawing.Lines[i].Points, view_,
              [this, index](int x, int y) { lastLine_[std::size_t(y) * ViewWidth + x] = index; });
    }
}

// The centre line is asked for only when the object position exists and its polyline encloses an
// area.
QImage DrawingPainter::Paint(int reference, int object, bool centreLine) const {
    const TLinija* selected = drawing_.At(object);
    return PaintTraced(
        lastLine_, ViewWidth, [](std::int32_t) { return Gray; }, reference, object,
        selected != nullptr && centreLine && selected->Area > 0,
        [this](int position, auto&& plot) {
            if (const TLinija* line = drawing_.At(position)) {
                Trace(line->Points, view_, plot);
            }
        },
        [&](auto&& plot) { Trace(CentrePointsOf(*selected), view_, plot); });
}

// Traces the whole drawing for every call; a DrawingPainter that is kept spares that work on
// repaints.
QImage PaintDrawing(const PlotterDrawing& drawing, int reference, int object, bool centreLine) {
    return DrawingPainter(drawing).Paint(reference, object, centreLine);
}

} // namespace korbal
