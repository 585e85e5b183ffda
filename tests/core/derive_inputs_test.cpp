/*
 * Tests the GIS derivation of basin inputs from a DEM, an outline and optional river lines, from
 * its geometric pieces up to whole DeriveInputs runs. Per-cell coverage is checked against an
 * exact polygon clip, outline clipping against hand-worked lengths, and a rectangle's centre line
 * and split against known areas, along with the choice of contour interval. The fixture writes
 * synthetic DEMs and outline layers into a temporary directory: a cone, whose contours and bands
 * are circles and rings, and planes with straight contours. DeriveInputs then runs on them, and
 * its results are compared with closed forms, with the gdal_contour tool clipped by GEOS, and with
 * reprojected input.
 */
#include "data/parameter_ids.h"
#include "gis/dem_coverage.h"
#include "gis/derive_geometry.h"
#include "gis/derive_inputs.h"

#include "gis_fixture.h"
#include "test_support.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace korbal {
namespace {

using testing::Circle;
using testing::Grid;
using testing::Rectangle;

// Area of a polygon clipped by a convex window (Sutherland-Hodgman): the oracle for coverage.
double ClippedArea(std::vector<GisPoint> polygon, const GisRing& window) {
    // Clips the open polygon against each window edge in turn, keeping points whose cross product
    // is non-negative, that is, left of a→b. The window must therefore be a closed ring wound so
    // that its inside lies left of every edge. Pairing k-1 with k walks the ring's edges without
    // wrapping around.
    for (std::size_t k = 1; k < window.size(); ++k) {
        const GisPoint a = window[k - 1], b = window[k];
        const auto side = [&](GisPoint p) {
            return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        };
        std::vector<GisPoint> next;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const GisPoint p = polygon[i], q = polygon[(i + 1) % polygon.size()];
            const double sp = side(p), sq = side(q);
            if (sp >= 0) {
                next.push_back(p);
            }
            // The edge p→q crosses the window edge, and t is where the signed distance falls to
            // zero; for example, sp = 2 and sq = -1 give t = 2/3.
            if ((sp >= 0) != (sq >= 0)) {
                const double t = sp / (sp - sq);
                next.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
            }
        }
        polygon = std::move(next);
        // Nothing is left inside the window, so the area is 0.
        if (polygon.empty()) {
            return 0;
        }
    }
    // Shoelace formula; fabs makes the area independent of the polygon's winding.
    double sum = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const GisPoint p = polygon[i], q = polygon[(i + 1) % polygon.size()];
        sum += p.x * q.y - q.x * p.y;
    }
    return std::fabs(sum) / 2;
}

TEST(CellCoverage, EveryCellMatchesAnExactClipOfAStarWithAHole) {
    GisOutline star;
    GisRing ring;
    // Fifteen vertices, with k % 14 repeating the first as the last, so the ring is closed. Even k
    // lie at radius 7.3 and odd k at 3.1, which makes a seven-pointed star.
    for (int k = 0; k <= 14; ++k) {
        const double a = 2 * M_PI * (k % 14) / 14, r = k % 2 ? 3.1 : 7.3;
        ring.push_back({8.2 + r * std::cos(a), 7.9 + r * std::sin(a)});
    }
    star.exteriors.push_back(ring);
    // The hole lies well inside the star near its centre, so each cell's expected share is the
    // star's clip minus the hole's clip.
    GisRing hole = Rectangle(7.5, 7.25, 9.0, 8.5);
    std::reverse(hole.begin(), hole.end()); // either direction must do
    star.holes.push_back(hole);
    // A grid of 17 by 16 unit cells, where cell (c, r) spans [c, c+1] × [r, r+1]. The star stays
    // within 7.3 of (8.2, 7.9), so the grid covers all of it.
    const CellCoverage coverage(star, 17, 16);
    std::vector<double> shares;
    double total = 0;
    for (int r = 0; r < 16; ++r) {
        // Row r fills shares with the covered area of each of its 17 cells.
        coverage.Row(r, shares);
        for (int c = 0; c < 17; ++c) {
            const GisRing cell = Rectangle(c, r, c + 1, r + 1);
            // The ring and hole are passed without their closing vertex, since ClippedArea takes
            // an open polygon.
            const double expected = ClippedArea({ring.begin(), ring.end() - 1}, cell) -
                                    ClippedArea({hole.begin(), hole.end() - 1}, cell);
            EXPECT_NEAR(shares[std::size_t(c)], expected, 1e-9) << "cell " << c << ", " << r;
            total += shares[std::size_t(c)];
        }
    }
    // The shares over all cells add up to the outline's area.
    EXPECT_NEAR(total, star.Area(), 1e-8);
}

