#include "dem_coverage.h"

#include <algorithm>
#include <cmath>

namespace korbal {

namespace {
// floor or ceil as an int, held within [low, high] first: far-off outlines stay defined.
int Whole(double value, int low, int high) {
    return std::isnan(value) ? low : int(std::clamp(value, double(low), double(high)));
}
} // namespace

CellCoverage::CellCoverage(const GisOutline& outline, int columns, int rows)
    : rowEdges_(std::size_t(std::max(rows, 0))), columns_(columns), rows_(rows) {
    // With u to the right and v downwards, an exterior ring of positive signed area (u, v) gives
    // a negative sum; exteriors are walked one way and holes the other.
    const auto add = [this](const GisRing& ring, bool exterior) {
        const bool reverse = (RingSignedArea(ring) > 0) == exterior;
        for (std::size_t k = 1; k < ring.size(); ++k) {
            GisPoint a = ring[k - 1], b = ring[k];
            if (reverse) {
                std::swap(a, b);
            }
            if (a.y == b.y) {
                continue; // no extent in v: adds nothing
            }
            const int e = int(edges_.size());
            edges_.push_back({a.x, a.y, b.x, b.y});
            const double low = std::min(a.y, b.y), high = std::max(a.y, b.y);
            const int r0 = Whole(std::floor(low), 0, rows_);
            const int r1 = Whole(std::ceil(high) - 1, -1, rows_ - 1);
            for (int r = r0; r <= r1; ++r) {
                rowEdges_[std::size_t(r)].push_back(e);
            }
        }
    };
    for (const GisRing& r : outline.exteriors) {
        add(r, true);
    }
    for (const GisRing& r : outline.holes) {
        add(r, false);
    }
}

void CellCoverage::Row(int r, std::vector<double>& shares) const {
    const std::size_t n = std::size_t(columns_) + 1; // cell borders 0 .. columns
    thread_local std::vector<double> slope, offset, extra;
    slope.assign(n + 1, 0);
    offset.assign(n + 1, 0);
    extra.assign(n, 0);
    const double top = r, bottom = r + 1;
    for (int e : rowEdges_[std::size_t(r)]) {
        const Edge& edge = edges_[std::size_t(e)];
        // The part of the edge inside the strip.
        const double dvAll = edge.v1 - edge.v0;
        double t0 = (top - edge.v0) / dvAll, t1 = (bottom - edge.v0) / dvAll;
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        t0 = std::max(t0, 0.0);
        t1 = std::min(t1, 1.0);
        if (t1 <= t0) {
            continue;
        }
        const double ua = edge.u0 + t0 * (edge.u1 - edge.u0);
        const double ub = edge.u0 + t1 * (edge.u1 - edge.u0);
        const double dv = (t1 - t0) * dvAll;
        const double umin = std::min(ua, ub), umax = std::max(ua, ub);
        // Borders right of the piece: dv * (X - mean u).
        const double first = std::max(0.0, std::ceil(umax));
        if (first <= double(columns_)) {
            const std::size_t k = std::size_t(first);
            slope[k] += dv;
            offset[k] -= dv * (ua + ub) / 2;
        }
        // Borders crossing the piece: dv * (X - umin)^2 / (2 |du|).
        const double du = umax - umin;
        const int c0 = Whole(std::floor(umin) + 1, 0, columns_ + 1);
        const int c1 = Whole(first - 1, -1, columns_);
        for (int c = c0; c <= c1; ++c) {
            if (double(c) > umin && double(c) < umax) {
                const double d = double(c) - umin;
                extra[std::size_t(c)] += dv * d * d / (2 * du);
            }
        }
    }
    shares.resize(std::size_t(columns_));
    double s = 0, o = 0;
    double previous = 0;
    for (std::size_t c = 0; c < n; ++c) {
        s += slope[c];
        o += offset[c];
        const double area = s * double(c) + o + extra[c];
        if (c > 0) {
            // The prefix sums leave rounding noise of about 1e-13 on cells far from the outline;
            // a share (of one cell, no unit) below this is that noise, not basin.
            constexpr double NoiseShare = 1e-9;
            const double share = area - previous;
            shares[c - 1] = share < NoiseShare ? 0.0 : std::min(share, 1.0);
        }
        previous = area;
    }
}

} // namespace korbal
