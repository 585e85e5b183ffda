/*
 * Checks the measures that MeasureLine stores on a TLinija: its Length, its Area, its 40 centre
 * points and the CentreLength along them. Closed outlines get all of them. Open polylines get
 * length only, with no area and no centre points. A brute-force reference, which tests each of 40
 * scan lines against every edge, is compared with CentreLine on random closed outlines at three
 * coordinate scales. The centre points are read through CentrePointsOf.
 */
#include "plotter/line_measures.h"
#include "plotter_test_support.h"
#include "test_support.h"

#include <cmath>
#include <random>

namespace korbal {
namespace {

// Builds a line from the given vertices and measures it, so each test starts from a freshly
// measured TLinija.
TLinija Measured(std::initializer_list<DrawingPoint> points) {
    TLinija line;
    line.Points = points;
    MeasureLine(line);
    return line;
}

// The centre line as written out: every scan line against every edge.
std::vector<CentrePoint> EveryScanLineAgainstEveryEdge(const std::vector<DrawingPoint>& p) {
    // Bounding box of the vertices; p must not be empty, as p[0] is read unchecked.
    long double xmin = p[0].x, xmax = p[0].x, ymin = p[0].y, ymax = p[0].y;
    for (const DrawingPoint& q : p) {
        xmin = std::min<long double>(xmin, q.x);
        xmax = std::max<long double>(xmax, q.x);
        ymin = std::min<long double>(ymin, q.y);
        ymax = std::max<long double>(ymax, q.y);
    }
    std::vector<CentrePoint> centre;
    // Spreads 40 scan lines from ymin + 1 to ymax - 1. For a box from 0 to 100, the span is 98, so
    // l = 1 gives llrintl(2.513) + 1 = 4 and l = 38 gives llrintl(95.487) + 1 = 96.
    for (int l = 0; l < 40; ++l) {
        const long long y =
            std::llrintl(l / 39.0L * (ymax - ymin - 2)) + static_cast<long long>(ymin) + 1;
        // left starts at xmax and right at xmin, so a scan line that meets no edge keeps (xmin +
        // xmax) / 2 as its centre.
        long long left = static_cast<long long>(xmax), right = static_cast<long long>(xmin);
        for (std::size_t k = 1; k < p.size(); ++k) {
            const long double x0 = p[k - 1].x, y0 = p[k - 1].y, x1 = p[k].x, y1 = p[k].y;
            const long double d1 = y - y0, d2 = y - y1;
            // Both ends lie strictly on the same side of the scan line, so the edge cannot cross
            // it.
            if (d1 * d2 > 0) {
                continue;
            }
            std::vector<long long> xs;
            // A horizontal edge on the scan line gives both its ends, and an edge touching it at
            // one end gives that end. Otherwise the crossing x is interpolated and rounded with
            // llrintl.
            if (d1 == 0 && d2 == 0) {
                xs = {static_cast<long long>(x0), static_cast<long long>(x1)};
            } else if (d1 == 0) {
                xs = {static_cast<long long>(x0)};
            } else if (d2 == 0) {
                xs = {static_cast<long long>(x1)};
            } else {
                xs = {std::llrintl((x1 - x0) / (y1 - y0) * (y - y0)) + static_cast<long long>(x0)};
            }
            for (long long x : xs) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        // The centre is the midpoint of the outermost crossings, with integer division dropping
        // any half.
        centre.push_back({(left + right) / 2, y});
    }
    return centre;
}

// The square's 40 centre points all have x = 50 and run from y = 1 to y = 99, so CentreLength is
// 99 - 1 = 98.
TEST(PlotterMeasures, SquareHasItsLengthAreaAndCentreLine) {
    const TLinija square = Measured({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
    EXPECT_EQ(square.Length, 400);
    EXPECT_EQ(square.Area, 10000);
    ASSERT_EQ(CentrePointsOf(square).size(), 40u);
    const std::int64_t ys[] = {1, 4, 6};
    for (int l = 0; l < 3; ++l) {
        EXPECT_EQ(CentrePointsOf(square)[l], (CentrePoint{50, ys[l]}));
    }
    EXPECT_EQ(CentrePointsOf(square)[38], (CentrePoint{50, 96}));
    EXPECT_EQ(CentrePointsOf(square)[39], (CentrePoint{50, 99}));
    for (const CentrePoint& p : CentrePointsOf(square)) {
        EXPECT_EQ(p.x, 50);
    }
    EXPECT_EQ(square.CentreLength, 98);

    // Reversing the winding gives the same positive area, so the area is not signed.
    const TLinija clockwise = Measured({{0, 0}, {0, 100}, {100, 100}, {100, 0}, {0, 0}});
    EXPECT_EQ(clockwise.Area, 10000);
}

// Worked example at y = 1: the slanted edge from (200, 0) to (0, 100) crosses at x = 198, and the
// left edge at x = 0, so the centre is 99. At y = 4 and y = 6 the crossings are 192 and 188,
// giving 96 and 94.
TEST(PlotterMeasures, TriangleCentrePointsRoundHalvesToEven) {
    const TLinija triangle = Measured({{0, 0}, {200, 0}, {0, 100}, {0, 0}});
    EXPECT_NEAR(double(triangle.Length), 300 + std::sqrt(50000.0), 1e-12);
    EXPECT_NEAR(double(triangle.Length), 523.607, 0.0005);
    EXPECT_EQ(triangle.Area, 10000);
    EXPECT_EQ(CentrePointsOf(triangle)[0], (CentrePoint{99, 1}));
    EXPECT_EQ(CentrePointsOf(triangle)[1], (CentrePoint{96, 4}));
    EXPECT_EQ(CentrePointsOf(triangle)[2], (CentrePoint{94, 6}));
}

// A polyline whose last vertex differs from its first gets length only. A single point counts as
// closed, and its centre points fall on the degenerate box, running from y = 8 down to y = 6. An
// outline that goes out and back closes with zero area.
TEST(PlotterMeasures, OpenAndDegeneratePolylinesHaveNoArea) {
    const TLinija open = Measured({{0, 0}, {100, 0}, {100, 100}, {0, 1}});
    EXPECT_EQ(open.Length, 100 + 100 + std::sqrt(100.0L * 100 + 99 * 99));
    EXPECT_EQ(open.Area, 0);
    EXPECT_TRUE(CentrePointsOf(open).empty());
    EXPECT_EQ(open.CentreLength, 0);

    const TLinija point = Measured({{7, 7}});
    EXPECT_TRUE(point.Closed());
    EXPECT_EQ(point.Length, 0);
    EXPECT_EQ(point.Area, 0);
    EXPECT_EQ(CentrePointsOf(point).size(), 40u); // on a degenerate box, never shown
    EXPECT_EQ(CentrePointsOf(point).front(), (CentrePoint{7, 8}));
    EXPECT_EQ(CentrePointsOf(point).back(), (CentrePoint{7, 6}));

    const TLinija flat = Measured({{0, 0}, {10, 0}, {0, 0}});
    EXPECT_EQ(flat.Area, 0);
    EXPECT_EQ(flat.Length, 20);
}

// The three ranges give coordinates from 0 to 3, where edges often lie on scan lines; coordinates
// up to 199; and coordinates near the 32-bit limit, where interpolation needs the extended
// precision.
TEST(PlotterMeasures, CentreLineVisitingCrossedScanLinesEqualsEveryScanLineAgainstEveryEdge) {
    std::mt19937 random(5);
    for (int round = 0; round < 400; ++round) {
        std::vector<DrawingPoint> outline;
        const int n = 3 + int(random() % 30);
        const unsigned range = round % 3 == 0 ? 4 : round % 3 == 1 ? 200 : 4000000000u;
        for (int i = 0; i < n; ++i) {
            outline.push_back({unsigned(random() % range), unsigned(random() % range)});
        }
        // Repeats the first vertex so each random outline is closed and gets centre points.
        outline.push_back(outline.front());
        ASSERT_EQ(CentreLine(outline), EveryScanLineAgainstEveryEdge(outline)) << round;
    }
}

} // namespace
} // namespace korbal
