#include "vector_measures.h"

#include <geodesic.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace korbal {

namespace {

constexpr int CentrePointCount = 40;
// The scan lines keep off the extreme vertices by this share of the ring's height, as the
// plotter's keep one unit off a drawing some ten thousand units high.
constexpr long double ScanMargin = 1e-4L;

// Each segment in double, as exact as its double coordinates; the sum in extended precision.
long double LengthOf(const std::vector<VectorPoint>& points) {
    long double length = 0;
    for (std::size_t k = 1; k < points.size(); ++k) {
        const double dx = points[k].x - points[k - 1].x;
        const double dy = points[k].y - points[k - 1].y;
        length += std::sqrt(dx * dx + dy * dy);
    }
    return length;
}

geod_geodesic Geodesic(const Ellipsoid& e) {
    geod_geodesic g;
    geod_init(&g, e.a, e.f);
    return g;
}

} // namespace

long double PlanarLength(const std::vector<VectorPoint>& points) {
    return LengthOf(points);
}

long double PlanarArea(const std::vector<VectorPoint>& ring) {
    if (ring.size() < 3) {
        return 0;
    }
    // Relative to the first vertex, so that coordinates in the millions lose no digits.
    const long double x0 = ring.front().x;
    const long double y0 = ring.front().y;
    long double sum = 0;
    for (std::size_t k = 1; k < ring.size(); ++k) {
        const long double ax = ring[k - 1].x - x0, ay = ring[k - 1].y - y0;
        const long double bx = ring[k].x - x0, by = ring[k].y - y0;
        sum += ax * by - bx * ay;
    }
    return std::fabs(sum) / 2;
}

std::vector<VectorPoint> PlanarCentreLine(const std::vector<VectorPoint>& ring) {
    PlanarBox box{ring.front().x, ring.front().x, ring.front().y, ring.front().y};
    for (const VectorPoint& p : ring) {
        box.xmin = std::min(box.xmin, p.x);
        box.xmax = std::max(box.xmax, p.x);
        box.ymin = std::min(box.ymin, p.y);
        box.ymax = std::max(box.ymax, p.y);
    }
    return PlanarCentreLine(ring, box);
}

std::vector<VectorPoint> PlanarCentreLine(const std::vector<VectorPoint>& ring,
                                          const PlanarBox& box) {
    const double xmin = box.xmin, xmax = box.xmax, ymin = box.ymin, ymax = box.ymax;
    // The scan lines are doubles like the vertices, so that a vertex lies on one exactly when
    // their coordinates are equal.
    const long double height = static_cast<long double>(ymax) - ymin;
    const long double margin = height * ScanMargin;
    std::array<double, CentrePointCount> scan{};
    std::array<long double, CentrePointCount> left{};
    std::array<long double, CentrePointCount> right{};
    for (int l = 0; l < CentrePointCount; ++l) {
        scan[l] =
            double(ymin + margin +
                   static_cast<long double>(l) / (CentrePointCount - 1) * (height - 2 * margin));
        left[l] = xmax;
        right[l] = xmin;
    }
    // Most edges of a long outline cross no scan line. In units of the spacing, scan line l
    // lies at t = l; an edge whose ends' t hold no whole number between them (with a margin
    // for rounding) is passed over, the others are checked against the exact values.
    const double step = double((height - 2 * margin) / (CentrePointCount - 1));
    const double inverse = step > 0 ? 1 / step : 0;
    const auto spacing = [&](double y) {
        return std::clamp((y - scan.front()) * inverse, -1.0, double(CentrePointCount)) + 2;
    };
    constexpr double slack = 1e-6;
    double tPrevious = spacing(ring.front().y);
    for (std::size_t k = 1; k < ring.size(); ++k) {
        const double t = spacing(ring[k].y);
        const double from = std::min(t, tPrevious) - slack; // above 0
        const double to = std::max(t, tPrevious) + slack;
        tPrevious = t;
        const int below = int(from);
        if (int(to) < below + (from > double(below) ? 1 : 0)) {
            continue;
        }
        const VectorPoint& a = ring[k - 1];
        const VectorPoint& b = ring[k];
        const double low = std::min(a.y, b.y);
        const double high = std::max(a.y, b.y);
        int l = std::clamp(below - 2, 0, CentrePointCount);
        while (l > 0 && scan[l - 1] >= low) {
            --l;
        }
        while (l < CentrePointCount && scan[l] < low) {
            ++l;
        }
        for (; l < CentrePointCount && scan[l] <= high; ++l) {
            const double y = scan[l];
            const auto widen = [&](long double x) {
                left[l] = std::min(left[l], x);
                right[l] = std::max(right[l], x);
            };
            if (a.y == y && b.y == y) {
                widen(a.x);
                widen(b.x);
            } else if (a.y == y) {
                widen(a.x);
            } else if (b.y == y) {
                widen(b.x);
            } else {
                widen(static_cast<long double>(a.x) + (static_cast<long double>(b.x) - a.x) /
                                                          (static_cast<long double>(b.y) - a.y) *
                                                          (static_cast<long double>(y) - a.y));
            }
        }
    }
    std::vector<VectorPoint> centre(CentrePointCount);
    for (int l = 0; l < CentrePointCount; ++l) {
        // A scan line that met no edge still has left = xmax and right = xmin: their middle.
        centre[l] = {double((left[l] + right[l]) / 2), scan[l]};
    }
    return centre;
}

