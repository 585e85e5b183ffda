/*
 * Checks the planar measuring routines against independent computations: the fast centre line
 * against a brute-force scan of every edge, length and area on a known triangle, and the one-pass
 * summary against the separate length, area and bounding-box results. It also checks when
 * VectorMeasurable offers a polyline as a drawing outline. Random tests use fixed seeds, so a
 * failure repeats on every run.
 */
#include "gis/vector_measurable.h"
#include "gis/vector_measures.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace korbal::testing {
namespace {

// The centre line by the rule itself: every edge against every scan line, exact crossings.
std::vector<VectorPoint> CentreByTheRule(const std::vector<VectorPoint>& ring,
                                         const std::vector<double>& scan) {
    // left starts at xmax and right at xmin, so the first crossing sets both. A scan line that
    // meets no edge yields (xmin + xmax) / 2.
    double xmin = ring[0].x, xmax = xmin;
    for (const VectorPoint& p : ring) {
        xmin = std::min(xmin, p.x);
        xmax = std::max(xmax, p.x);
    }
    std::vector<VectorPoint> centre;
    for (const double y : scan) {
        long double left = xmax, right = xmin;
        // The ring is expected closed (last point equals first), so its closing edge is among
        // these pairs.
        for (std::size_t k = 1; k < ring.size(); ++k) {
            const VectorPoint& a = ring[k - 1];
            const VectorPoint& b = ring[k];
            // A positive product means both ends lie strictly on the same side, with no crossing.
            // Zero means an end lies on the line.
            if ((y - a.y) * (y - b.y) > 0) {
                continue;
            }
            std::vector<long double> xs;
            // Ends lying on the line are taken exactly. A flat edge on the line gives both ends,
            // that is, its whole span.
            if (a.y == y) {
                xs.push_back(a.x);
            }
            if (b.y == y) {
                xs.push_back(b.x);
            }
            // Here the ends lie on opposite sides, so b.y − a.y is never zero. In long double, a =
            // (0,0), b = (10,10) and y = 4 give x = 4.
            if (a.y != y && b.y != y) {
                xs.push_back(static_cast<long double>(a.x) +
                             (static_cast<long double>(b.x) - a.x) /
                                 (static_cast<long double>(b.y) - a.y) *
                                 (static_cast<long double>(y) - a.y));
            }
            for (const long double x : xs) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        // The midpoint is rounded to double only once, at the end.
        centre.push_back({double((left + right) / 2), y});
    }
    return centre;
}

// Random wavy rings, some with vertices placed exactly on the scan lines, some with their
// vertices all at a few heights: the fast centre line equals the rule's point for point.
TEST(PlanarCentreLine, EqualsTheRuleOnRandomRings) {
    std::mt19937 random(20261213);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int trial = 0; trial < 200; ++trial) {
        // Between 3 and 302 vertices. Angles rise with i and radii stay positive, so each ring
        // circles its centre once.
        const int n = 3 + int(random() % 300);
        std::vector<VectorPoint> ring;
        for (int i = 0; i < n; ++i) {
            const double t = 2 * M_PI * i / n;
            const double r = 1000 * (0.5 + unit(random));
            double y = 4800000 + r * std::sin(t);
            // Every third trial rounds heights to whole metres, so vertices can share a height
            // exactly.
            if (trial % 3 == 1) {
                y = 4800000 + std::round(y - 4800000) / 100 * 100; // flat runs and equal heights
            }
            ring.push_back({500000 + r * std::cos(t), y});
        }
        ring.push_back(ring.front());
        std::vector<VectorPoint> centre = PlanarCentreLine(ring);
        ASSERT_EQ(centre.size(), 40u);
        // The scan heights come from the fast result itself, so both sides are compared at the
        // same heights.
        std::vector<double> scan;
        for (const VectorPoint& c : centre) {
            scan.push_back(c.y);
        }
        if (trial % 3 == 2) {
            // Vertices moved onto scan lines exactly, then measured again.
            for (std::size_t i = 0; i + 1 < ring.size(); i += 7) {
                ring[i].y = scan[i % 40];
            }
            ring.back() = ring.front();
            // Measured again because moved vertices can change the extent and so the scan heights.
            centre = PlanarCentreLine(ring);
            scan.clear();
            for (const VectorPoint& c : centre) {
                scan.push_back(c.y);
            }
        }
        const std::vector<VectorPoint> expected = CentreByTheRule(ring, scan);
        for (int l = 0; l < 40; ++l) {
            // Exact equality: the fast routine must match the rule bit for bit.
            ASSERT_EQ(centre[l].x, expected[l].x) << "trial " << trial << ", scan line " << l;
        }
        EXPECT_TRUE(std::is_sorted(scan.begin(), scan.end()));
    }
}

// Planar length and area on a known figure, also far from the origin.
TEST(PlanarMeasures, TriangleFarFromTheOrigin) {
    // At an offset of 7e6 the cancellation that distant coordinates cause would show. Legs of 200
    // and 100 give a perimeter of 300 + √50000 and an area of exactly 10000 for this anticlockwise
    // ring.
    for (const double offset : {0.0, 7e6}) {
        const std::vector<VectorPoint> ring = {
            {offset, offset}, {offset + 200, offset}, {offset, offset + 100}, {offset, offset}};
        EXPECT_NEAR(double(PlanarLength(ring)), 300 + std::sqrt(50000.0), 1e-9);
        EXPECT_EQ(PlanarArea(ring), 10000);
    }
}

// The one-pass summary gives PlanarLength's and PlanarArea's sums to the last bit and the box
// of the points, for short and long, open and closed polylines far from the origin; a
// coordinate that is not finite is found wherever it lies.
TEST(PlanarSummary, EqualsTheSeparateMeasures) {
    std::mt19937 random(1213);
    std::uniform_real_distribution<double> unit(-1, 1);
    // Covers a single point, short polylines and two long ones of opposite parity. With one point,
    // closing is skipped.
    for (const std::size_t n : {1u, 2u, 3u, 4u, 5u, 8u, 9u, 1000u, 1001u}) {
        for (const bool closed : {false, true}) {
            SCOPED_TRACE(::testing::Message() << n << (closed ? " closed" : " open"));
            std::vector<VectorPoint> points;
            for (std::size_t k = 0; k < n; ++k) {
                points.push_back({7e6 + 3000 * unit(random), 4.8e6 + 3000 * unit(random)});
            }
            if (closed && n > 1) {
                points.back() = points.front();
            }
            // The pass chooses which sums are taken. EXPECT_EQ rather than NEAR demands identical
            // bits.
            const PlanarSummary summary = SummarizePlanar(points, PlanarPass::LengthAndArea);
            EXPECT_TRUE(summary.finite);
            EXPECT_EQ(summary.length, PlanarLength(points));
            EXPECT_EQ(summary.area, PlanarArea(points));
            EXPECT_EQ(SummarizePlanar(points, PlanarPass::Length).length, PlanarLength(points));
            const auto [xmin, xmax] = std::minmax_element(
                points.begin(), points.end(), [](auto& a, auto& b) { return a.x < b.x; });
            const auto [ymin, ymax] = std::minmax_element(
                points.begin(), points.end(), [](auto& a, auto& b) { return a.y < b.y; });
            const PlanarBox box = SummarizePlanar(points, PlanarPass::BoxOnly).box;
            EXPECT_EQ(box.xmin, xmin->x);
            EXPECT_EQ(box.xmax, xmax->x);
            EXPECT_EQ(box.ymin, ymin->y);
            EXPECT_EQ(box.ymax, ymax->y);
            // Each non-finite value goes at the first, middle and last index, in x and in y. With
            // one point, all three indices are 0.
            for (const double bad : {NAN, INFINITY, -INFINITY}) {
                for (const std::size_t at : {std::size_t(0), n / 2, n - 1}) {
                    for (const bool inY : {false, true}) {
                        std::vector<VectorPoint> spoiled = points;
                        (inY ? spoiled[at].y : spoiled[at].x) = bad;
                        EXPECT_FALSE(SummarizePlanar(spoiled, PlanarPass::BoxOnly).finite)
                            << bad << " at " << at;
                    }
                }
            }
        }
    }
}

// Only a closed polyline of a drawing placed on Earth is an outline, in the layer's own
// coordinates; a unit named for a drawing without a system does not place it.
TEST(DrawingOutline, OnlyAClosedObjectOfADrawingWithASystem) {
    const std::vector<VectorPoint> square{
        {500000, 4e6}, {501000, 4e6}, {501000, 4001000}, {500000, 4001000}, {500000, 4e6}};
    // The same square without its closing point.
    const std::vector<VectorPoint> open(square.begin(), square.end() - 1);
    struct Case {
        const char* what;
        CrsKind crs;
        std::vector<VectorPoint> points;
        int position;
        bool outline;
    };
    const Case cases[] = {
        {"closed, projected", CrsKind::Projected, square, 1, true},
        {"closed, geographic", CrsKind::Geographic, square, 1, true},
        {"open", CrsKind::Projected, open, 1, false},
        {"no system", CrsKind::None, square, 1, false},
        {"before the first", CrsKind::Projected, square, 0, false},
        {"after the last", CrsKind::Projected, square, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VectorDrawing drawing;
        drawing.crs = c.crs;
        // With no system the WKT text is empty. Otherwise the outline must carry the drawing's
        // text unchanged.
        drawing.crsWkt = c.crs == CrsKind::None ? QString() : QStringLiteral("PROJCRS[\"x\"]");
        VectorPolyline line;
        line.points = c.points;
        line.label = QStringLiteral("basin #1");
        drawing.lines.push_back(line);
        VectorMeasurable measurable(drawing);
        // A unit is named in every case, so the "no system" row shows that naming one does not
        // make an outline.
        measurable.SetUnit(DrawingUnit::Metre);
        // Positions count from 1, so 0 and 2 both miss the single polyline.
        const std::optional<DrawingOutline> outline = measurable.Outline(c.position);
        ASSERT_EQ(outline.has_value(), c.outline);
        if (outline) {
            EXPECT_EQ(outline->crsWkt, drawing.crsWkt);
            EXPECT_EQ(outline->label, QStringLiteral("basin #1"));
            // The ring comes back point for point in the drawing's own coordinates, even for a
            // geographic system.
            ASSERT_EQ(outline->ring.size(), square.size());
            for (std::size_t k = 0; k < square.size(); ++k) {
                EXPECT_EQ(outline->ring[k].x, square[k].x);
                EXPECT_EQ(outline->ring[k].y, square[k].y);
            }
        }
    }
}

} // namespace
} // namespace korbal::testing
