/*
 * Tests the file-level derivation, which reads a DEM and a basin outline, prints the derived
 * topographic inputs, and can write them into an existing basin file, a new basin file or a PNG
 * map. The checks run from the text formatting of derived values and the layer path syntax,
 * through the stored worked-example DEM, to whole DeriveForFile runs. Those runs are judged by
 * their standard output, the files they write and the results computed from those files. The
 * fixture builds a command for the example DEM and outline with a 100 m contour interval, and each
 * test adds its own output paths to it.
 */
#include "basin_file/basin_file_reader.h"
#include "gis/derive_for_file.h"
#include "results/results_for_file.h"

#include "gis_fixture.h"
#include "test_support.h"
#include "worked_example.h"
#include "worked_example_dem.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korbal {
namespace {

// Files of the worked example in the examples directory; the DEM test can regenerate them.
const QString ExampleDem = QStringLiteral(KORBAL_EXAMPLES_DIR "/worked-example-dem.tif");
const QString ExampleOutline =
    QStringLiteral(KORBAL_EXAMPLES_DIR "/worked-example-outline.geojson");
const QString ExampleBasin = QStringLiteral(KORBAL_EXAMPLES_DIR "/worked-example.sli");

TEST(DerivedTexts, SeriesAndPartsAddUpToTheAreaTextExactly) {
    // The last number of each value is the count of decimals in its text: F gets 10.0000 with 4,
    // and Hmin gets 150.00 with 2.
    DerivedInputs d;
    d.values.push_back(
        {Input::F, QStringLiteral("F"), 10.00004L, QStringLiteral("km²"), QString(), 4});
    d.values.push_back(
        {Input::Hmin, QStringLiteral("Hmin"), 150.005L, QStringLiteral("m"), QString(), 2});
    d.values.push_back(
        {Input::Fv, QStringLiteral("Fv"), 6.66669L, QStringLiteral("km²"), QString(), 4});
    d.values.push_back(
        {Input::Fm, QStringLiteral("Fm"), 3.33335L, QStringLiteral("km²"), QString(), 4});
    // Three thirds whose rounded texts would add up to 9.9999.
    d.f = {10.00004L / 3, 10.00004L / 3, 10.00004L / 3};
    d.liz = {1.23456L, 0.00004L};
    // Each third of 10.00004 rounds to 3.3333, and three of those sum to 9.9999. The missing
    // 0.0001 goes to the first part, so the texts add up to F's 10.0000. Fv and Fm likewise read
    // 6.6667 and 3.3333, which together match F.
    const DerivedTexts t = FieldTextsOf(d);
    EXPECT_EQ(t.fields[Input::F], QStringLiteral("10.0000"));
    EXPECT_EQ(t.fields[Input::Hmin], QStringLiteral("150.00")); // the half goes to the even
    EXPECT_EQ(t.f, (QStringList{QStringLiteral("3.3334"), QStringLiteral("3.3333"),
                                QStringLiteral("3.3333")}));
    EXPECT_EQ(t.fields[Input::Fv], QStringLiteral("6.6667"));
    EXPECT_EQ(t.fields[Input::Fm], QStringLiteral("3.3333"));
    // Liz rows are rounded to four places, so 0.00004 becomes 0.0000.
    EXPECT_EQ(t.liz, (QStringList{QStringLiteral("1.2346"), QStringLiteral("0.0000")}));
    // A tag absent from the values gets an empty text.
    EXPECT_TRUE(t.fields[Input::Lv].isEmpty());
}

TEST(LayerSpec, SplitsPathLayerAndFid) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.gpkg"));
    // Creates an empty file at the path; the cases below split this path from a layer name and a
    // feature id.
    QFile(file).open(QIODevice::WriteOnly);
    struct Case {
        QString text, path, layer;
        std::optional<long long> fid;
        bool ok;
    };
    // The syntax is a path, then an optional :layer, then an optional #fid. A drive letter's colon
    // is not taken as a layer, fid 0 is accepted, and a non-numeric fid fails.
    for (const Case& c :
         {Case{file, file, QString(), {}, true},
          Case{file + QStringLiteral(":rivers"), file, QStringLiteral("rivers"), {}, true},
          Case{file + QStringLiteral(":rivers#12"), file, QStringLiteral("rivers"), 12, true},
          Case{file + QStringLiteral("#0"), file, QString(), 0, true},
          Case{QStringLiteral("C:/data/x.shp"),
               QStringLiteral("C:/data/x.shp"),
               QString(),
               {},
               true},
          Case{file + QStringLiteral("#x"), QString(), QString(), {}, false}}) {
        QString path, layer;
        std::optional<long long> fid;
        EXPECT_EQ(ParseLayerSpec(c.text, path, layer, fid), c.ok) << c.text.toStdString();
        // The outputs are checked only when parsing succeeds.
        if (c.ok) {
            EXPECT_EQ(path, c.path);
            EXPECT_EQ(layer, c.layer);
            EXPECT_EQ(fid, c.fid);
        }
    }
}