TEST(OutlineClipper, KeepsOnlyThePartsInsideTheOutlineAndOutsideItsHole) {
    GisOutline square;
    square.exteriors.push_back(Rectangle(0, 0, 10, 10));
    square.holes.push_back(Rectangle(4, 4, 6, 6));
    const OutlineClipper clipper(square);
    // Across the square through the hole; along an edge; wholly outside; wholly inside.
    const GisPath through{{-5, 5}, {15, 5}};
    // Along y = 5 the inside runs from 0 to 4 and from 6 to 10: 8 in all, in two parts.
    EXPECT_NEAR(clipper.InsideLength(through.data(), through.size()), 8, 1e-12);
    EXPECT_EQ(clipper.InsideParts(through).size(), 2u);
    const GisPath diagonal{{-1, -1}, {3, 3}, {11, 11}};
    // The diagonal is inside from (0,0) to (4,4) and from (6,6) to (10,10), giving 2 × 4√2 = 8√2.
    EXPECT_NEAR(clipper.InsideLength(diagonal.data(), diagonal.size()), std::sqrt(2.0) * 8, 1e-9);
    const std::vector<GisPath> parts = clipper.InsideParts(diagonal);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].size(), 3u); // the vertex at (3, 3) stays in the first part
    const GisPath outside{{11, 0}, {20, 20}};
    // x stays at 11 or more along the whole segment, so nothing of it is inside.
    EXPECT_EQ(clipper.InsideLength(outside.data(), outside.size()), 0);
    // (5, 5) lies in the hole, which counts as outside.
    EXPECT_TRUE(clipper.Contains({1, 1}));
    EXPECT_FALSE(clipper.Contains({5, 5}));
}

TEST(DeriveGeometry, CentreLineAndSplitOfARectangle) {
    const GisRing box = Rectangle(0, 0, 3000, 4000);
    // The centre line of a 3000 × 4000 box runs along its long side, 4000 long.
    EXPECT_NEAR(PathLength(CentreLine(box)), 4000, 0.01);
    double left = 0, right = 0;
    // A watercourse inside, stopping short of both sides: extended straight to them.
    ASSERT_TRUE(SplitByPath(box, {{1000, 500}, {1000, 2000}, {1000, 3000}}, left, right));
    // Extended along x = 1000, the path splits the box into 1000 × 4000 = 4e6 and 2000 × 4000 =
    // 8e6. Which side counts as left is not fixed here.
    EXPECT_NEAR(std::min(left, right), 4e6, 1e-3);
    EXPECT_NEAR(std::max(left, right), 8e6, 1e-3);
}

TEST(NiceContourInterval, GivesFiveToFifteenLinesNearestTen) {
    struct Case {
        double hmin, hmax, dh;
    };
    // Worked counts: 270 / 25 = 10.8 lines, 1000 / 100 = 10, 6.5 / 0.5 = 13 and 2620 / 250 =
    // 10.48. Equal heights give 0.
    for (const Case& c : {Case{150, 420, 25}, Case{0, 1000, 100}, Case{312.4, 318.9, 0.5},
                          Case{-20, 2600, 250}, Case{100, 100, 0}}) {
        EXPECT_DOUBLE_EQ(NiceContourInterval(c.hmin, c.hmax), c.dh) << c.hmin << ".." << c.hmax;
    }
}