long double GeodesicLength(const std::vector<VectorPoint>& points, const Ellipsoid& ellipsoid) {
    const geod_geodesic g = Geodesic(ellipsoid);
    long double length = 0;
    for (std::size_t k = 1; k < points.size(); ++k) {
        double s12 = 0;
        geod_inverse(&g, points[k - 1].y, points[k - 1].x, points[k].y, points[k].x, &s12, nullptr,
                     nullptr);
        length += s12;
    }
    return length;
}

long double GeodesicArea(const std::vector<VectorPoint>& ring, const Ellipsoid& ellipsoid) {
    if (ring.size() < 4) {
        return 0;
    }
    const geod_geodesic g = Geodesic(ellipsoid);
    geod_polygon polygon;
    geod_polygon_init(&polygon, 0);
    // The closing vertex repeats the first; the routine closes the ring itself.
    for (std::size_t k = 0; k + 1 < ring.size(); ++k) {
        geod_polygon_addpoint(&g, &polygon, ring[k].y, ring[k].x);
    }
    double area = 0;
    geod_polygon_compute(&g, &polygon, 0, 1, &area, nullptr);
    return std::fabs(static_cast<long double>(area));
}

GeodesicCentreLine GeodesicCentre(const std::vector<VectorPoint>& ring,
                                  const Ellipsoid& ellipsoid) {
    const geod_geodesic g = Geodesic(ellipsoid);
    double lonMin = ring.front().x, lonMax = lonMin, latMin = ring.front().y, latMax = latMin;
    for (const VectorPoint& p : ring) {
        lonMin = std::min(lonMin, p.x);
        lonMax = std::max(lonMax, p.x);
        latMin = std::min(latMin, p.y);
        latMax = std::max(latMax, p.y);
    }
    const double lat0 = (latMin + latMax) / 2;
    const double lon0 = (lonMin + lonMax) / 2;
    // The azimuthal equidistant projection is exactly distance and azimuth from its centre.
    std::vector<VectorPoint> projected;
    projected.reserve(ring.size());
    constexpr double degree = M_PI / 180;
    for (const VectorPoint& p : ring) {
        double s12 = 0, azi1 = 0;
        geod_inverse(&g, lat0, lon0, p.y, p.x, &s12, &azi1, nullptr);
        projected.push_back({s12 * std::sin(azi1 * degree), s12 * std::cos(azi1 * degree)});
    }
    const std::vector<VectorPoint> centre = PlanarCentreLine(projected);
    GeodesicCentreLine result;
    result.lengthMetres = LengthOf(centre);
    result.points.reserve(centre.size());
    for (const VectorPoint& c : centre) {
        double lat = 0, lon = 0;
        geod_direct(&g, lat0, lon0, std::atan2(c.x, c.y) / degree, std::hypot(c.x, c.y), &lat, &lon,
                    nullptr);
        result.points.push_back({lon, lat});
    }
    return result;
}

} // namespace korbal
