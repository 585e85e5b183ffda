/*
 * Runs MeasureForFile on small files written into a fresh temporary directory and checks the exit
 * code, the tab-separated rows on standard output, the error text, and the PNG it draws. SetUp
 * writes the same three files before each test. Run turns short option names into a
 * MeasureRequest, so each test states only what it changes.
 */
#include "gis_layers.h"
#include "plotter/measure_for_file.h"
#include "test_support.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korbal::testing {
namespace {

class VectorMeasureForFile : public ::testing::Test {
protected:
    void SetUp() override {
        // From the expected rows, the outline is a 2 km square (8 km around, 4 km²) and the river
        // is 0.5 km long, both in EPSG 32634 (UTM zone 34N). The spring is a point and gets no
        // row.
        WriteLayers(
            Path("basin.gpkg"), "GPKG",
            {{"outline", 32634, {{"POLYGON ((" + Square(500000, 4800000, 2000) + "))", "Basin"}}},
             {"rivers", 32634, {{"LINESTRING (500000 4800000, 500000 4800500)", "Main"}}},
             {"springs", 32634, {{"POINT (500000 4800000)", "Spring"}}}});
        // A file with only a point, so the run has nothing to measure.
        WriteLayers(Path("springs.gpkg"), "GPKG",
                    {{"springs", 32634, {{"POINT (500000 4800000)", "Spring"}}}});
        // A minimal DXF in standard group codes: one LWPOLYLINE on layer 0 with 2 vertices (group
        // 90), open (group 70 is 0), from (0,0) to (300,400), so it is 500 drawing units long by
        // 3-4-5.
        const char* dxf = "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n8\n0\n90\n2\n70\n0\n"
                          "10\n0\n20\n0\n10\n300\n20\n400\n0\nENDSEC\n0\nEOF\n";
        QFile file(Path("line.dxf"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The QFile destructor closes the file at the end of SetUp, so the bytes are on disk
        // before a test reads them.
        file.write(dxf);
    }

    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    // An option name that no branch matches leaves the request alone; the failure table passes an
    // empty name to get a plain run.
    MeasureRun Run(const char* file,
                   std::initializer_list<std::pair<const char*, QString>> options = {}) const {
        MeasureRequest request;
        request.path = Path(file);
        // Language 2 gives the English messages that the tests look for.
        request.language = 2;
        for (const auto& [option, value] : options) {
            const std::string name = option;
            if (name == "layer") {
                request.layer = value;
            } else if (name == "units") {
                request.units = value;
            } else if (name == "reference") {
                // Object 2 becomes the reference. In basin.gpkg that is the 0.5 km river, so the
                // value "1" doubles lengths (8 to 16 km) and quadruples areas (4 to 16 km²).
                request.reference = 2;
                request.referenceLength = value;
            } else if (name == "png") {
                // Object 1 and its centre line are what the picture test expects to see marked.
                request.pngPath = value;
                request.object = 1;
                request.centreLine = true;
            }
        }
        return MeasureForFile(request);
    }

    // The directory and its files are removed with the fixture, so every test starts from freshly
    // written files.
    QTemporaryDir dir_;
};

// One row per line or ring with its label; length, area and centre length last, in km.
TEST_F(VectorMeasureForFile, RowsInKilometresAndScaledByAReference) {
    const MeasureRun run = Run("basin.gpkg");
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    // The columns are number, label, point count, closed or open, length, area and centre length.
    // The centre length is 2 km × (1 − 2e-4) = 1.9996, because the centre line stops a
    // ten-thousandth of the height short of each end.
    EXPECT_EQ(run.standardOutput, QStringLiteral("1\toutline #1 Basin\t5\tclosed\t8\t4\t1.9996\n"
                                                 "2\trivers #1 Main\t2\topen\t0.5\t0\t0\n"));
    const MeasureRun referenced = Run("basin.gpkg", {{"reference", QStringLiteral("1")}});
    EXPECT_EQ(referenced.standardOutput,
              QStringLiteral("1\toutline #1 Basin\t5\tclosed\t16\t16\t3.9992\n"
                             "2\trivers #1 Main\t2\topen\t1\t0\t0\n"));
    // Naming a layer keeps only its rows and numbers them from 1.
    EXPECT_EQ(Run("basin.gpkg", {{"layer", QStringLiteral("rivers")}}).standardOutput,
              QStringLiteral("1\trivers #1 Main\t2\topen\t0.5\t0\t0\n"));
}

// Without a coordinate system: drawing units, or the unit named.
TEST_F(VectorMeasureForFile, DrawingUnitsAndNamedUnits) {
    // 500 drawing units; as metres that is 0.5 km; as feet it is 500 × 0.3048 m = 0.1524 km.
    EXPECT_TRUE(Run("line.dxf").standardOutput.endsWith(QStringLiteral("\t2\topen\t500\t0\t0\n")));
    EXPECT_TRUE(Run("line.dxf", {{"units", QStringLiteral("m")}})
                    .standardOutput.endsWith(QStringLiteral("\t2\topen\t0.5\t0\t0\n")));
    EXPECT_TRUE(Run("line.dxf", {{"units", QStringLiteral("ft")}})
                    .standardOutput.endsWith(QStringLiteral("\t2\topen\t0.1524\t0\t0\n")));
}

TEST_F(VectorMeasureForFile, FailuresAndTheirExitCodes) {
    struct Case {
        const char* file;
        std::pair<const char*, QString> option;
        int exitCode;
        const char* error;
    };
    // Exit code 1 is for unusable contents and 64 for a wrong option. old.plt is never written,
    // yet 64 is expected, so the option is rejected before any reading. The last row's empty error
    // text matches any output and checks only that the run succeeds.
    for (const Case& c : {
             Case{"springs.gpkg", {"", QString()}, 1, "The file holds no lines or polygons."},
             Case{"basin.gpkg", {"layer", QStringLiteral("lakes")}, 1, "no layer named \"lakes\""},
             Case{"basin.gpkg", {"units", QStringLiteral("mi")}, 64, "--units takes m, km or ft"},
             Case{"old.plt", {"units", QStringLiteral("m")}, 64, "--layer and --units go with"},
             Case{"basin.gpkg", {"reference", QStringLiteral("1")}, 0, ""},
         }) {
        SCOPED_TRACE(c.file);
        const MeasureRun run = Run(c.file, {c.option});
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.standardError.contains(QString::fromLatin1(c.error)))
            << run.standardError.toStdString();
        // A failed run must print no partial rows.
        if (c.exitCode != 0) {
            EXPECT_TRUE(run.standardOutput.isEmpty());
        }
    }
    // Built by hand because Run always asks for object 1 with a picture. Object 3 of a file with 2
    // polylines gives exit code 2 and exactly one error line, prefixed with the path.
    MeasureRequest beyond;
    beyond.path = Path("basin.gpkg");
    beyond.object = 3;
    beyond.pngPath = Path("x.png");
    const MeasureRun run = MeasureForFile(beyond);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.standardError,
              Path("basin.gpkg") +
                  QStringLiteral(": --object 3, but the drawing has 2 polylines\n"));
}

// The picture marks the object in lime (it is the reference too) and its centre line in red.
TEST_F(VectorMeasureForFile, PictureOfTheLayer) {
    const MeasureRun run = Run("basin.gpkg", {{"png", Path("basin.png")}});
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    const QImage picture(Path("basin.png"));
    // 400 x 300 is the size of the drawn picture.
    ASSERT_EQ(picture.size(), QSize(400, 300));
    // A 2 x 2 km square drawn 279 pixels high, centred: its left side at x = Round(60.5) = 60.
    EXPECT_EQ(picture.pixel(60, 150) | 0xFF000000u, qRgb(0, 255, 0));
    // OR-ing in 0xFF000000 drops alpha from the comparison. x = 200 is the middle of the picture,
    // where the square's vertical centre line lies.
    EXPECT_EQ(picture.pixel(200, 150) | 0xFF000000u, qRgb(255, 0, 0));
    // A point inside the square, away from both marks, must stay black.
    EXPECT_EQ(picture.pixel(100, 100) | 0xFF000000u, qRgb(0, 0, 0));
}

} // namespace
} // namespace korbal::testing
