#include "gis/vector_measurable.h"
#include "gis/vector_reader.h"
#include "gis_layers.h"
#include "plotter/measure_selection.h"
#include "progress/progress.h"
#include "test_support.h"
#include "worked_example.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <thread>

namespace korbal::testing {
namespace {

constexpr int English = 2;
constexpr int Utm34N = 32634;
constexpr int Wgs84 = 4326;

class VectorReaderTest : public ::testing::Test {
protected:
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    VectorReadOutcome Read(const QString& path, const QString& layer = QString()) const {
        return ReadVectorFile({path, layer, English, nullptr});
    }

    // Writes the layers and reads them back; fails the test when either fails.
    VectorDrawing WriteAndRead(const char* name, const char* driver,
                               const std::vector<TestLayer>& layers) const {
        WriteLayers(Path(name), driver, layers);
        const VectorReadOutcome outcome = Read(Path(name));
        EXPECT_TRUE(outcome.Ok()) << outcome.error.toStdString();
        return outcome.drawing;
    }

    QTemporaryDir dir_;
};

// A 1 km square in UTM measures the same from each format: F 1 km², O 4 km, the centre line
// runs from a ten-thousandth of the height above the bottom to as much below the top.
TEST_F(VectorReaderTest, ProjectedSquareInEveryFormat) {
    const std::string square = "POLYGON ((" + Square(500000, 4800000, 1000) + "))";
    for (const auto& [file, driver] :
         {std::pair{"square.geojson", "GeoJSON"}, std::pair{"square.gpkg", "GPKG"},
          std::pair{"square.shp", "ESRI Shapefile"}}) {
        SCOPED_TRACE(driver);
        const VectorDrawing drawing =
            WriteAndRead(file, driver, {{"basin", Utm34N, {{square, "Outline"}}}});
        ASSERT_EQ(drawing.Count(), 1);
        const VectorPolyline& line = drawing.lines[0];
        EXPECT_EQ(drawing.crs, CrsKind::Projected);
        EXPECT_TRUE(line.Closed());
        EXPECT_EQ(line.role, RingRole::Outer);
        EXPECT_EQ(line.points.size(), 5u);
        EXPECT_NEAR(double(line.length), 4.0, 1e-12);
        EXPECT_NEAR(double(line.area), 1.0, 1e-12);
        ASSERT_EQ(drawing.Centre(line).points.size(), 40u);
        EXPECT_NEAR(double(drawing.Centre(line).length), 0.9998, 1e-12);
        for (const VectorPoint& p : drawing.Centre(line).points) {
            EXPECT_DOUBLE_EQ(p.x, 500500);
        }
        EXPECT_TRUE(line.label.contains(QStringLiteral("Outline"))) << line.label.toStdString();
        EXPECT_DOUBLE_EQ(drawing.xmin, 500000);
        EXPECT_DOUBLE_EQ(drawing.ymax, 4801000);
    }
}

// A regular 3600-gon of radius 1 km against its closed forms; a hole comes out of its polygon's
// area; each part of a multi-polygon is a polyline; lines stay open; points are skipped.
TEST_F(VectorReaderTest, CircleHoleMultiPolygonLinesAndPoints) {
    constexpr int n = 3600;
    constexpr double r = 1000;
    std::vector<std::pair<double, double>> circle;
    for (int i = 0; i < n; ++i) {
        const double t = 2 * std::numbers::pi * i / n;
        circle.push_back({600000 + r * std::cos(t), 4900000 + r * std::sin(t)});
    }
    const VectorDrawing drawing = WriteAndRead(
        "mixed.gpkg", "GPKG",
        {{"areas",
          Utm34N,
          {{"POLYGON ((" + Ring(circle) + "))", "circle"},
           {"POLYGON ((" + Square(0, 0, 1000) + "), (" + Square(400, 400, 200) + "))", "pond"},
           {"MULTIPOLYGON (((" + Square(0, 0, 100) + ")), ((" + Square(200, 0, 200) + ")))", ""},
           {"POINT (1 2)", "spring"}}},
         {"rivers", Utm34N, {{"LINESTRING (0 0, 300 400, 300 1400)", "Glavna"}}}});
    ASSERT_EQ(drawing.Count(), 6);
    const VectorPolyline& c = drawing.lines[0];
    EXPECT_NEAR(double(c.area), n / 2.0 * r * r * std::sin(2 * std::numbers::pi / n) / 1e6, 1e-9);
    EXPECT_NEAR(double(c.length), 2 * n * r * std::sin(std::numbers::pi / n) / 1000, 1e-9);
    EXPECT_NEAR(double(drawing.Centre(c).length), 2 * r * (1 - 2e-4) / 1000, 1e-6);

    const VectorPolyline& pond = drawing.lines[1];
    const VectorPolyline& hole = drawing.lines[2];
    EXPECT_EQ(pond.role, RingRole::Outer);
    EXPECT_EQ(hole.role, RingRole::Hole);
    EXPECT_NEAR(double(pond.area), 1 - 0.04, 1e-12);
    EXPECT_NEAR(double(hole.area), 0.04, 1e-12);
    EXPECT_NEAR(double(pond.length), 4, 1e-12);
    EXPECT_EQ(pond.label, QStringLiteral("areas #2 pond (area minus holes: 1)"));
    EXPECT_EQ(hole.label, QStringLiteral("areas #2 pond (hole)"));

    EXPECT_EQ(drawing.lines[3].featureId, drawing.lines[4].featureId);
    EXPECT_NEAR(double(drawing.lines[3].area), 0.01, 1e-12);
    EXPECT_NEAR(double(drawing.lines[4].area), 0.04, 1e-12);
    EXPECT_EQ(drawing.lines[3].label, QStringLiteral("areas #3"));

    const VectorPolyline& river = drawing.lines[5];
    EXPECT_FALSE(river.Closed());
    EXPECT_EQ(river.role, RingRole::Line);
    EXPECT_NEAR(double(river.length), 1.5, 1e-12);
    EXPECT_EQ(river.area, 0);
    EXPECT_TRUE(drawing.Centre(river).points.empty());
    EXPECT_EQ(river.label, QStringLiteral("rivers #1 Glavna"));
}

// The 1° x 1° cell in WGS 84: perimeters from geod's inverse distances (echo "0 0 0 1" | geod
// +ellps=WGS84 -I +units=m, and so on per side), areas from the geodesic polygon routine at the
// equator and from the band between two parallels at 45° N, whose geodesic edges bulge north
// at both ends by almost the same area.
TEST_F(VectorReaderTest, GeographicCellsAreGeodesic) {
    const VectorDrawing drawing =
        WriteAndRead("cells.geojson", "GeoJSON",
                     {{"cells",
                       Wgs84,
                       {{"POLYGON ((" + Square(0, 0, 1) + "))", "equator"},
                        {"POLYGON ((" + Square(0, 45, 1) + "))", "45N"},
                        {"LINESTRING (0 45, 0 46)", "meridian"}}}});
    ASSERT_EQ(drawing.Count(), 3);
    EXPECT_EQ(drawing.crs, CrsKind::Geographic);
    const VectorPolyline& equator = drawing.lines[0];
    EXPECT_NEAR(double(equator.length), (111319.491 + 111302.649 + 2 * 110574.389) / 1000, 2e-6);
    EXPECT_NEAR(double(equator.area), 12308.778, 1e-3);
    const VectorPolyline& north = drawing.lines[1];
    EXPECT_NEAR(double(north.length), (78846.335 + 77462.790 + 2 * 111141.548) / 1000, 2e-6);
    const double a = 6378137.0, f = 1 / 298.257223563, b = a * (1 - f), e = std::sqrt(f * (2 - f));
    const auto band = [&](double latitude) {
        const double s = std::sin(latitude * std::numbers::pi / 180);
        return std::numbers::pi * b * b *
               (s / (1 - e * e * s * s) + std::log((1 + e * s) / (1 - e * s)) / (2 * e));
    };
    EXPECT_NEAR(double(north.area), (band(46) - band(45)) / 360 / 1e6, 0.5);
    EXPECT_NEAR(double(drawing.lines[2].length), 111.141548, 2e-6);
    // The centre line found in the azimuthal projection runs north-south through the middle:
    // a meridian degree less the margins at both ends, in degrees on the map.
    ASSERT_EQ(drawing.Centre(north).points.size(), 40u);
    EXPECT_NEAR(double(drawing.Centre(north).length), 111.141548 * (1 - 2e-4), 0.01);
    EXPECT_NEAR(drawing.Centre(north).points.front().x, 0.5, 1e-3);
    // The straight edges between the corners lie some 120 m north of the parallels in the
    // middle of the projection.
    EXPECT_NEAR(drawing.Centre(north).points.front().y, 45.001, 1e-3);
    EXPECT_NEAR(drawing.Centre(north).points.back().y, 46.001, 1e-3);
}

// A CAD drawing in metres without a coordinate system: a closed 3 x 4 LWPOLYLINE and a
// POLYLINE along its diagonal, in drawing units until the unit is named.
TEST_F(VectorReaderTest, DxfInDrawingUnits) {
    const char* dxf = "0\nSECTION\n2\nENTITIES\n"
                      "0\nLWPOLYLINE\n8\nbasin\n90\n4\n70\n1\n"
                      "10\n0\n20\n0\n10\n3\n20\n0\n10\n3\n20\n4\n10\n0\n20\n4\n"
                      "0\nPOLYLINE\n8\nrivers\n66\n1\n70\n0\n"
                      "0\nVERTEX\n8\nrivers\n10\n0\n20\n0\n"
                      "0\nVERTEX\n8\nrivers\n10\n3\n20\n4\n0\nSEQEND\n8\nrivers\n"
                      "0\nENDSEC\n0\nEOF\n";
    QFile file(Path("drawing.dxf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(dxf);
    file.close();
    const VectorReadOutcome outcome = Read(Path("drawing.dxf"));
    ASSERT_TRUE(outcome.Ok()) << outcome.error.toStdString();
    ASSERT_EQ(outcome.drawing.Count(), 2);
    EXPECT_EQ(outcome.drawing.crs, CrsKind::None);
    const VectorPolyline& outline = outcome.drawing.lines[0];
    EXPECT_TRUE(outline.Closed());
    EXPECT_NEAR(double(outline.length), 14, 1e-12);
    EXPECT_NEAR(double(outline.area), 12, 1e-12);
    EXPECT_NEAR(double(outcome.drawing.lines[1].length), 5, 1e-12);
    EXPECT_TRUE(outline.label.contains(QStringLiteral("basin"))) << outline.label.toStdString();

    VectorMeasurable measurable(outcome.drawing);
    EXPECT_FALSE(measurable.InKilometres());
    measurable.SetUnit(DrawingUnit::Metre);
    EXPECT_TRUE(measurable.InKilometres());
    EXPECT_NEAR(double(measurable.Measures(1).area), 12e-6, 1e-18);
    EXPECT_NEAR(double(measurable.Measures(2).length), 0.005, 1e-15);
}

// Layers in another system than the first are brought into the first one's.
TEST_F(VectorReaderTest, LaterLayersAreTransformedIntoTheFirstLayersSystem) {
    const VectorDrawing drawing =
        WriteAndRead("two.gpkg", "GPKG",
                     {{"cells", Wgs84, {{"LINESTRING (21 43, 21 43.01)", ""}}},
                      {"utm", Utm34N, {{"LINESTRING (500000 4800000, 500000 4801000)", ""}}}});
    ASSERT_EQ(drawing.Count(), 2);
    EXPECT_EQ(drawing.crs, CrsKind::Geographic);
    EXPECT_NEAR(drawing.lines[1].points[0].x, 21, 1e-6); // the zone's central meridian
    // 1 km of grid is 1 km / 0.9996 on the ground near the central meridian.
    EXPECT_NEAR(double(drawing.lines[1].length), 1 / 0.9996, 1e-3);
}

// Every bad input fails as a whole with one message and leaves nothing half read.
TEST_F(VectorReaderTest, BadInputIsOneMessage) {
    QFile garbage(Path("garbage.gpkg"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a layer at all\n");
    garbage.close();
    WriteLayers(Path("points.gpkg"), "GPKG",
                {{"springs", Utm34N, {{"POINT (1 2)", "a"}}},
                 {"rivers", Utm34N, {{"LINESTRING (0 0, 1 1)", "b"}}}});
    WriteLayers(Path("empty.gpkg"), "GPKG",
                {{"rivers", Utm34N, {{"LINESTRING (0 0, 1 1)", ""}, {"LINESTRING EMPTY", ""}}}});
    WriteLine(Path("nan.gpkg"), "GPKG", {{0, 0}, {std::nan(""), 1}});
    WriteLine(Path("inf.gpkg"), "GPKG", {{0, 0}, {1, HUGE_VAL}});
    WriteLayers(Path("geocentric.gpkg"), "GPKG",
                {{"rivers", 4978, {{"LINESTRING (0 0, 1 1)", ""}}}});
    struct Case {
        const char* file;
        const char* layer;
        const char* message;
    };
    for (const Case& c : {
             Case{"no-such-file.gpkg", "", "The file cannot be read: "},
             Case{"garbage.gpkg", "", "The file cannot be read: "},
             Case{"points.gpkg", "springs", "Layer \"springs\" holds no lines or polygons."},
             Case{"points.gpkg", "lakes",
                  "The file has no layer named \"lakes\" (layers: springs, rivers)."},
             Case{"empty.gpkg", "", "Feature 2 of layer \"rivers\" has an empty geometry."},
             Case{"nan.gpkg", "",
                  "Feature 1 of layer \"rivers\" has a coordinate that is not a finite number."},
             Case{"inf.gpkg", "",
                  "Feature 1 of layer \"rivers\" has a coordinate that is not a finite number."},
             Case{"geocentric.gpkg", "", "The coordinate system \"WGS 84\" cannot be used"},
         }) {
        SCOPED_TRACE(c.file);
        const VectorReadOutcome outcome = Read(Path(c.file), QString::fromLatin1(c.layer));
        EXPECT_TRUE(outcome.error.startsWith(QString::fromLatin1(c.message)))
            << outcome.error.toStdString();
        EXPECT_EQ(outcome.drawing.Count(), 0);
        EXPECT_FALSE(outcome.cancelled);
    }
    // Serbian messages too.
    const VectorReadOutcome serbian =
        ReadVectorFile({Path("points.gpkg"), QStringLiteral("springs"), 1, nullptr});
    EXPECT_EQ(serbian.error, QStringLiteral("Sloj \"springs\" ne sadrzi linije ni poligone."));
}

class RecordingProgress final : public Progress {
public:
    explicit RecordingProgress(int cancelAt) : cancelAt_(cancelAt) {}
    bool Report(double fraction, const QString&) override {
        fractions.push_back(fraction);
        return int(fractions.size()) != cancelAt_;
    }
    std::vector<double> fractions;

private:
    int cancelAt_;
};

// Long reads tell how far they are, from 0 to 1, and stop when the user cancels.
TEST_F(VectorReaderTest, ProgressRisesAndCancelStops) {
    std::vector<TestFeature> lines;
    for (int i = 0; i < 2000; ++i) {
        lines.push_back(
            {"LINESTRING (0 " + std::to_string(i) + ", 10 " + std::to_string(i) + ")", ""});
    }
    WriteLayers(Path("many.gpkg"), "GPKG", {{"contours", Utm34N, lines}});
    RecordingProgress all(0);
    const VectorReadOutcome read = ReadVectorFile({Path("many.gpkg"), QString(), English, &all});
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.drawing.Count(), 2000);
    ASSERT_GE(all.fractions.size(), 3u);
    EXPECT_EQ(all.fractions.front(), 0);
    EXPECT_EQ(all.fractions.back(), 1);
    EXPECT_TRUE(std::is_sorted(all.fractions.begin(), all.fractions.end()));

    RecordingProgress cancelling(2);
    const VectorReadOutcome cancelled =
        ReadVectorFile({Path("many.gpkg"), QString(), English, &cancelling});
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_TRUE(cancelled.error.isEmpty());
    EXPECT_EQ(cancelled.drawing.Count(), 0);
    EXPECT_EQ(cancelling.fractions.size(), 2u);
}

// Measuring runs behind the reading, a batch of features at a time: the first fault in file
// order still fails the file, before a cancel that comes later in the file and not after one
// that comes earlier, whichever batch it lies in.
TEST_F(VectorReaderTest, FaultsAndCancelKeepFileOrderBehindTheReading) {
    struct Case {
        int emptyFeature; // 1-based; 0: none
        int cancelAt;     // the report that cancels; 0: none; report 2 comes at feature 512
        const char* error;
    };
    for (const Case& c : {
             Case{300, 0, "Feature 300 of layer \"contours\" has an empty geometry."},
             Case{1500, 0, "Feature 1500 of layer \"contours\" has an empty geometry."},
             Case{2000, 0, "Feature 2000 of layer \"contours\" has an empty geometry."},
             Case{300, 2, "Feature 300 of layer \"contours\" has an empty geometry."},
             Case{1500, 2, ""},
         }) {
        SCOPED_TRACE(c.emptyFeature);
        SCOPED_TRACE(c.cancelAt);
        std::vector<TestFeature> lines;
        for (int i = 1; i <= 2000; ++i) {
            lines.push_back({i == c.emptyFeature ? "LINESTRING EMPTY"
                                                 : "LINESTRING (0 " + std::to_string(i) + ", 10 " +
                                                       std::to_string(i) + ")",
                             ""});
        }
        WriteLayers(Path("faults.gpkg"), "GPKG", {{"contours", Utm34N, lines}});
        RecordingProgress progress(c.cancelAt);
        const VectorReadOutcome outcome =
            ReadVectorFile({Path("faults.gpkg"), QString(), English, &progress});
        EXPECT_EQ(outcome.error, QString::fromLatin1(c.error));
        EXPECT_EQ(outcome.cancelled, *c.error == 0);
        EXPECT_EQ(outcome.drawing.Count(), 0);
        QFile::remove(Path("faults.gpkg"));
    }
}

// Only the objects looked at have their centre line found; two threads asking at once get the
// same one, and a copy of the drawing finds an equal one of its own.
TEST_F(VectorReaderTest, CentreLineFoundOnceWhenAskedFor) {
    const VectorDrawing drawing = WriteAndRead(
        "basin.gpkg", "GPKG",
        {{"basin", Utm34N, {{"POLYGON ((" + Square(500000, 4800000, 1000) + "))", ""}}}});
    ASSERT_EQ(drawing.Count(), 1);
    const VectorCentre* first = nullptr;
    const VectorCentre* second = nullptr;
    std::thread one([&] { first = &drawing.Centre(drawing.lines[0]); });
    std::thread two([&] { second = &drawing.Centre(drawing.lines[0]); });
    one.join();
    two.join();
    EXPECT_EQ(first, second);
    ASSERT_EQ(first->points.size(), 40u);
    EXPECT_NEAR(double(first->length), 0.9998, 1e-12);
    const VectorDrawing copy = drawing;
    const VectorCentre& copied = copy.Centre(copy.lines[0]);
    EXPECT_NE(&copied, first);
    EXPECT_EQ(copied.length, first->length);
    EXPECT_EQ(copied.points, first->points);
}

// A drawing in km shows its own measures; a typed reference length still sets the scale; a
// drawing in drawing units needs a reference or a unit.
TEST_F(VectorReaderTest, SelectionOfDrawingsInKilometres) {
    const VectorDrawing drawing =
        WriteAndRead("basin.gpkg", "GPKG",
                     {{"basin",
                       Utm34N,
                       {{"LINESTRING (0 0, 0 500)", "reference"},
                        {"POLYGON ((" + Square(0, 0, 2000) + "))", "outline"}}}});
    const VectorMeasurable measurable(drawing);
    const SelectionTexts own = MeasureSelection(measurable, 1, 2, true, QString());
    EXPECT_EQ(own.length, QStringLiteral("8.00000"));
    EXPECT_EQ(own.area, QStringLiteral("4.00000"));
    EXPECT_EQ(own.centreLength, QStringLiteral("1.99960"));
    EXPECT_EQ(own.objectCounter, QStringLiteral("2/2"));
    EXPECT_EQ(own.objectLabel, QStringLiteral("basin #2 outline"));
    EXPECT_EQ(own.referenceLabel, QStringLiteral("basin #1 reference"));
    const SelectionTexts referenced =
        MeasureSelection(measurable, 1, 2, false, QStringLiteral("1"));
    EXPECT_EQ(referenced.length, QStringLiteral("16.00000"));
    EXPECT_EQ(referenced.area, QStringLiteral("16.00000"));
    EXPECT_EQ(referenced.centreLength, QString());
    EXPECT_EQ(MeasureSelection(measurable, 1, 2, false, QStringLiteral("1 km")).length, QString());

    VectorDrawing plain = drawing;
    plain.crs = CrsKind::None;
    VectorMeasurable units(plain);
    EXPECT_EQ(MeasureSelection(units, 1, 2, false, QString()).length, QString());
    units.SetUnit(DrawingUnit::Foot);
    EXPECT_EQ(MeasureSelection(units, 1, 2, false, QString()).length,
              QStringLiteral("0.00244")); // 8 km of feet is 8 * 0.0003048 km
}

} // namespace
} // namespace korbal::testing

namespace korbal::testing {
namespace {

// The shipped GeoPackage measures the worked example's inputs: F, O and Lb on the outline, Fv
// and Fm on its parts, Lv, ΣL and Lm on the watercourses, the contour lengths Liz.
TEST(WorkedExampleLayers, MeasureTheWorkedExamplesInputs) {
    const VectorReadOutcome read = ReadVectorFile(
        {QStringLiteral(KORBAL_EXAMPLES_DIR "/worked-example.gpkg"), QString(), 2, nullptr});
    ASSERT_TRUE(read.Ok()) << read.error.toStdString();
    const VectorDrawing& d = read.drawing;
    EXPECT_EQ(d.crs, CrsKind::Projected);
    const auto named = [&](const char* name) -> const VectorPolyline& {
        for (const VectorPolyline& line : d.lines) {
            if (line.name == QString::fromUtf8(name)) {
                return line;
            }
        }
        ADD_FAILURE() << "no " << name;
        return d.lines.front();
    };
    const BasinSnapshot example = WorkedExample();
    const auto input = [&](InputTag tag) { return example.fields.at(tag).toDouble(); };
    constexpr double tolerance = 1e-6; // km, km²: a millimetre
    EXPECT_NEAR(double(named("Sliv").area), input(Input::F), tolerance);
    EXPECT_NEAR(double(named("Sliv").length), input(Input::O), tolerance);
    EXPECT_NEAR(double(d.Centre(named("Sliv")).length), input(Input::Lb), tolerance);
    EXPECT_NEAR(double(named("Veci dio (Fv)").area), input(Input::Fv), tolerance);
    EXPECT_NEAR(double(named("Manji dio (Fm)").area), input(Input::Fm), tolerance);
    EXPECT_NEAR(double(named("Glavni vodotok").length), input(Input::Lv), tolerance);
    EXPECT_NEAR(double(named("Izvor - usce (Lm)").length), input(Input::Lm), tolerance);
    EXPECT_NEAR(double(named("Glavni vodotok").length + named("Pritoka 1").length +
                       named("Pritoka 2").length),
                input(Input::SumL), tolerance);
    const char* contours[] = {"Izohipsa 200", "Izohipsa 300", "Izohipsa 400"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(double(named(contours[i]).length), example.lizRows[i].toDouble(), tolerance);
    }
}

} // namespace
} // namespace korbal::testing
