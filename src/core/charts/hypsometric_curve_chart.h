#pragma once

#include "data/basin_state.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

class QPainter;

namespace korbal::charts {

// The area–elevation curve of a basin: for each boundary of the f bands (Hmin, the contour
// lines from h0 up by Δh, Hmax) the area lying above it. Points are (km², m), lowest boundary
// first, so the area falls from the sum of the f series to 0.
struct HypsometricCurve {
    std::vector<QPointF> points;
    double hmin = 0; // m
    double hsr = 0;  // m
    double hmax = 0; // m
    QString xTitle;
    QString yTitle;
};

// None when the basin lacks the f series, one of h0, Δh, Hmin, Hmax, or a computed Hsr.
std::optional<HypsometricCurve> HypsometricCurveFor(const BasinState& state, int language);

void PaintHypsometricCurve(QPainter& painter, const QRectF& target, const HypsometricCurve& curve);

} // namespace korbal::charts