class DeriveFixture : public ::testing::Test {
protected:
    QString Path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }

    // A cone z = 0.1 r around (505000, 4705000) on a square of 10 km in UTM zone 34 N.
    QString Cone(int cells, const char* name = "cone.tif") const {
        // Cells of 10000 / cells metres, so 1000 cells are 10 m wide and 250 are 40 m. The square
        // spans x 500000..510000 with the apex at its centre.
        const Grid g{cells, cells, 500000, 4710000, 10000.0 / cells, 10000.0 / cells, 32634};
        const QString path = Path(name);
        testing::WriteDem(
            path, g, [](double x, double y) { return 0.1 * std::hypot(x - 505000, y - 4705000); });
        return path;
    }
    QString Outline(const GisRing& ring, int epsg, const char* name = "outline.gpkg") const {
        const QString path = Path(name);
        // A single polygon layer holding the ring, in the given EPSG.
        testing::WriteLayer(path, epsg, wkbPolygon, {{{ring}}});
        return path;
    }
    DerivedInputs Derive(DeriveRequest request) const {
        NoProgress progress;
        // Every run uses language 2 and a silent progress reporter.
        request.language = 2;
        return DeriveInputs(request, progress);
    }

    QTemporaryDir dir_;
};

// Analytic contour lengths 2 pi r and band areas pi (r2^2 - r1^2) of the cone, r = level / 0.1.
struct ConeErrors {
    double worst = 0, total = 0;
};
// Relative errors of each Liz against 2πr and of each band f against the ring area between
// consecutive contours; worst keeps the largest and total the sum. For level 50, r = 50 / 0.1 =
// 500 m = 0.5 km, so Liz should be π km and f[0] 0.785 km². The last band is the outline minus the
// top disc, so every contour circle must lie inside the outline.
ConeErrors ConeErrorsOf(const DerivedInputs& d, double outlineArea) {
    ConeErrors e;
    const auto note = [&](double value, double expected) {
        const double relative = std::fabs(value / expected - 1);
        e.worst = std::max(e.worst, relative);
        e.total += relative;
    };
    double inner = 0;
    for (std::size_t k = 0; k < d.levels.size(); ++k) {
        const double r = d.levels[k] / 0.1 / 1000; // km
        note(double(d.liz[k]), 2 * M_PI * r);
        note(double(d.f[k]), M_PI * (r * r - inner * inner));
        inner = r;
    }
    note(double(d.f.back()), outlineArea - M_PI * inner * inner);
    return e;
}

TEST_F(DeriveFixture, ConeGivesCircleLengthsAndRingAreasConvergingAsCellsShrink) {
    // With a radius of 4300 m the rim height is 430 m, so the top level is 400 m and all eight
    // circles fit inside the outline.
    const GisRing circle = Circle(505000, 4705000, 4300, 720);
    GisOutline o;
    o.exteriors.push_back(circle);
    // Area in km², the unit of F and f.
    const double area = o.Area() / 1e6;
    DeriveRequest request;
    request.basinPath = Outline(circle, 32634);
    request.dh = 50;
    // First 1000 cells of 10 m, then 250 cells of 40 m, for the convergence comparison.
    request.demPath = Cone(1000, "fine.tif");
    const DerivedInputs fine = Derive(request);
    ASSERT_TRUE(fine.ok) << fine.message.toStdString();
    request.demPath = Cone(250, "coarse.tif");
    const DerivedInputs coarse = Derive(request);
    ASSERT_TRUE(coarse.ok) << coarse.message.toStdString();

    ASSERT_EQ(fine.levels, (std::vector<double>{50, 100, 150, 200, 250, 300, 350, 400}));
    ASSERT_EQ(fine.liz.size(), 8u);
    // Eight contours leave nine bands, the last between 400 m and the outline.
    ASSERT_EQ(fine.f.size(), 9u);
    EXPECT_DOUBLE_EQ(fine.Find(Input::h0)->value, 50);
    EXPECT_NEAR(double(fine.Find(Input::F)->value), area, 1e-9);
    EXPECT_NEAR(double(std::accumulate(fine.f.begin(), fine.f.end(), 0.0L)), area, 1e-9);
    EXPECT_NEAR(double(fine.Find(Input::O)->value), 2 * M_PI * 4.3, 1e-3);
    // The apex sits on a cell corner, so the nearest cell centre is 5√2 ≈ 7.07 m away, at a height
    // of 0.707 m.
    EXPECT_NEAR(double(fine.Find(Input::Hmin)->value), 0.1 * 10 / std::sqrt(2.0),
                1e-4); // nearest centre
    EXPECT_NEAR(double(fine.Find(Input::Hmax)->value), 430, 1);
    const ConeErrors e1000 = ConeErrorsOf(fine, area), e250 = ConeErrorsOf(coarse, area);
    EXPECT_LT(e1000.worst, 0.005);
    // Finer cells must give a smaller total error than coarse ones.
    EXPECT_LT(e1000.total, e250.total);
    // The cone's slope is 10 % everywhere: the DEM's and the contours' estimates agree.
    EXPECT_NEAR(fine.demSlope, 10, 0.1);
    EXPECT_NEAR(fine.contourSlope, 10, 0.5); // the bands below h0 and above 400 m lack lines
}

