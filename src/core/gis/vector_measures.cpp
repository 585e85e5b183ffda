#include "vector_measures.h"

#include <geodesic.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// l / 39 for the scan lines, divided once.
const std::array<long double, CentrePointCount> ScanFractions = [] {
    std::array<long double, CentrePointCount> fractions{};
    for (int l = 0; l < CentrePointCount; ++l) {
        fractions[l] = static_cast<long double>(l) / (CentrePointCount - 1);
    }
    return fractions;
}();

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
        scan[l] = double(ymin + margin + ScanFractions[l] * (height - 2 * margin));
        left[l] = xmax;
        right[l] = xmin;
    }
    // Most edges of a long outline cross no scan line. In units of the spacing, scan line l
    // lies at t = l + 2. A vertex with no whole number within the slack of its t gets that t's
    // whole part as its key, any other -1; an edge whose ends share a key of 0 or more lies
    // between two scan lines and is passed over, the others are checked against the exact
    // values.
    const double step = double((height - 2 * margin) / (CentrePointCount - 1));
    const double inverse = step > 0 ? 1 / step : 0;
    constexpr double slack = 1e-6;
    const auto keyOf = [&](double y) -> std::int32_t {
        const double t =
            std::clamp((y - scan.front()) * inverse, -1.0, double(CentrePointCount)) + 2;
        const double from = t - slack; // above 0
        const int below = int(from);
        return below == int(t + slack) && double(below) < from ? below : -1;
    };
    const auto cross = [&](const VectorPoint& a, const VectorPoint& b) {
        const double low = std::min(a.y, b.y);
        const double high = std::max(a.y, b.y);
        // Near the first scan line at or above the low end; the loops below settle it exactly.
        int l = std::clamp(
            int(std::clamp((low - scan.front()) * inverse, -1.0, double(CentrePointCount))) - 1, 0,
            CentrePointCount);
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
    };
    // The keys of a run of vertices, then its edges; keys[0] is the vertex before the run.
    constexpr std::size_t Run = 256;
    std::array<std::int32_t, Run + 1> keys{};
    keys[0] = keyOf(ring.front().y);
    const VectorPoint* p = ring.data();
    for (std::size_t start = 1; start < ring.size(); start += Run) {
        const std::size_t count = std::min(Run, ring.size() - start);
        std::size_t i = 0;
#if defined(__SSE2__)
        // Two vertices at a time, the same operations as keyOf; coordinates are finite, for
        // which min and max clamp as std::clamp does.
        const __m128d first = _mm_set1_pd(scan.front());
        const __m128d scale = _mm_set1_pd(inverse);
        for (; i + 2 <= count; i += 2) {
            const __m128d y =
                _mm_unpackhi_pd(_mm_loadu_pd(&p[start + i].x), _mm_loadu_pd(&p[start + i + 1].x));
            const __m128d v = _mm_mul_pd(_mm_sub_pd(y, first), scale);
            const __m128d t = _mm_add_pd(
                _mm_max_pd(_mm_min_pd(v, _mm_set1_pd(CentrePointCount)), _mm_set1_pd(-1.0)),
                _mm_set1_pd(2.0));
            const __m128d from = _mm_sub_pd(t, _mm_set1_pd(slack));
            const __m128i below = _mm_cvttpd_epi32(from);
            const __m128i same =
                _mm_cmpeq_epi32(below, _mm_cvttpd_epi32(_mm_add_pd(t, _mm_set1_pd(slack))));
            const __m128i inside =
                _mm_shuffle_epi32(_mm_castpd_si128(_mm_cmplt_pd(_mm_cvtepi32_pd(below), from)),
                                  _MM_SHUFFLE(3, 3, 2, 0));
            const __m128i keep = _mm_and_si128(same, inside);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(&keys[1 + i]),
                             _mm_or_si128(below, _mm_xor_si128(keep, _mm_set1_epi32(-1))));
        }
#endif
        for (; i < count; ++i) {
            keys[1 + i] = keyOf(p[start + i].y);
        }
        std::size_t e = 1;
#if defined(__SSE2__)
        // Four edges at a time, passed over together when none can meet a scan line.
        for (; e + 4 <= count + 1; e += 4) {
            const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&keys[e]));
            const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&keys[e - 1]));
            const __m128i between = _mm_and_si128(_mm_cmpeq_epi32(here, before),
                                                  _mm_cmpgt_epi32(here, _mm_set1_epi32(-1)));
            if (_mm_movemask_epi8(between) == 0xFFFF) {
                continue;
            }
            for (std::size_t j = e; j < e + 4; ++j) {
                if (keys[j] != keys[j - 1] || keys[j] < 0) {
                    cross(p[start + j - 2], p[start + j - 1]);
                }
            }
        }
#endif
        for (; e <= count; ++e) {
            if (keys[e] != keys[e - 1] || keys[e] < 0) {
                cross(p[start + e - 2], p[start + e - 1]);
            }
        }
        keys[0] = keys[count];
    }
    std::vector<VectorPoint> centre(CentrePointCount);
    for (int l = 0; l < CentrePointCount; ++l) {
        // A scan line that met no edge still has left = xmax and right = xmin: their middle.
        centre[l] = {double((left[l] + right[l]) / 2), scan[l]};
    }
    return centre;
}

