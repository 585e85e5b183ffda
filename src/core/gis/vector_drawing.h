#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace korbal {

// A vertex in the layer's own coordinates: metres or feet of a projected system, degrees
// (x longitude, y latitude) of a geographic one, or drawing units.
// Trivial, so that a vector of them is made without filling it first: VectorPoint{} is 0, 0.
struct VectorPoint {
    double x;
    double y;
    friend bool operator==(const VectorPoint&, const VectorPoint&) = default;
};

// What a polyline was in its layer.
enum class RingRole {
    Line,  // a line string: open, or closed when its ends meet
    Outer, // the outer ring of a polygon
    Hole,  // an inner ring of a polygon
};

// How the drawing's coordinates turn into lengths.
enum class CrsKind {
    None,       // no coordinate system: drawing units, scaled by a reference or a chosen unit
    Projected,  // a linear unit: planar measures, converted to km
    Geographic, // degrees: geodesic measures on the system's ellipsoid
};

// One line or ring of a feature, measured once when read.
struct VectorPolyline {
    std::vector<VectorPoint> points; // at least two
    RingRole role = RingRole::Line;
    QString layer;
    std::int64_t featureId = 0;
    QString name;  // the feature's name-like attribute; empty when the layer has none
    QString label; // layer, feature id, name, and what the ring is, for people
    int holes = 0; // an outer ring: the holes subtracted from its area

    // km and km² with a coordinate system, drawing units without one.
    long double length = 0;
    long double area = 0;         // closed with an area; an outer ring's minus its holes; open: 0
    long double centreLength = 0; // 0 without an area
    std::vector<VectorPoint> centrePoints; // 40 points in layer coordinates, or none

    bool Closed() const { return points.size() > 1 && points.front() == points.back(); }
};

struct VectorDrawing {
    std::vector<VectorPolyline> lines; // layer order, then feature order
    CrsKind crs = CrsKind::None;
    QString crsName; // as the file names it; empty without a system
    QString crsWkt;  // WKT2 of the system, for callers that must match another data set
    // Every vertex lies in this box.
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;

    int Count() const { return static_cast<int>(lines.size()); }
    // The polyline at a 1-based position, or null outside the drawing.
    const VectorPolyline* At(int position) const {
        return position >= 1 && position <= Count() ? &lines[position - 1] : nullptr;
    }
    // True when the measures are km and km² without any reference.
    bool InKilometres() const { return crs != CrsKind::None; }
};

// The unit of a drawing without a coordinate system, when the user names one.
enum class DrawingUnit { None, Metre, Kilometre, Foot };

// "m", "km" or "ft"; nothing for any other text.
std::optional<DrawingUnit> ParseDrawingUnit(const QString& text);
// Kilometres in one unit; 0 for None (the drawing stays in drawing units).
long double KilometresPer(DrawingUnit unit);

} // namespace korbal