TEST_F(DeriveFixture, TiltedPlaneGivesEqualStraightContoursAndCellCountsPerBand) {
    // z = 0.05 x over cells of 10 m; a square of 3 km aligned with the cells.
    const Grid g{500, 500, 500000, 4705000, 10, 10, 32634};
    testing::WriteDem(Path("plane.tif"), g, [](double x, double) { return 0.05 * (x - 500000); });
    DeriveRequest request;
    request.demPath = Path("plane.tif");
    request.basinPath = Outline(Rectangle(501000, 4700000, 504000, 4703000), 32634);
    request.dh = 10;
    // The levels are 55, 65, …, 195, which gives fifteen straight north-south lines, each 3 km
    // across the square.
    request.h0 = 55;
    const DerivedInputs d = Derive(request);
    ASSERT_TRUE(d.ok) << d.message.toStdString();
    ASSERT_EQ(d.liz.size(), 15u); // 55 .. 195
    for (long double liz : d.liz) {
        EXPECT_NEAR(double(liz), 3.0, 1e-9);
    }
    // Cells of a band: columns whose centre value lies in it, 300 rows each, 100 m² a cell.
    std::vector<double> counts(d.levels.size() + 1, 0);
    // Each column adds 300 cells × 100 m² = 0.03 km² to the band its centre height falls in.
    // upper_bound counts the levels at or below that height; for example, column 150 at 75.25 m
    // lands in band 3.
    for (int c = 100; c < 400; ++c) {
        const double z = 0.05 * ((c + 0.5) * 10);
        const auto band = std::upper_bound(d.levels.begin(), d.levels.end(), z) - d.levels.begin();
        counts[std::size_t(band)] += 300 * 100 / 1e6;
    }
    for (std::size_t k = 0; k < counts.size(); ++k) {
        EXPECT_NEAR(double(d.f[k]), counts[k], counts[k] * 0.001) << "band " << k;
    }
    // Band 3 spans 75 to 85 m, which is columns 150 to 169: 20 × 0.03 = 0.6 km².
    EXPECT_NEAR(double(d.f[3]), 0.6, 1e-9); // an inner band: 200 m wide
    EXPECT_NEAR(double(d.Find(Input::Lb)->value), 3.0, 1e-3);
    // The plane rises 0.05 per metre, a slope of 5 %.
    EXPECT_NEAR(d.demSlope, 5, 1e-6);
}