namespace {

// PlanarLength's and PlanarArea's arithmetic, operation for operation, in one pass: two
// segments at a time where SSE2 is at hand (their square roots exact as one at a time), the
// sums in order in extended precision.
template <PlanarPass Pass> PlanarSummary Summarize(const VectorPoint* p, std::size_t n) {
    constexpr bool measureLength = Pass != PlanarPass::BoxOnly;
    const bool measureArea = Pass == PlanarPass::LengthAndArea && n >= 3;
    PlanarSummary summary;
    const double x0 = p[0].x;
    const double y0 = p[0].y;
    long double ax = static_cast<long double>(p[0].x) - x0;
    long double ay = static_cast<long double>(p[0].y) - y0;
    long double length = 0;
    long double area = 0;
    const auto addArea = [&](const VectorPoint& b) {
        const long double bx = static_cast<long double>(b.x) - x0;
        const long double by = static_cast<long double>(b.y) - y0;
        area += ax * by - bx * ay;
        ax = bx;
        ay = by;
    };
    std::size_t k = 1;
#if defined(__SSE2__)
    // Lanes hold x and y. Min and max keep the earlier of equal values, as std::min and
    // std::max, in any grouping that keeps the order. x * 0 is not ±0 only for a coordinate
    // that is not finite.
    __m128d low = _mm_loadu_pd(&p[0].x);
    __m128d high = low;
    __m128d zeros = _mm_mul_pd(low, _mm_setzero_pd());
    __m128d a = low;
    for (; k + 1 < n; k += 2) {
        const __m128d b = _mm_loadu_pd(&p[k].x);
        const __m128d c = _mm_loadu_pd(&p[k + 1].x);
        low = _mm_min_pd(_mm_min_pd(c, b), low);
        high = _mm_max_pd(_mm_max_pd(c, b), high);
        zeros = _mm_or_pd(
            zeros, _mm_add_pd(_mm_mul_pd(b, _mm_setzero_pd()), _mm_mul_pd(c, _mm_setzero_pd())));
        if constexpr (measureLength) {
            const __m128d d1 = _mm_sub_pd(b, a);
            const __m128d d2 = _mm_sub_pd(c, b);
            const __m128d q1 = _mm_mul_pd(d1, d1);
            const __m128d q2 = _mm_mul_pd(d2, d2);
            alignas(16) double segment[2];
            _mm_store_pd(segment,
                         _mm_sqrt_pd(_mm_add_pd(_mm_unpacklo_pd(q1, q2), _mm_unpackhi_pd(q1, q2))));
            length += segment[0];
            if (measureArea) {
                addArea(p[k]);
            }
            length += segment[1];
            if (measureArea) {
                addArea(p[k + 1]);
            }
        }
        a = c;
    }
    alignas(16) double box[2][2];
    _mm_store_pd(box[0], low);
    _mm_store_pd(box[1], high);
    alignas(16) double zero[2];
    _mm_store_pd(zero, zeros);
    summary.box = {box[0][0], box[1][0], box[0][1], box[1][1]};
    summary.finite = zero[0] == 0 && zero[1] == 0;
#else
    summary.box = {x0, x0, y0, y0};
    summary.finite = std::isfinite(x0) && std::isfinite(y0);
#endif
    for (; k < n; ++k) {
        const double x = p[k].x;
        const double y = p[k].y;
        summary.finite = summary.finite && std::isfinite(x) && std::isfinite(y);
        summary.box.xmin = std::min(summary.box.xmin, x);
        summary.box.xmax = std::max(summary.box.xmax, x);
        summary.box.ymin = std::min(summary.box.ymin, y);
        summary.box.ymax = std::max(summary.box.ymax, y);
        if constexpr (measureLength) {
            const double dx = x - p[k - 1].x;
            const double dy = y - p[k - 1].y;
            length += std::sqrt(dx * dx + dy * dy);
            if (measureArea) {
                addArea(p[k]);
            }
        }
    }
    summary.length = length;
    summary.area = measureArea ? std::fabs(area) / 2 : 0;
    return summary;
}

} // namespace

PlanarSummary SummarizePlanar(const std::vector<VectorPoint>& points, PlanarPass pass) {
    switch (pass) {
    case PlanarPass::BoxOnly:
        return Summarize<PlanarPass::BoxOnly>(points.data(), points.size());
    case PlanarPass::Length:
        return Summarize<PlanarPass::Length>(points.data(), points.size());
    case PlanarPass::LengthAndArea:
        break;
    }
    return Summarize<PlanarPass::LengthAndArea>(points.data(), points.size());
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

const VectorCentre& VectorDrawing::Centre(const VectorPolyline& line) const {
    return line.centre.Get([&] {
        VectorCentre centre;
        if (!line.ringHasArea) {
            return centre;
        }
        if (crs == CrsKind::Geographic) {
            GeodesicCentreLine geodesic =
                GeodesicCentre(line.points, Ellipsoid{semiMajorAxis, flattening});
            centre.points = std::move(geodesic.points);
            centre.length = geodesic.lengthMetres / 1000;
            return centre;
        }
        // The box of the reading's own pass, so that the line is the one it used to find.
        centre.points =
            PlanarCentreLine(line.points, SummarizePlanar(line.points, PlanarPass::BoxOnly).box);
        centre.length = PlanarLength(centre.points);
        if (crs == CrsKind::Projected) {
            centre.length *= kmPerUnit;
        }
        return centre;
    });
}

} // namespace korbal