TEST(WorkedExampleDem, IsWhatItsGeneratorWrites) {
    // With KORBAL_WRITE_EXAMPLES set, the stored example DEM and outline are rewritten first, so
    // the comparison below then matches by construction.
    if (qEnvironmentVariableIsSet("KORBAL_WRITE_EXAMPLES")) {
        testing::WriteWorkedExample(ExampleDem, ExampleOutline);
    }
    QTemporaryDir dir;
    const QString dem = dir.filePath(QStringLiteral("dem.tif"));
    // A fresh copy from the generator, compared pixel by pixel with the stored one.
    testing::WriteWorkedExample(dem, dir.filePath(QStringLiteral("outline.geojson")));
    // Reads band 1 whole as 32-bit floats. A file that fails to open gives an empty vector after a
    // failed expectation.
    const auto pixels = [](const QString& path) {
        GDALDataset* d = GDALDataset::Open(path.toUtf8().constData(), GDAL_OF_RASTER);
        EXPECT_NE(d, nullptr) << path.toStdString();
        std::vector<float> v;
        if (d != nullptr) {
            v.resize(std::size_t(d->GetRasterXSize()) * std::size_t(d->GetRasterYSize()));
            EXPECT_EQ(CE_None,
                      d->GetRasterBand(1)->RasterIO(
                          GF_Read, 0, 0, d->GetRasterXSize(), d->GetRasterYSize(), v.data(),
                          d->GetRasterXSize(), d->GetRasterYSize(), GDT_Float32, 0, 0));
            GDALClose(d);
        }
        return v;
    };
    // The floats are compared exactly, so the stored DEM must match the generator bit for bit.
    EXPECT_EQ(pixels(ExampleDem), pixels(dem));
}

class DeriveForFileTest : public ::testing::Test {
protected:
    // The worked example's DEM and outline with Δh of 100 m; the messages compared below are the
    // ones produced under language 2.
    DeriveCommand Example() const {
        DeriveCommand c;
        c.request.demPath = ExampleDem;
        c.request.basinPath = ExampleOutline;
        c.request.dh = 100;
        c.request.language = 2;
        return c;
    }
    QTemporaryDir dir_;
    NoProgress progress_;
};

TEST_F(DeriveForFileTest, WorkedExampleDemReproducesTheExampleTopography) {
    // With h0 200 m, Δh 100 m and Hmax 420 m, contours lie at 200, 300 and 400 m. That gives three
    // Liz rows and four f bands, and 2 + 3 + 3 + 2 = 10 km² is the outline's F.
    const DeriveRun run = DeriveForFile(Example(), progress_);
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    for (const char* line :
         {"F = 10.0000 km²  (outline)", "h0 = 200.00 m  (first multiple of Δh above Hmin)",
          "Δh = 100.00 m  (given)", "Hmin = 150.00 m  (DEM inside the outline)",
          "Hmax = 420.00 m  (DEM inside the outline)",
          "Liz[1] = 5.0000 km  (contour 200 m inside the outline)", "Liz[2] = 4.0000 km",
          "Liz[3] = 3.0000 km", "f[1] = 2.0000 km²  (DEM cells from Hmin to 200 m)",
          "f[2] = 3.0000 km²", "f[3] = 3.0000 km²",
          "f[4] = 2.0000 km²  (DEM cells from 400 m to Hmax)", "Isr = 12.00 %"}) {
        EXPECT_TRUE(run.standardOutput.contains(QString::fromUtf8(line)))
            << line << "\n"
            << run.standardOutput.toStdString();
    }
    // There is no contour at 500 m, which is above Hmax, so no fourth Liz row is printed.
    EXPECT_FALSE(run.standardOutput.contains(QStringLiteral("Liz[4]")));
}