// GDAL's own contour tool, clipped to the outline by GEOS: an independent path to Liz.
TEST_F(DeriveFixture, LengthsAgreeWithGdalContourClippedByGeos) {
    // The test is skipped where gdal_contour is not found on the PATH.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("gdal_contour"));
    if (tool.isEmpty()) {
        GTEST_SKIP() << "gdal_contour is not installed";
    }
    DeriveRequest request;
    // Cells of 25 m.
    request.demPath = Cone(400);
    // An outline that cuts the circles: the clipping does the work.
    const GisRing ring{{501500, 4702000},
                       {508800, 4701000},
                       {507000, 4709000},
                       {503000, 4707500},
                       {501500, 4702000}};
    request.basinPath = Outline(ring, 32634);
    request.dh = 40;
    const DerivedInputs d = Derive(request);
    ASSERT_TRUE(d.ok) << d.message.toStdString();

    // -a names the elevation attribute and -fl lists fixed levels. The levels are printed with 17
    // significant digits, so the tool contours exactly the derived ones.
    QStringList args{QStringLiteral("-q"), QStringLiteral("-a"), QStringLiteral("elev"),
                     QStringLiteral("-fl")};
    for (double level : d.levels) {
        args << QString::number(level, 'g', 17);
    }
    args << request.demPath << Path("contours.gpkg");
    ASSERT_EQ(QProcess::execute(tool, args), 0);
    GDALDataset* data =
        GDALDataset::Open(Path("contours.gpkg").toUtf8().constData(), GDAL_OF_VECTOR);
    ASSERT_NE(data, nullptr);
    // The outline rebuilt as an OGR polygon; the ring already repeats its first point at the end.
    OGRPolygon polygon;
    OGRLinearRing r;
    for (const GisPoint& p : ring) {
        r.addPoint(p.x, p.y);
    }
    polygon.addRing(&r);
    std::vector<double> lengths(d.levels.size(), 0);
    OGRLayer* layer = data->GetLayer(0);
    for (auto& feature : *layer) {
        const double z = feature->GetFieldAsDouble("elev");
        // The index of the feature's level, with 1e-6 of slack for the elevation read back from
        // the attribute.
        const auto k =
            std::lower_bound(d.levels.begin(), d.levels.end(), z - 1e-6) - d.levels.begin();
        // Intersection returns a new geometry owned here. Pieces that are neither lines nor
        // multi-lines add nothing.
        std::unique_ptr<OGRGeometry> inside(feature->GetGeometryRef()->Intersection(&polygon));
        if (inside && !inside->IsEmpty()) {
            const auto type = wkbFlatten(inside->getGeometryType());
            if (type == wkbLineString) {
                lengths[std::size_t(k)] += inside->toLineString()->get_Length();
            } else if (type == wkbMultiLineString) {
                lengths[std::size_t(k)] += inside->toMultiLineString()->get_Length();
            }
        }
    }
    GDALClose(data);
    for (std::size_t k = 0; k < lengths.size(); ++k) {
        // The tool's lengths are in metres and Liz in km; they must agree within 0.1 %.
        EXPECT_NEAR(double(d.liz[k]), lengths[k] / 1000, lengths[k] / 1000 * 0.001)
            << "level " << d.levels[k];
    }
}

TEST_F(DeriveFixture, DemInDegreesIsWarpedToUtmAndOutlineInDegreesIsTransformed) {
    // The cone of the other tests, sampled on a grid of degrees around 21 E, 42.45 N.
    OGRSpatialReference utm, wgs84;
    utm.importFromEPSG(32634);
    wgs84.importFromEPSG(4326);
    // Traditional GIS order puts longitude first, as x.
    utm.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    std::unique_ptr<OGRCoordinateTransformation> toUtm(
        OGRCreateCoordinateTransformation(&wgs84, &utm));
    std::unique_ptr<OGRCoordinateTransformation> toDegrees(
        OGRCreateCoordinateTransformation(&utm, &wgs84));
    // The corners of a UTM box around the cone are turned into degrees and then widened by 0.01°
    // of longitude on each side.
    double lon0 = 500000, lat0 = 4699000, lon1 = 510000, lat1 = 4711000;
    toDegrees->Transform(1, &lon0, &lat0);
    toDegrees->Transform(1, &lon1, &lat1);
    lon0 -= 0.01;
    lon1 += 0.01;
    // 700 × 700 cells in degrees with the top-left corner at (lon0, lat1). Each sample's height is
    // the cone evaluated at its UTM position.
    const Grid g{700, 700, lon0, lat1, (lon1 - lon0) / 700, (lat1 - lat0) / 700, 4326};
    testing::WriteDem(Path("degrees.tif"), g, [&](double lon, double lat) {
        toUtm->Transform(1, &lon, &lat);
        return 0.1 * std::hypot(lon - 505000, lat - 4705000);
    });
    DeriveRequest request;
    request.demPath = Path("degrees.tif");
    const GisRing circle = Circle(505000, 4705000, 4300, 720);
    request.basinPath = Outline(circle, 32634);
    request.dh = 50;
    const DerivedInputs d = Derive(request);
    ASSERT_TRUE(d.ok) << d.message.toStdString();
    GisOutline o;
    o.exteriors.push_back(circle);
    // After the warp, the contours still match the cone within 0.5 %.
    EXPECT_LT(ConeErrorsOf(d, o.Area() / 1e6).worst, 0.005);
    // The first note names the UTM zone the DEM was warped to.
    ASSERT_FALSE(d.notes.isEmpty());
    EXPECT_TRUE(d.notes.front().contains(QStringLiteral("UTM zone 34N")))
        << d.notes.front().toStdString();

    // The same outline in degrees over the projected cone: transformed, the same areas.
    GisRing degrees = circle;
    for (GisPoint& p : degrees) {
        toDegrees->Transform(1, &p.x, &p.y);
    }
    request.demPath = Cone(1000);
    request.basinPath = Outline(degrees, 4326, "degrees.gpkg");
    const DerivedInputs t = Derive(request);
    ASSERT_TRUE(t.ok) << t.message.toStdString();
    // F of the transformed outline must equal the projected circle's area to one part in a
    // million.
    EXPECT_NEAR(double(t.Find(Input::F)->value), o.Area() / 1e6, o.Area() / 1e6 * 1e-6);
    EXPECT_LT(ConeErrorsOf(t, o.Area() / 1e6).worst, 0.005);
    // A note reports that the outline was transformed.
    EXPECT_TRUE(t.notes.join(u' ').contains(QStringLiteral("transformed")))
        << t.notes.join(u' ').toStdString();
}

