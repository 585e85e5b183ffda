#pragma once

#include "vector_drawing.h"

#include <vector>

namespace korbal {

// Sum of the segment lengths, in the points' unit.
long double PlanarLength(const std::vector<VectorPoint>& points);
// Area enclosed by a closed ring (last point = first), in the points' unit squared, whatever
// the direction of the ring.
long double PlanarArea(const std::vector<VectorPoint>& ring);

// The 40-point centre line of a closed ring: the middles of its widest crossings with 40
// evenly spaced horizontal scan lines, from a ten-thousandth of its height above its lowest
// vertex to as much below its highest.
std::vector<VectorPoint> PlanarCentreLine(const std::vector<VectorPoint>& ring);
// The same for a ring whose box is known.
struct PlanarBox {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};
std::vector<VectorPoint> PlanarCentreLine(const std::vector<VectorPoint>& ring,
                                          const PlanarBox& box);

// What one pass over a polyline's points finds: every vertex lies in the box, and length and
// area are PlanarLength's and PlanarArea's to the last bit (area 0 when not asked for). When a
// coordinate is not finite, only `finite` is meaningful.
struct PlanarSummary {
    PlanarBox box;
    bool finite = true;
    long double length = 0;
    long double area = 0;
};
enum class PlanarPass {
    BoxOnly,       // box and finiteness; no length or area
    Length,        // and the length
    LengthAndArea, // and the area of the ring the points close
};
// At least one point.
PlanarSummary SummarizePlanar(const std::vector<VectorPoint>& points, PlanarPass pass);

// An ellipsoid by its semi-major axis (metres) and flattening.
struct Ellipsoid {
    double a = 6378137.0;
    double f = 1 / 298.257223563;
};

// Geodesic measures of points given as (longitude, latitude) in degrees: length in metres,
// area of a closed ring in square metres (geodesic edges, either direction).
long double GeodesicLength(const std::vector<VectorPoint>& points, const Ellipsoid& ellipsoid);
long double GeodesicArea(const std::vector<VectorPoint>& ring, const Ellipsoid& ellipsoid);

// The centre line of a closed ring in degrees, found in an azimuthal equidistant projection
// centred on the ring's box; its length in metres, measured in that projection.
struct GeodesicCentreLine {
    std::vector<VectorPoint> points; // (longitude, latitude), 40 points
    long double lengthMetres = 0;
};
GeodesicCentreLine GeodesicCentre(const std::vector<VectorPoint>& ring, const Ellipsoid& ellipsoid);

} // namespace korbal