TEST_F(DeriveForFileTest, UpdateRewritesOnlyTheDerivedInputsAndResultsFollow) {
    const QString copy = dir_.filePath(QStringLiteral("basin.sli"));
    // Works on a copy, so the stored example basin stays unchanged.
    ASSERT_TRUE(QFile::copy(ExampleBasin, copy));
    BasinSnapshot before;
    ASSERT_TRUE(LoadBasinFile(copy, before, 2).ok);
    DeriveCommand command = Example();
    command.updatePath = copy;
    const DeriveRun run = DeriveForFile(command, progress_);
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    BasinSnapshot after;
    ASSERT_TRUE(LoadBasinFile(copy, after, 2).ok);
    // Only F, O, Lb, h0, dh, Hmin and Hmax may change; every other field must come back exactly as
    // it was.
    for (int tag = 1; tag <= InputCount; ++tag) {
        const bool derived = tag == Input::F || tag == Input::O || tag == Input::Lb ||
                             tag == Input::h0 || tag == Input::dh || tag == Input::Hmin ||
                             tag == Input::Hmax;
        if (!derived) {
            EXPECT_EQ(after.fields[std::size_t(tag)], before.fields[std::size_t(tag)])
                << "tag " << tag;
        }
    }
    EXPECT_EQ(after.fields[Input::Hmin], QStringLiteral("150.00"));
    // The three contours fill the first three Liz rows, and the fourth row is left empty.
    EXPECT_EQ(after.lizRows, (QStringList{QStringLiteral("5.0000"), QStringLiteral("4.0000"),
                                          QStringLiteral("3.0000"), QString()}));
    // The name, shares, return period and output selection pass through the update unchanged.
    EXPECT_EQ(after.name, before.name);
    EXPECT_EQ(after.shares, before.shares);
    EXPECT_EQ(after.returnPeriod, before.returnPeriod);
    EXPECT_EQ(after.selectedOutputs, before.selectedOutputs);

    // The topographic results are the example's; A, m and B follow the outline's O and Lb.
    const ResultsRun results = ResultsForFile(copy, 2, false);
    ASSERT_EQ(results.exitCode, 0) << results.standardError.toStdString();
    for (const char* line :
         {"Hsr = 297.00 m", "D = 147.00 m", "Isr = 12.00 %", "Hleb = 270.00 m", "Er = 48.33 "}) {
        EXPECT_TRUE(results.standardOutput.contains(QString::fromUtf8(line))) << line;
    }
}

TEST_F(DeriveForFileTest, OutputWritesANewBasinAndARefusalWritesNothing) {
    DeriveCommand command = Example();
    // Asks for a new basin file and a PNG map in one run.
    command.outputPath = dir_.filePath(QStringLiteral("new.sli"));
    command.pngPath = dir_.filePath(QStringLiteral("map.png"));
    ASSERT_EQ(DeriveForFile(command, progress_).exitCode, 0);
    BasinSnapshot basin;
    ASSERT_TRUE(LoadBasinFile(command.outputPath, basin, 2).ok);
    EXPECT_EQ(basin.fields[Input::F], QStringLiteral("10.0000"));
    EXPECT_EQ(basin.fRows.size(), 5);
    // Inputs that the derivation does not produce, such as t0, stay empty in a new basin.
    EXPECT_TRUE(basin.fields[Input::t0].isEmpty());
    QImage map(command.pngPath);
    ASSERT_FALSE(map.isNull());
    EXPECT_EQ(map.size(), QSize(480, 360));
    EXPECT_NE(map.pixel(240, 180), map.pixel(2, 2)); // the shaded DEM, not the white margin

    command.outputPath = dir_.filePath(QStringLiteral("refused.sli"));
    command.pngPath = dir_.filePath(QStringLiteral("refused.png"));
    // A negative contour interval is refused before anything is written. The run ends with exit
    // code 2 and a one-line message on standard error, and neither output file exists afterwards.
    command.request.dh = -5;
    const DeriveRun refused = DeriveForFile(command, progress_);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.standardError,
              QStringLiteral("The contour interval must be greater than 0.\n"));
    EXPECT_FALSE(QFile::exists(command.outputPath));
    EXPECT_FALSE(QFile::exists(command.pngPath));
}

} // namespace
} // namespace korbal
