/*
 * Supplies the plane geometry the derivation measures with: ring areas and lengths,
 * point-in-outline tests, clipping of polylines to an outline, a scan-line centre line, and the
 * split of a ring into two areas by a path. OutlineClipper copies every ring edge once and files
 * each edge into the horizontal buckets its y span touches. Contains and ForEachInside then look
 * only at the buckets for one height range, and InsideLength and InsideParts are built on
 * ForEachInside. SplitByPath extends the path's end segments as rays to the ring, closes two
 * polygons by walking the ring between the hits, and measures both with the shoelace formula.
 * Rings are expected closed, with the last point repeating the first, because the edge loops never
 * wrap around.
 */
#include "derive_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace korbal {

namespace {

double Distance(GisPoint a, GisPoint b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// The z component of the 2D cross product; its sign tells on which side b lies from a, and it is 0
// when the two vectors are parallel.
double Cross(double ax, double ay, double bx, double by) {
    return ax * by - ay * bx;
}

// Parameters along a->b and p->q where the two segments cross; false when parallel.
bool SegmentParameters(GisPoint a, GisPoint b, GisPoint p, GisPoint q, double& t, double& u) {
    // r is the direction of a->b and s the direction of p->q; a crossing solves a + t·r = p + u·s.
    const double rx = b.x - a.x, ry = b.y - a.y;
    const double sx = q.x - p.x, sy = q.y - p.y;
    // d is 0 for parallel lines and also when either segment has zero length, so no single
    // crossing exists.
    const double d = Cross(rx, ry, sx, sy);
    if (d == 0) {
        return false;
    }
    // These are parameters of the infinite lines, and callers check the ranges themselves.
    // Example: a=(0,0), b=(2,0), p=(1,-1), q=(1,1) give d=4, t=2/4=0.5 and u=2/4=0.5, a crossing
    // at (1,0).
    t = Cross(p.x - a.x, p.y - a.y, sx, sy) / d;
    u = Cross(p.x - a.x, p.y - a.y, rx, ry) / d;
    return true;
}

// Wraps the last vertex to the first with the modulo, so it also takes an unclosed vertex list.
// The absolute value makes the orientation irrelevant, and an empty list gives 0.
double ShoelaceArea(const std::vector<GisPoint>& polygon) {
    double sum = 0;
    for (std::size_t k = 0; k < polygon.size(); ++k) {
        const GisPoint& a = polygon[k];
        const GisPoint& b = polygon[(k + 1) % polygon.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return std::fabs(sum) / 2;
}

} // namespace

// Does not wrap around, so the ring must be closed. For the unit square
// (0,0),(1,0),(1,1),(0,1),(0,0) the terms are 0, 1, 1 and 0, so the area is 2/2 = 1.
double RingSignedArea(const GisRing& ring) {
    double sum = 0;
    for (std::size_t k = 1; k < ring.size(); ++k) {
        sum += ring[k - 1].x * ring[k].y - ring[k].x * ring[k - 1].y;
    }
    return sum / 2;
}

double PathLength(const GisPath& path) {
    double length = 0;
    for (std::size_t k = 1; k < path.size(); ++k) {
        length += Distance(path[k - 1], path[k]);
    }
    return length;
}

// Absolute values make each ring count whatever its stored orientation; holes are subtracted.
double GisOutline::Area() const {
    double area = 0;
    for (const GisRing& r : exteriors) {
        area += std::fabs(RingSignedArea(r));
    }
    for (const GisRing& r : holes) {
        area -= std::fabs(RingSignedArea(r));
    }
    return area;
}

// Hole boundaries add to the length like exterior ones.
double GisOutline::Perimeter() const {
    double length = 0;
    for (const GisRing& r : exteriors) {
        length += PathLength(r);
    }
    for (const GisRing& r : holes) {
        length += PathLength(r);
    }
    return length;
}

// Needs at least one exterior ring, because max_element over an empty list gives end(), which must
// not be dereferenced.
const GisRing& GisOutline::LargestExterior() const {
    return *std::max_element(exteriors.begin(), exteriors.end(), [](const auto& a, const auto& b) {
        return std::fabs(RingSignedArea(a)) < std::fabs(RingSignedArea(b));
    });
}

// Only exterior rings are scanned, since holes lie inside them. With no exterior ring the result
// stays at +infinity for the minimums and -infinity for the maximums.
void GisOutline::Envelope(double& xmin, double& ymin, double& xmax, double& ymax) const {
    xmin = ymin = std::numeric_limits<double>::infinity();
    xmax = ymax = -std::numeric_limits<double>::infinity();
    for (const GisRing& r : exteriors) {
        for (const GisPoint& p : r) {
            xmin = std::min(xmin, p.x);
            xmax = std::max(xmax, p.x);
            ymin = std::min(ymin, p.y);
            ymax = std::max(ymax, p.y);
        }
    }
}

// Each consecutive point pair becomes an edge; closed rings supply the edge back to the start
// themselves.
OutlineClipper::OutlineClipper(const GisOutline& outline) {
    const auto add = [this](const GisRing& ring) {
        for (std::size_t k = 1; k < ring.size(); ++k) {
            edges_.push_back({ring[k - 1], ring[k]});
        }
    };
    for (const GisRing& r : outline.exteriors) {
        add(r);
    }
    for (const GisRing& r : outline.holes) {
        add(r);
    }
    double xmin, xmax;
    // Only the y extent is kept, because the buckets are horizontal.
    outline.Envelope(xmin, ymin_, xmax, ymax_);
    // Without edges the buckets stay empty, and Contains and ForEachInside return at once.
    if (edges_.empty()) {
        return;
    }
    // There is one bucket per edge, held to 16..65536. Example: 1000 edges over y 0..500 give 1000
    // buckets of height 0.5.
    const std::size_t count = std::clamp<std::size_t>(edges_.size(), 16, 65536);
    // The smallest positive double keeps Bucket's division defined when the outline has no height.
    height_ = std::max((ymax_ - ymin_) / double(count), std::numeric_limits<double>::min());
    buckets_.resize(count);
    for (std::size_t e = 0; e < edges_.size(); ++e) {
        // An edge is listed in every bucket its y span touches, so a query at any height within
        // that span sees it.
        const std::size_t b0 = Bucket(std::min(edges_[e].a.y, edges_[e].b.y));
        const std::size_t b1 = Bucket(std::max(edges_[e].a.y, edges_[e].b.y));
        for (std::size_t b = b0; b <= b1; ++b) {
            buckets_[b].push_back(e);
        }
    }
}

// Maps y to a bucket index. Example: ymin_ 0, height_ 0.5, y 1.2 gives floor(2.4) = 2. y = ymax_
// gives the bucket count, which is held to the last bucket.
std::size_t OutlineClipper::Bucket(double y) const {
    const double k = std::floor((y - ymin_) / height_);
    // Negative results and NaN both fall to bucket 0.
    if (!(k > 0)) {
        return 0;
    }
    return std::min(buckets_.size() - 1, std::size_t(k));
}

// Casts a ray towards +x and flips the state at each edge crossed; hole edges sit in the same
// list, so points in holes come out outside.
bool OutlineClipper::Contains(GisPoint p) const {
    if (buckets_.empty() || p.y < ymin_ || p.y > ymax_) {
        return false;
    }
    bool inside = false;
    for (std::size_t e : buckets_[Bucket(p.y)]) {
        const GisPoint& a = edges_[e].a;
        const GisPoint& b = edges_[e].b;
        if ((a.y > p.y) != (b.y > p.y)) {
            const double x = a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x);
            if (p.x < x) {
                inside = !inside;
            }
        }
    }
    return inside;
}

// Cuts a->b at every crossing with an outline edge and calls visit(t0, t1) for each piece whose
// midpoint is inside. The pieces' parameters run from 0 to 1.
template <class Visit>
void OutlineClipper::ForEachInside(GisPoint a, GisPoint b, Visit visit) const {
    if (buckets_.empty()) {
        return;
    }
    const double low = std::min(a.y, b.y), high = std::max(a.y, b.y);
    if (high < ymin_ || low > ymax_) {
        return;
    }
    // Most segments are far shorter than a bucket and cross no edge: one containment test.
    thread_local std::vector<double> cuts;
    cuts.clear();
    cuts.push_back(0);
    const std::size_t b0 = Bucket(low), b1 = Bucket(high);
    for (std::size_t k = b0; k <= b1; ++k) {
        for (std::size_t e : buckets_[k]) {
            double t, u;
            if (SegmentParameters(a, b, edges_[e].a, edges_[e].b, t, u) && t > 0 && t < 1 &&
                u >= 0 && u <= 1) {
                cuts.push_back(t);
            }
        }
    }
    cuts.push_back(1);
    // Sorting is needed only when a crossing was found.
    if (cuts.size() > 2) {
        std::sort(cuts.begin(), cuts.end());
    }
    for (std::size_t k = 1; k < cuts.size(); ++k) {
        const double t0 = cuts[k - 1], t1 = cuts[k];
        if (t1 <= t0) {
            continue;
        }
        // No edge crosses between consecutive cuts, so the midpoint decides for the whole piece.
        const double tm = (t0 + t1) / 2;
        if (Contains({a.x + tm * (b.x - a.x), a.y + tm * (b.y - a.y)})) {
            visit(t0, t1);
        }
    }
}

// Adds, for each segment, the inside parameter spans times the segment's length. Example: length
// 10 inside over (0.2, 0.7) adds 5.
double OutlineClipper::InsideLength(const GisPoint* points, std::size_t count) const {
    double length = 0;
    for (std::size_t k = 1; k < count; ++k) {
        const GisPoint a = points[k - 1], b = points[k];
        const double d = Distance(a, b);
        ForEachInside(a, b, [&](double t0, double t1) { length += (t1 - t0) * d; });
    }
    return length;
}

// Turns the inside pieces into paths and joins pieces across vertices when the path stays inside.
std::vector<GisPath> OutlineClipper::InsideParts(const GisPath& path) const {
    std::vector<GisPath> parts;
    bool open = false; // the last part ends at the previous vertex
    for (std::size_t k = 1; k < path.size(); ++k) {
        const GisPoint a = path[k - 1], b = path[k];
        bool reachedEnd = false;
        ForEachInside(a, b, [&](double t0, double t1) {
            const GisPoint p0{a.x + t0 * (b.x - a.x), a.y + t0 * (b.y - a.y)};
            const GisPoint p1{a.x + t1 * (b.x - a.x), a.y + t1 * (b.y - a.y)};
            // A piece that starts at the segment's start while the previous segment ended inside
            // continues the last part instead of opening a new one.
            if (!(open && t0 == 0)) {
                parts.push_back({p0});
            }
            // b itself is used at t1 == 1, so joined parts share the vertex exactly, without
            // rounding.
            parts.back().push_back(t1 == 1 ? b : p1);
            // Only the last visited piece decides whether the next segment may continue the part.
            reachedEnd = t1 == 1;
        });
        open = reachedEnd;
    }
    return parts;
}

// The ring must not be empty, since front() is read.
GisPath CentreLine(const GisRing& ring) {
    constexpr int Count = 40;
    double ymin = ring.front().y, ymax = ymin;
    for (const GisPoint& p : ring) {
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    // Just inside the extremes, as the drawing's rule keeps one unit inside.
    const double inset = (ymax - ymin) * 1e-6;
    GisPath centre;
    for (int l = 0; l < Count; ++l) {
        const double y = ymin + inset + (ymax - ymin - 2 * inset) * l / (Count - 1);
        double left = std::numeric_limits<double>::infinity();
        double right = -left;
        for (std::size_t k = 1; k < ring.size(); ++k) {
            const GisPoint& a = ring[k - 1];
            const GisPoint& b = ring[k];
            // The inclusive test lets vertices and horizontal edges exactly at y count.
            if ((a.y <= y && b.y >= y) || (b.y <= y && a.y >= y)) {
                // A horizontal edge at y contributes both of its ends.
                const double x = a.y == b.y ? a.x : a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x);
                left = std::min(left, x);
                right = std::max(right, x);
                if (a.y == b.y) {
                    left = std::min(left, b.x);
                    right = std::max(right, b.x);
                }
            }
        }
        // left and right are the outermost crossings of the whole ring, so a concave ring gives
        // the middle of its full width. A line that meets no edge adds no point.
        if (left <= right) {
            centre.push_back({(left + right) / 2, y});
        }
    }
    return centre;
}

namespace {

struct RingHit {
    GisPoint point;
    // Example: 3.25 lies a quarter of the way from vertex 3 to vertex 4.
    double position = 0; // edge index + parameter along it
};

// The nearest point where the ray from `from` along `direction` meets the ring.
bool CastRay(const GisRing& ring, GisPoint from, double dx, double dy, RingHit& hit) {
    const double norm = std::hypot(dx, dy);
    if (norm == 0) {
        return false;
    }
    double best = std::numeric_limits<double>::infinity();
    // far lies one unit along the direction, so t is the distance from `from` in CRS units.
    const GisPoint far{from.x + dx / norm, from.y + dy / norm};
    for (std::size_t k = 1; k < ring.size(); ++k) {
        double t, u;
        // t >= 0 accepts a hit at the start point itself. The smallest t among all edges wins.
        if (SegmentParameters(from, far, ring[k - 1], ring[k], t, u) && t >= 0 && u >= 0 &&
            u <= 1 && t < best) {
            best = t;
            hit.point = {from.x + t * dx / norm, from.y + t * dy / norm};
            hit.position = double(k - 1) + u;
        }
    }
    return best < std::numeric_limits<double>::infinity();
}

// The ring's vertices met walking forward from one position to the other.
void AppendWalk(const GisRing& ring, double from, double to, std::vector<GisPoint>& out) {
    // The ring is closed, so its last point repeats vertex 0.
    const std::size_t n = ring.size() - 1; // distinct vertices
    // When `to` is not ahead of `from`, the walk goes once around the ring; equal positions take
    // the whole ring.
    if (to <= from) {
        to += double(n);
    }
    // Starts at the first vertex after `from` and stops before `to`. Example: n=4, from 3.5, to
    // 1.2 turns `to` into 5.2, so k=4 and k=5 append vertices 0 and 1.
    for (std::size_t k = std::size_t(std::floor(from)) + 1; double(k) < to; ++k) {
        out.push_back(ring[k % n]);
    }
}

} // namespace

// At least three distinct vertices plus the closing point are needed, and two path points to give
// the end directions.
bool SplitByPath(const GisRing& ring, const GisPath& path, double& areaLeft, double& areaRight) {
    if (ring.size() < 4 || path.size() < 2) {
        return false;
    }
    const std::size_t n = path.size();
    RingHit mouth, source;
    // The mouth ray runs backwards from path[0], away from path[1]; the source ray runs forwards
    // past the last point.
    if (!CastRay(ring, path[0], path[0].x - path[1].x, path[0].y - path[1].y, mouth) ||
        !CastRay(ring, path[n - 1], path[n - 1].x - path[n - 2].x, path[n - 1].y - path[n - 2].y,
                 source)) {
        return false;
    }
    // One polygon runs mouth hit, path, source hit, then the ring from the source back to the
    // mouth. The other runs the path reversed and the remaining ring, so together they cover the
    // ring. Shoelace ignores their orientations.
    std::vector<GisPoint> one{mouth.point};
    one.insert(one.end(), path.begin(), path.end());
    one.push_back(source.point);
    AppendWalk(ring, source.position, mouth.position, one);
    std::vector<GisPoint> other{source.point};
    other.insert(other.end(), path.rbegin(), path.rend());
    other.push_back(mouth.point);
    AppendWalk(ring, mouth.position, source.position, other);
    areaLeft = ShoelaceArea(one);
    areaRight = ShoelaceArea(other);
    return true;
}

} // namespace korbal
