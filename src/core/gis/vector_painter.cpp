#include "vector_painter.h"

#include "plotter/line_tracing.h"

#include <cmath>

namespace korbal {

namespace {

constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb Gray = qRgb(128, 128, 128);
constexpr QRgb OpenLine = qRgb(96, 128, 176);
constexpr QRgb HoleLine = qRgb(176, 112, 48);
constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Aqua = qRgb(0, 255, 255);
constexpr QRgb Yellow = qRgb(255, 255, 0);
constexpr QRgb Lime = qRgb(0, 255, 0);

QRgb ColourOf(const VectorPolyline& line) {
    if (line.role == RingRole::Hole) {
        return HoleLine;
    }
    return line.Closed() ? Gray : OpenLine;
}

} // namespace

VectorPainter::VectorPainter(const VectorDrawing& drawing)
    : drawing_(drawing), lastLine_(std::size_t(ViewWidth) * ViewHeight, 0) {
    if (drawing.crs == CrsKind::Geographic) {
        constexpr double degree = M_PI / 180;
        aspect_ = std::max(0.01, std::cos((drawing.ymin + drawing.ymax) / 2 * degree));
    }
    view_ = ScaleFor(static_cast<long double>(drawing.xmax - drawing.xmin) * aspect_,
                     static_cast<long double>(drawing.ymax) - drawing.ymin);
    for (int i = 0; i < drawing.Count(); ++i) {
        const std::int32_t index = i + 1;
        Trace(drawing.lines[std::size_t(i)].points,
              [this, index](int x, int y) { lastLine_[std::size_t(y) * ViewWidth + x] = index; });
    }
}

template <typename Plot>
void VectorPainter::Trace(const std::vector<VectorPoint>& points, Plot&& plot) const {
    if (points.empty()) {
        return;
    }
    const auto pixel = [this](const VectorPoint& p) {
        return std::pair{view_.PixelX((static_cast<long double>(p.x) - drawing_.xmin) * aspect_),
                         view_.PixelY(static_cast<long double>(p.y) - drawing_.ymin)};
    };
    auto [px, py] = pixel(points.front());
    Segment(px, py, px, py, ViewWidth, ViewHeight, plot);
    for (std::size_t k = 1; k < points.size(); ++k) {
        const auto [x, y] = pixel(points[k]);
        if (x != px || y != py) {
            Segment(px, py, x, y, ViewWidth, ViewHeight, plot);
            px = x;
            py = y;
        }
    }
}

QImage VectorPainter::Paint(int reference, int object, bool centreLine) const {
    QImage image(ViewWidth, ViewHeight, QImage::Format_RGB32);
    for (int y = 0; y < ViewHeight; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const std::int32_t* last = &lastLine_[std::size_t(y) * ViewWidth];
        for (int x = 0; x < ViewWidth; ++x) {
            row[x] = last[x] > 0 ? ColourOf(drawing_.lines[std::size_t(last[x] - 1)]) : Black;
        }
    }
    const auto pen = [&image](QRgb colour) {
        return [&image, colour](int x, int y) {
            reinterpret_cast<QRgb*>(image.scanLine(y))[x] = colour;
        };
    };
    const VectorPolyline* selected = drawing_.At(object);
    if (selected != nullptr && centreLine && selected->area > 0) {
        // Polylines after the object cover its centre line, as they do on a plotter drawing.
        Trace(selected->centrePoints, [&](int x, int y) {
            if (lastLine_[std::size_t(y) * ViewWidth + x] <= object) {
                reinterpret_cast<QRgb*>(image.scanLine(y))[x] = Red;
            }
        });
    }
    if (const VectorPolyline* line = drawing_.At(reference)) {
        Trace(line->points, pen(Aqua));
    }
    if (selected != nullptr) {
        Trace(selected->points, pen(reference == object ? Lime : Yellow));
    }
    return image;
}

} // namespace korbal
