#include "drawing_painter.h"

#include "line_measures.h"
#include "line_tracing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace korbal {

namespace {

constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb Gray = qRgb(128, 128, 128);
constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Aqua = qRgb(0, 255, 255);
constexpr QRgb Yellow = qRgb(255, 255, 0);
constexpr QRgb Lime = qRgb(0, 255, 0);

std::int64_t Round(long double value) {
    return RoundToEven(value);
}

// Traces a polyline vertex by vertex; a vertex on the pixel of the one before adds nothing.
template <typename Point, typename Plot>
void Trace(const std::vector<Point>& points, const ViewScale& view, int width, int height,
           Plot&& plot) {
    if (points.empty()) {
        return;
    }
    std::int64_t px = view.PixelX(static_cast<long double>(points.front().x));
    std::int64_t py = view.PixelY(static_cast<long double>(points.front().y));
    Segment(px, py, px, py, width, height, plot);
    for (std::size_t k = 1; k < points.size(); ++k) {
        const std::int64_t x = view.PixelX(static_cast<long double>(points[k].x));
        const std::int64_t y = view.PixelY(static_cast<long double>(points[k].y));
        if (x != px || y != py) {
            Segment(px, py, x, y, width, height, plot);
            px = x;
            py = y;
        }
    }
}

} // namespace

ViewScale ScaleFor(DrawingSize extent, int width, int height) {
    return ScaleFor(static_cast<long double>(extent.width), static_cast<long double>(extent.height),
                    width, height);
}

ViewScale ScaleFor(long double w, long double h, int width, int height) {
    ViewScale view;
    view.height = height;
    const long double byWidth = (width - 21) / w;
    const long double byHeight = (height - 21) / h;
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
    for (int i = 0; i < drawing.Count(); ++i) {
        const std::int32_t index = i + 1;
        Trace(drawing.Lines[i].Points, view_, ViewWidth, ViewHeight,
              [this, index](int x, int y) { lastLine_[std::size_t(y) * ViewWidth + x] = index; });
    }
}

QImage DrawingPainter::Paint(int reference, int object, bool centreLine) const {
    QImage image(ViewWidth, ViewHeight, QImage::Format_RGB32);
    for (int y = 0; y < ViewHeight; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const std::int32_t* last = &lastLine_[std::size_t(y) * ViewWidth];
        for (int x = 0; x < ViewWidth; ++x) {
            row[x] = last[x] > 0 ? Gray : Black;
        }
    }
    const auto pen = [&image](QRgb colour) {
        return [&image, colour](int x, int y) {
            reinterpret_cast<QRgb*>(image.scanLine(y))[x] = colour;
        };
    };
    const TLinija* selected = drawing_.At(object);
    if (selected != nullptr && centreLine && selected->Area > 0) {
        Trace(CentrePointsOf(*selected), view_, ViewWidth, ViewHeight, [&](int x, int y) {
            if (lastLine_[std::size_t(y) * ViewWidth + x] <= object) {
                reinterpret_cast<QRgb*>(image.scanLine(y))[x] = Red;
            }
        });
    }
    if (const TLinija* line = drawing_.At(reference)) {
        Trace(line->Points, view_, ViewWidth, ViewHeight, pen(Aqua));
    }
    if (selected != nullptr) {
        Trace(selected->Points, view_, ViewWidth, ViewHeight,
              pen(reference == object ? Lime : Yellow));
    }
    return image;
}

QImage PaintDrawing(const PlotterDrawing& drawing, int reference, int object, bool centreLine) {
    return DrawingPainter(drawing).Paint(reference, object, centreLine);
}

} // namespace korbal
