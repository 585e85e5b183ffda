#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <mutex>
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

// The centre line of a closed polyline.
struct VectorCentre {
    long double length = 0;          // as the polyline's length; 0 without an area
    std::vector<VectorPoint> points; // 40 points in layer coordinates, or none
};

// A centre line found when first asked for: only the selected object's is ever shown, so that
// opening a drawing need not find them all. A copy starts empty and finds its own.
class CentreCache {
public:
    CentreCache() = default;
    CentreCache(const CentreCache&) {}
    CentreCache& operator=(const CentreCache&) {
        const std::lock_guard lock(mutex_);
        centre_.reset();
        return *this;
    }
    // The cached centre line, found by `find` on the first call; safe from several threads.
    template <typename Find> const VectorCentre& Get(Find&& find) const {
        const std::lock_guard lock(mutex_);
        if (!centre_) {
            centre_ = std::make_unique<VectorCentre>(find());
        }
        return *centre_;
    }

private:
    mutable std::mutex mutex_;
    mutable std::unique_ptr<VectorCentre> centre_;
};

// One line or ring of a feature, measured once when read; its centre line when asked for.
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
    long double area = 0;     // closed with an area; an outer ring's minus its holes; open: 0
    bool ringHasArea = false; // the ring alone, before its holes: it has a centre line
    CentreCache centre;       // through VectorDrawing::Centre

    bool Closed() const { return points.size() > 1 && points.front() == points.back(); }
};

struct VectorDrawing {
    std::vector<VectorPolyline> lines; // layer order, then feature order
    CrsKind crs = CrsKind::None;
    QString crsName; // as the file names it; empty without a system
    QString crsWkt;  // WKT2 of the system, for callers that must match another data set
    // Every vertex lies in this box.
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    // How lengths are measured: km per layer unit of a projected system; the ellipsoid of a
    // geographic one (semi-major axis in metres, flattening).
    long double kmPerUnit = 1;
    double semiMajorAxis = 6378137.0;
    double flattening = 1 / 298.257223563;

    int Count() const { return static_cast<int>(lines.size()); }
    // The polyline at a 1-based position, or null outside the drawing.
    const VectorPolyline* At(int position) const {
        return position >= 1 && position <= Count() ? &lines[position - 1] : nullptr;
    }
    // The centre line of a polyline of this drawing, found on the first call and kept: length
    // in km with a coordinate system, drawing units without one. Safe from several threads.
    const VectorCentre& Centre(const VectorPolyline& line) const;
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
