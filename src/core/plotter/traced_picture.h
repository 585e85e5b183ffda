#pragma once

#include "line_tracing.h"

#include <QImage>
#include <cstdint>
#include <vector>

namespace korbal {

// The painting the plotter drawing and the GIS drawing share. Each polyline is traced once into
// a per-pixel record of the last polyline (1-based position) drawn over the pixel; a repaint
// then costs the picture and the selected polylines only.

// Traces a polyline vertex by vertex; a vertex on the pixel of the one before adds nothing.
// toPixel maps a point to its pixel as a pair (x, y).
template <typename Point, typename ToPixel, typename Plot>
void TracePoints(const std::vector<Point>& points, ToPixel&& toPixel, int width, int height,
                 Plot&& plot) {
    if (points.empty()) {
        return;
    }
    auto [px, py] = toPixel(points.front());
    Segment(px, py, px, py, width, height, plot);
    for (std::size_t k = 1; k < points.size(); ++k) {
        const auto [x, y] = toPixel(points[k]);
        if (x != px || y != py) {
            Segment(px, py, x, y, width, height, plot);
            px = x;
            py = y;
        }
    }
}

// The picture of width × lastLine.size() / width pixels: each pixel in baseColour(position) of
// the last polyline over it, black where none is; then, when traceCentre is asked for, the
// object's centre line in red except where a polyline after the object covers it; the reference
// again in aqua; the object again in yellow, or lime when it is the reference too.
// traceLine(position, plot) traces the polyline at a 1-based position, nothing when there is
// none; traceCentre(plot) the object's centre line.
template <typename BaseColour, typename TraceLine, typename TraceCentre>
QImage PaintTraced(const std::vector<std::int32_t>& lastLine, int width, BaseColour&& baseColour,
                   int reference, int object, bool withCentre, TraceLine&& traceLine,
                   TraceCentre&& traceCentre) {
    constexpr QRgb Black = qRgb(0, 0, 0);
    constexpr QRgb Red = qRgb(255, 0, 0);
    constexpr QRgb Aqua = qRgb(0, 255, 255);
    constexpr QRgb Yellow = qRgb(255, 255, 0);
    constexpr QRgb Lime = qRgb(0, 255, 0);
    const int height = int(lastLine.size() / std::size_t(width));
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const std::int32_t* last = &lastLine[std::size_t(y) * std::size_t(width)];
        for (int x = 0; x < width; ++x) {
            row[x] = last[x] > 0 ? baseColour(last[x]) : Black;
        }
    }
    const auto pen = [&image](QRgb colour) {
        return [&image, colour](int x, int y) {
            reinterpret_cast<QRgb*>(image.scanLine(y))[x] = colour;
        };
    };
    if (withCentre) {
        traceCentre([&](int x, int y) {
            if (lastLine[std::size_t(y) * std::size_t(width) + std::size_t(x)] <= object) {
                reinterpret_cast<QRgb*>(image.scanLine(y))[x] = Red;
            }
        });
    }
    traceLine(reference, pen(Aqua));
    traceLine(object, pen(reference == object ? Lime : Yellow));
    return image;
}

} // namespace korbal