TEST_F(DeriveFixture, RiversGiveMainWatercourseNetworkLengthAndTheTwoParts) {
    // z rises northwards, so the outlet is on the southern side.
    const Grid g{500, 500, 500000, 4705000, 10, 10, 32634};
    testing::WriteDem(Path("north.tif"), g,
                      [](double, double y) { return 100 + 0.1 * (y - 4700000); });
    DeriveRequest request;
    request.demPath = Path("north.tif");
    // A 4 × 4 km square spanning x 500500..504500 and y 4700500..4704500.
    request.basinPath = Outline(Rectangle(500500, 4700500, 504500, 4704500), 32634);
    request.riversPath = Path("rivers.gpkg");
    // The main river enters from outside; a tributary joins it 1 km up; one line lies outside.
    testing::WriteLayer(request.riversPath, 32634, wkbLineString,
                        {{{{{501500, 4700000}, {501500, 4701500}, {501500, 4703500}}}},
                         {{{{501500, 4701500}, {503000, 4701700}}}},
                         {{{{499000, 4700000}, {499500, 4704000}}}}});
    const DerivedInputs d = Derive(request);
    ASSERT_TRUE(d.ok) << d.message.toStdString();
    ASSERT_TRUE(d.rivers);
    // The tributary is √(1500² + 200²) ≈ 1.513 km long.
    const double tributary = std::hypot(1500.0, 200.0) / 1000;
    // The main line is inside from y 4700500 to 4703500, which is 3 km; the line west of the
    // square adds nothing.
    EXPECT_NEAR(double(d.Find(Input::Lv)->value), 3.0, 1e-9);
    EXPECT_NEAR(double(d.Find(Input::Lm)->value), 3.0, 1e-9);
    EXPECT_NEAR(double(d.Find(Input::SumL)->value), 3.0 + tributary, 1e-9);
    // Extended north to the outline, x = 501500 splits the square into 3 × 4 = 12 km² and 1 × 4 =
    // 4 km².
    EXPECT_NEAR(double(d.Find(Input::Fv)->value), 12.0, 1e-9);
    EXPECT_NEAR(double(d.Find(Input::Fm)->value), 4.0, 1e-9);

    // Choosing fid 2, the tributary, as the main watercourse changes Lv but leaves the network
    // total SumL the same.
    request.mainRiverFid = 2;
    const DerivedInputs chosen = Derive(request);
    ASSERT_TRUE(chosen.ok) << chosen.message.toStdString();
    EXPECT_NEAR(double(chosen.Find(Input::Lv)->value), tributary, 1e-9);
    EXPECT_EQ(chosen.Find(Input::SumL)->value, d.Find(Input::SumL)->value);
}

} // namespace
} // namespace korbal
