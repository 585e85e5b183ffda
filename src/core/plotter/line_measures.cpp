/*
 * Measures plotter polylines and builds the centre line of closed ones. MeasureLine adds up the
 * segment lengths, takes a closed line's area with the shoelace sum, and adds up the distances
 * along the 40 points that CentreLine returns. CentreLine lays evenly spaced scan lines through
 * the outline's bounding box. For each edge it calls Cross, which widens the crossing interval of
 * each scan line the edge reaches.
 */
#include "line_measures.h"

#include "rounding.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace korbal {

namespace {

constexpr int CentrePointCount = 40;

std::int64_t Round(long double value) {
    return RoundToEven(value);
}

long double Distance(long double dx, long double dy) {
    return std::sqrt(dx * dx + dy * dy);
}

// Widens [left, right] by the crossing of the edge a-b with the scan line at y.
void Cross(const DrawingPoint& a, const DrawingPoint& b, std::int64_t y, std::int64_t& left,
           std::int64_t& right) {
    // Callers pass only a y within the edge's own y range, so in the last branch the two ends
    // differ in y. Example: a at (0,0), b at (10,20) and y = 4 give 10/20 * 4 = 2.
    const std::int64_t ay = a.y;
    const std::int64_t by = b.y;
    const auto widen = [&](std::int64_t x) {
        left = std::min(left, x);
        right = std::max(right, x);
    };
    if (ay == y && by == y) {
        widen(a.x);
        widen(b.x);
    } else if (ay == y) {
        widen(a.x);
    } else if (by == y) {
        widen(b.x);
    } else {
        const long double ax = a.x;
        const long double bx = b.x;
        widen(Round((bx - ax) / (static_cast<long double>(by) - static_cast<long double>(ay)) *
                    (static_cast<long double>(y) - static_cast<long double>(ay))) +
              std::int64_t(a.x));
    }
}

} // namespace

std::vector<CentrePoint> CentreLine(const std::vector<DrawingPoint>& points) {
    // points must not be empty, because front() is read without a check.
    std::int64_t xmin = points.front().x, xmax = xmin;
    std::int64_t ymin = points.front().y, ymax = ymin;
    for (const DrawingPoint& p : points) {
        xmin = std::min<std::int64_t>(xmin, p.x);
        xmax = std::max<std::int64_t>(xmax, p.x);
        ymin = std::min<std::int64_t>(ymin, p.y);
        ymax = std::max<std::int64_t>(ymax, p.y);
    }
    std::array<std::int64_t, CentrePointCount> scan{};
    std::array<std::int64_t, CentrePointCount> left{};
    std::array<std::int64_t, CentrePointCount> right{};
    // Example: ymin 0 and ymax 80 give a span of 78 and scan lines round(2l) + 1, that is 1, 3,
    // ..., 79. With a height under 2 the span is negative and the scan lines run downwards.
    const long double span = static_cast<long double>(ymax - ymin - 2);
    for (int l = 0; l < CentrePointCount; ++l) {
        scan[l] = Round(static_cast<long double>(l) / (CentrePointCount - 1) * span) + ymin + 1;
        // Starting with left at xmax and right at xmin lets the first crossing set both ends.
        left[l] = xmax;
        right[l] = xmin;
    }
    // Each edge visits only the scan lines within its own y range. The scan lines rise with l
    // unless the outline is less than two units high; such outlines take every scan line.
    const bool rising = ymax - ymin >= 2;
    for (std::size_t k = 1; k < points.size(); ++k) {
        const DrawingPoint& a = points[k - 1];
        const DrawingPoint& b = points[k];
        const std::int64_t low = std::min(a.y, b.y);
        const std::int64_t high = std::max(a.y, b.y);
        if (rising) {
            if (high < scan.front() || low > scan.back()) {
                continue;
            }
            // lower_bound finds the first scan line at or above low. Scan lines repeat when the
            // span is small, and the sorted search still holds.
            for (auto l = std::lower_bound(scan.begin(), scan.end(), low) - scan.begin();
                 l < CentrePointCount && scan[l] <= high; ++l) {
                Cross(a, b, scan[l], left[l], right[l]);
            }
        } else {
            for (int l = 0; l < CentrePointCount; ++l) {
                if (scan[l] >= low && scan[l] <= high) {
                    Cross(a, b, scan[l], left[l], right[l]);
                }
            }
        }
    }
    std::vector<CentrePoint> centre(CentrePointCount);
    for (int l = 0; l < CentrePointCount; ++l) {
        // A scan line that met no edge still has left = xmax and right = xmin: their middle.
        centre[l] = {(left[l] + right[l]) / 2, scan[l]};
    }
    return centre;
}

std::vector<CentrePoint> CentrePointsOf(const TLinija& line) {
    return line.Closed() ? CentreLine(line.Points) : std::vector<CentrePoint>();
}

// Area and centre length are reset first, so an open line always ends with both at 0.
void MeasureLine(TLinija& line) {
    const std::vector<DrawingPoint>& p = line.Points;
    long double length = 0;
    for (std::size_t k = 1; k < p.size(); ++k) {
        length += Distance(static_cast<long double>(p[k].x) - static_cast<long double>(p[k - 1].x),
                           static_cast<long double>(p[k].y) - static_cast<long double>(p[k - 1].y));
    }
    line.Length = length;
    line.Area = 0;
    line.CentreLength = 0;
    if (line.Closed()) {
        long double area = 0;
        for (std::size_t k = 1; k < p.size(); ++k) {
            // Example: the square (0,0), (10,0), (10,10), (0,10), (0,0) sums to 0 + 100 + 100 + 0
            // = 200, so its area is 100. fabs makes the direction of travel irrelevant.
            area += static_cast<long double>(p[k - 1].x) * static_cast<long double>(p[k].y) -
                    static_cast<long double>(p[k].x) * static_cast<long double>(p[k - 1].y);
        }
        line.Area = std::fabs(area) / 2;
        const std::vector<CentrePoint> points = CentreLine(p);
        long double centre = 0;
        for (std::size_t m = 1; m < points.size(); ++m) {
            const CentrePoint& a = points[m - 1];
            const CentrePoint& b = points[m];
            centre +=
                Distance(static_cast<long double>(b.x - a.x), static_cast<long double>(b.y - a.y));
        }
        line.CentreLength = centre;
    }
}

} // namespace korbal
