/*
 * Checks that DeriveInputs refuses bad DEM, outline, interval and file inputs with one message and
 * no derived series, and how it reports a small nodata share, rivers outside the basin, a given
 * versus a default interval and cancellation. The fixture writes a synthetic DEM and GeoPackage
 * layers into a temporary directory. Request assembles a valid request from them, and each test
 * then alters it before calling Derive. The files keep fixed names, so each Plane or Layer call
 * overwrites the earlier file of that name, and a request's paths always point at the latest
 * write.
 */
#include "data/parameter_ids.h"
#include "gis/derive_inputs.h"

#include "gis_fixture.h"
#include "test_support.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <numeric>

namespace korbal {
namespace {

using testing::Grid;
using testing::Rectangle;

// A plane rising eastwards, 100 m to 250 m, over 3 km square cells of 10 m in UTM 34 N, with
// an optional hole of nodata; the outline is the inner 2 km square.
class Refusals : public ::testing::Test {
protected:
    // Every file lands in dir_, a fresh temporary directory for each test object, so tests never
    // see each other's files.
    QString Path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }
    QString Plane(int epsg, const std::function<bool(double, double)>& nodata = {}) const {
        const QString path = Path(epsg ? "plane.tif" : "plane-no-crs.tif");
        testing::WriteDem(
            path, Grid{300, 300, 500000, 4703000, 10, 10, epsg}, [&](double x, double y) {
                // The predicate gets offsets from (500000, 4700000), so the outline covers 500 to
                // 2500 on both axes, and the cells it selects become NaN. The first column inside
                // the outline, centred at 500505, gives 125.25 m and the last, at 502495, gives
                // 224.75 m: the Hmin and Hmax quoted below.
                return nodata && nodata(x - 500000, y - 4700000) ? NAN : 100 + 0.05 * (x - 500000);
            });
        return path;
    }
    QString Layer(OGRwkbGeometryType type, const GisPath& geometry, const char* name = "layer.gpkg",
                  int epsg = 32634) const {
        const QString path = Path(name);
        testing::WriteLayer(path, epsg, type, {{{geometry}}});
        return path;
    }
    DeriveRequest Request() const {
        DeriveRequest r;
        r.demPath = Plane(32634);
        r.basinPath =
            Layer(wkbPolygon, Rectangle(500500, 4700500, 502500, 4702500), "outline.gpkg");
        r.language = 2;
        return r;
    }
    DerivedInputs Derive(const DeriveRequest& r) const {
        NoProgress progress;
        return DeriveInputs(r, progress);
    }
    QTemporaryDir dir_;
};

TEST_F(Refusals, BadInputGivesOneClearMessageAndNoValues) {
    struct Case {
        const char* what;
        std::function<void(DeriveRequest&)> change;
        QString message;
    };
    // Each case changes one field of an otherwise valid request. The expected text is matched as a
    // prefix, so any text after it does not matter.
    const std::vector<Case> cases{
        {"no overlap",
         [&](DeriveRequest& r) {
             r.basinPath =
                 Layer(wkbPolygon, Rectangle(600000, 4700500, 602000, 4702500), "far.gpkg");
         },
         QStringLiteral("The DEM and the outline do not overlap.")},
        {"far beyond the grid's numbers",
         [&](DeriveRequest& r) {
             // Coordinates of the order of 1e13 m lie far beyond the grid's extent. They must
             // still end in the overlap refusal, not in a share or another error.
             r.basinPath = Layer(wkbPolygon, Rectangle(-4e13, 4e13, -3e13, 5e13), "beyond.gpkg");
         },
         QStringLiteral("The DEM and the outline do not overlap.")},
        {"half outside",
         [&](DeriveRequest& r) {
             // This outline runs from 502000 to 504000 while the DEM ends at 503000, so half of
             // its 4 km² has no cells.
             r.basinPath =
                 Layer(wkbPolygon, Rectangle(502000, 4700500, 504000, 4702500), "half.gpkg");
         },
         QStringLiteral("50.00 % of the basin has no DEM data (nodata cells or outside the DEM); "
                        "at most 1 % is "
                        "accepted.")},
        {"not a polygon",
         [&](DeriveRequest& r) {
             r.basinPath =
                 Layer(wkbLineString, {{500500, 4700500}, {502500, 4702500}}, "line.gpkg");
         },
         QStringLiteral("The outline must be a polygon, but the feature is a Line String.")},
        {"nodata above 1 %",
         [&](DeriveRequest& r) {
             // 200 m x 400 m of 2 km x 2 km: 2 %.
             r.demPath = Plane(32634, [](double x, double y) {
                 return x > 1000 && x < 1200 && y > 1000 && y < 1400;
             });
         },
         QStringLiteral("2.00 % of the basin has no DEM data (nodata cells or outside the DEM); at "
                        "most 1 % is "
                        "accepted.")},
        {"DEM without CRS", [&](DeriveRequest& r) { r.demPath = Plane(0); },
         QStringLiteral("The DEM has no coordinate reference system but the outline has one (WGS "
                        "84 / UTM zone "
                        "34N): they cannot be overlaid.")},
        {"interval 0", [](DeriveRequest& r) { r.dh = 0; },
         QStringLiteral("The contour interval must be greater than 0.")},
        {"negative interval", [](DeriveRequest& r) { r.dh = -10; },
         QStringLiteral("The contour interval must be greater than 0.")},
        {"over 1000 levels", [](DeriveRequest& r) { r.dh = 0.05; },
         QStringLiteral(
             "An interval of 0.05 m would give 1989 contour lines; at most 1000 are allowed.")},
        {"first contour below Hmin", [](DeriveRequest& r) { r.h0 = 100; },
         QStringLiteral(
             "The first contour 100 m must lie between Hmin = 125.25 m and Hmax = 224.75 m.")},
        {"missing DEM", [&](DeriveRequest& r) { r.demPath = Path("none.tif"); },
         QStringLiteral("The DEM cannot be read: %1").arg(Path("none.tif"))},
        {"missing feature", [](DeriveRequest& r) { r.basinFid = 7; },
         QStringLiteral("The outline layer has no feature with FID 7.")},
    };
    for (const Case& c : cases) {
        // A fresh Request per case rewrites plane.tif and outline.gpkg, which undoes the previous
        // case's change to those files.
        DeriveRequest r = Request();
        c.change(r);
        const DerivedInputs d = Derive(r);
        EXPECT_FALSE(d.ok) << c.what;
        // The actual message is printed on failure so the mismatch shows.
        EXPECT_TRUE(d.message.startsWith(c.message)) << c.what << ": " << d.message.toStdString();
        // A refusal must leave every derived series empty, not partly filled.
        EXPECT_TRUE(d.values.empty() && d.liz.empty() && d.f.empty()) << c.what;
    }
}

TEST_F(Refusals, SmallNodataShareIsReportedAndTheBandsStillAddUpToF) {
    DeriveRequest r = Request();
    // 100 m x 200 m of 4 km²: 0.5 %.
    r.demPath = Plane(
        32634, [](double x, double y) { return x > 1000 && x < 1100 && y > 1000 && y < 1200; });
    const DerivedInputs d = Derive(r);
    ASSERT_TRUE(d.ok) << d.message.toStdString();
    EXPECT_NEAR(d.missingShare, 0.005, 1e-12);
    EXPECT_TRUE(d.notes.join(u' ').contains(QStringLiteral("0.50 % of the basin has no DEM data")));
    // The bands are summed in long double and must give the full 4 km² outline, not the 3.98 km²
    // that has data.
    EXPECT_NEAR(double(std::accumulate(d.f.begin(), d.f.end(), 0.0L)), 4.0, 1e-12);
}

TEST_F(Refusals, RiversOutsideTheBasinLeaveTheRiverInputsAlone) {
    DeriveRequest r = Request();
    // The line runs along x = 500100, 400 m west of the outline's edge at 500500, so no river lies
    // in the basin.
    r.riversPath = Layer(wkbLineString, {{500100, 4700100}, {500100, 4702900}}, "rivers.gpkg");
    const DerivedInputs d = Derive(r);
    ASSERT_TRUE(d.ok) << d.message.toStdString();
    EXPECT_FALSE(d.rivers);
    for (int tag : {Input::Lv, Input::Lm, Input::SumL, Input::Fv, Input::Fm}) {
        EXPECT_EQ(d.Find(tag), nullptr) << tag;
    }
    EXPECT_TRUE(d.notes.join(u' ').contains(QStringLiteral(
        "No river line lies inside the basin: Lv, Lm, ΣL, Fv and Fm are left as they are.")));
}

// With a given interval the bands come from the first sweep's counts, without one from a second
// sweep: both must give the same areas.
TEST_F(Refusals, GivenAndDefaultIntervalGiveTheSameBands) {
    DeriveRequest r = Request();
    // The same 0.5 % hole is used so that both runs go through the nodata handling.
    r.demPath = Plane(
        32634, [](double x, double y) { return x > 1000 && x < 1100 && y > 1000 && y < 1200; });
    const DerivedInputs byDefault = Derive(r);
    ASSERT_TRUE(byDefault.ok) << byDefault.message.toStdString();
    // The default interval chosen by the first run becomes the given interval of the second, so
    // only the path to the bands differs.
    r.dh = double(byDefault.Find(Input::dh)->value);
    const DerivedInputs given = Derive(r);
    ASSERT_TRUE(given.ok);
    EXPECT_EQ(given.levels, byDefault.levels);
    ASSERT_EQ(given.f.size(), byDefault.f.size());
    for (std::size_t k = 0; k < given.f.size(); ++k) {
        EXPECT_NEAR(double(given.f[k]), double(byDefault.f[k]), 1e-12) << k;
    }
}

TEST_F(Refusals, CancellingStopsWithoutValues) {
    struct GiveUp : Progress {
        // Continues while the fraction is below 0.05, so the first report at or past 5 % asks
        // DeriveInputs to stop.
        bool Report(double fraction, const QString&) override { return fraction < 0.05; }
    } giveUp;
    const DerivedInputs d = DeriveInputs(Request(), giveUp);
    EXPECT_FALSE(d.ok);
    EXPECT_TRUE(d.cancelled);
    EXPECT_EQ(d.message, QStringLiteral("Cancelled."));
    EXPECT_TRUE(d.values.empty());
}

} // namespace
} // namespace korbal
