/*
 * Renders a DeriveMap as a picture. Shade turns the height grid into a hill-shaded raster tinted
 * by height, and PaintDeriveMap stretches that raster over the fitted extent. It then draws the
 * contours, the rivers, the main river and the outline on top, in that order. Row 0 of the grid
 * lies at ymax, so image rows run southward. Cells without data stay white, and so does the whole
 * picture when there is nothing to draw.
 */
#include "derive_map.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace korbal {

namespace {

// Hill shading from the north-west, tinted from green (low) to brown (high).
QImage Shade(const DeriveMap& map) {
    QImage image(map.columns, map.rows, QImage::Format_RGB32);
    image.fill(Qt::white);
    float low = INFINITY, high = -INFINITY;
    for (float z : map.heights) {
        if (!std::isnan(z)) {
            low = std::min(low, z);
            high = std::max(high, z);
        }
    }
    // Low and high come from data cells only. When every cell is NaN they stay at +inf and -inf,
    // the test fails, and the blank image is returned.
    if (map.heights.empty() || !(high >= low)) {
        return image;
    }
    const double cx = (map.xmax - map.xmin) / map.columns, cy = (map.ymax - map.ymin) / map.rows;
    // Indices are clamped, so a border cell stands in for its own missing neighbour and gets a
    // halved one-sided difference.
    const auto at = [&](int c, int r) {
        c = std::clamp(c, 0, map.columns - 1);
        r = std::clamp(r, 0, map.rows - 1);
        return map.heights[std::size_t(r) * std::size_t(map.columns) + std::size_t(c)];
    };
    // Relief exaggerated so that gentle basins still show their shape.
    const double exaggerate =
        std::max(1.0, 0.2 * std::max(cx, cy) * map.columns / std::max(1.0f, high - low));
    // For example, 200 columns of 30 m cells (6 km across) over 100 m of relief give an
    // exaggeration of 0.2 × 6000 / 100 = 12.
    for (int r = 0; r < map.rows; ++r) {
        for (int c = 0; c < map.columns; ++c) {
            const float z = at(c, r);
            if (std::isnan(z)) {
                continue;
            }
            double gx = (at(c + 1, r) - at(c - 1, r)) / (2 * cx) * exaggerate;
            // Row r-1 is the northern neighbour, so gy is the rise towards the north. A NaN
            // neighbour flattens the gradient instead of leaving the cell unshaded.
            double gy = (at(c, r - 1) - at(c, r + 1)) / (2 * cy) * exaggerate;
            if (std::isnan(gx)) {
                gx = 0;
            }
            if (std::isnan(gy)) {
                gy = 0;
            }
            // Normal (-gx, -gy, 1), light from (-1, 1, 1).
            const double light =
                std::clamp((gx - gy + 1) / std::sqrt(3 * (gx * gx + gy * gy + 1)), 0.0, 1.0);
            const double t = high > low ? (z - low) / (high - low) : 0;
            const QColor base = QColor::fromRgbF(float(0.55 + 0.35 * t), float(0.75 - 0.2 * t),
                                                 float(0.45 - 0.1 * t));
            // A flat cell gets light 1/√3 ≈ 0.58. The tint runs from 45% brightness on faces
            // turned away up to full brightness.
            const double k = 0.45 + 0.55 * light;
            image.setPixel(c, r,
                           qRgb(int(base.red() * k), int(base.green() * k), int(base.blue() * k)));
        }
    }
    return image;
}

} // namespace

QImage PaintDeriveMap(const DeriveMap& map, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    const double w = map.xmax - map.xmin, h = map.ymax - map.ymin;
    if (!(w > 0 && h > 0) || size.isEmpty()) {
        return image;
    }
    // One scale serves both axes: the tighter fit wins, with 4 pixels left on each side. The
    // looser axis is then centred through ox or oy.
    const double scale = std::min((size.width() - 8) / w, (size.height() - 8) / h);
    const double ox = (size.width() - w * scale) / 2, oy = (size.height() - h * scale) / 2;
    const auto point = [&](const GisPoint& p) {
        return QPointF(ox + (p.x - map.xmin) * scale, oy + (map.ymax - p.y) * scale);
    };
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(QRectF(ox, oy, w * scale, h * scale), Shade(map));
    const auto draw = [&](const GisPath& path) {
        if (path.size() < 2) {
            return;
        }
        QPainterPath line(point(path.front()));
        for (std::size_t k = 1; k < path.size(); ++k) {
            line.lineTo(point(path[k]));
        }
        painter.drawPath(line);
    };
    painter.setPen(QPen(QColor(70, 35, 10), 1.0));
    std::for_each(map.contours.begin(), map.contours.end(), draw);
    painter.setPen(QPen(QColor(40, 110, 220), 1.2));
    std::for_each(map.rivers.begin(), map.rivers.end(), draw);
    painter.setPen(QPen(QColor(0, 40, 170), 2.4));
    draw(map.mainRiver);
    // The outline goes last so it stays on top of the rivers and contours.
    painter.setPen(QPen(Qt::black, 2));
    std::for_each(map.outline.exteriors.begin(), map.outline.exteriors.end(), draw);
    std::for_each(map.outline.holes.begin(), map.outline.holes.end(), draw);
    return image;
}

} // namespace korbal
