// Deriving the inputs from a generated 10,000 x 10,000 float32 DEM (400 MB, tiled GeoTIFF)
// against GDAL's contour generator alone on the same DEM and levels. Peak memory is the
// process's resident high-water mark; run one benchmark per process to read it for that one
// (--benchmark_filter=Derive).
#include "gis/derive_inputs.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <gdal_alg.h>
#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <map>
#include <string>

namespace {

// A side of 10,000 cells of 10 m spans 100 km, and 10⁸ float32 cells take 400 MB.
constexpr int Size = 10000;
constexpr double Cell = 10; // m
constexpr double Left = 400000, Top = 4800000;
constexpr double Interval = 28; // m: about 50 levels over the relief inside the outline

// The surface is a plane rising 0.08 m per column and 0.05 m per row, plus two waves. At (0, 0)
// every sine term is 0, so the height is 400. At the far corner the plane alone adds 800 + 500.
double Elevation(int c, int r) {
    return 400 + 0.08 * c + 0.05 * r + 150 * std::sin(c / 611.0) * std::cos(r / 777.0) +
           40 * std::sin((c + 2 * r) / 97.0);
}

// The temporary directory owns both files, and they go when it is destroyed. Held in a static,
// that happens at program exit.
struct Data {
    QTemporaryDir dir;
    QString dem, outline;
};

// Written once, the first time a benchmark asks.
const Data& Generated() {
    // A function-local static is initialised once, on the first call, even when several threads
    // call it.
    static Data data = [] {
        Data d;
        GDALAllRegister();
        d.dem = d.dir.filePath(QStringLiteral("dem.tif"));
        const char* options[] = {"TILED=YES", "BLOCKXSIZE=256", "BLOCKYSIZE=256", "BIGTIFF=YES",
                                 nullptr};
        GDALDataset* ds = GetGDALDriverManager()->GetDriverByName("GTiff")->Create(
            d.dem.toUtf8().constData(), Size, Size, 1, GDT_Float32, const_cast<char**>(options));
        // The origin is the top-left corner at (Left, Top), with 10 m columns. The negative cell
        // height makes rows run south.
        double gt[6] = {Left, Cell, 0, Top, 0, -Cell};
        ds->SetGeoTransform(gt);
        OGRSpatialReference srs;
        srs.importFromEPSG(32634);
        ds->SetSpatialRef(&srs);
        // The buffer holds 256 rows, matching the tile height, so each write covers whole tiles.
        // It takes about 10 MB.
        std::vector<float> rows(std::size_t(Size) * 256);
        for (int top = 0; top < Size; top += 256) {
            // Since 10,000 = 39 × 256 + 16, the last strip has n = 16.
            const int n = std::min(256, Size - top);
            for (int r = 0; r < n; ++r) {
                for (int c = 0; c < Size; ++c) {
                    const double z = Elevation(c, top + r);
                    rows[std::size_t(r) * Size + std::size_t(c)] = float(z);
                }
            }
            if (ds->GetRasterBand(1)->RasterIO(GF_Write, 0, top, Size, n, rows.data(), Size, n,
                                               GDT_Float32, 0, 0) != CE_None) {
                // A failed write stops the program, because timings on a partial DEM would mean
                // nothing.
                std::abort();
            }
        }
        GDALClose(ds);
        // A wavy outline 3 % inside the DEM's edges: most of it.
        d.outline = d.dir.filePath(QStringLiteral("outline.gpkg"));
        GDALDataset* vs = GetGDALDriverManager()->GetDriverByName("GPKG")->Create(
            d.outline.toUtf8().constData(), 0, 0, 0, GDT_Unknown, nullptr);
        OGRLayer* layer = vs->CreateLayer("outline", &srs, wkbPolygon, nullptr);
        OGRLinearRing ring;
        // The inset is 0.03 × 100,000 = 3,000 m, so each side spans 94,000 m.
        const double inset = 0.03 * Size * Cell, span = Size * Cell - 2 * inset;
        // The sides go top, right, bottom, left, with y measured down from Top. Each has 100
        // points, t runs from 0 to 0.99, and the next side's first point is the corner. The wobble
        // swings ±500 m over three periods.
        for (int side = 0; side < 4; ++side) {
            for (int k = 0; k < 100; ++k) {
                const double t = k / 100.0, wobble = 500 * std::sin(t * 6 * M_PI);
                const double a = inset + t * span;
                double x = 0, y = 0;
                switch (side) {
                case 0:
                    x = a, y = inset + wobble;
                    break;
                case 1:
                    x = Size * Cell - inset + wobble, y = a;
                    break;
                case 2:
                    x = Size * Cell - a, y = Size * Cell - inset + wobble;
                    break;
                default:
                    x = inset + wobble, y = Size * Cell - a;
                    break;
                }
                // The offset y is measured downward, so the northing is Top − y.
                ring.addPoint(Left + x, Top - y);
            }
        }
        ring.closeRings();
        OGRPolygon polygon;
        polygon.addRing(&ring);
        OGRFeature feature(layer->GetLayerDefn());
        feature.SetGeometry(&polygon);
        if (layer->CreateFeature(&feature) != OGRERR_NONE) {
            std::abort();
        }
        GDALClose(vs);
        return d;
    }();
    return data;
}

// VmHWM is the process's peak resident size in kB, and dividing by 1024 gives MiB. For example,
// "VmHWM:  524288 kB" gives 512. The function returns 0 when the line is absent.
double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024;
        }
    }
    return 0;
}

// Takes GDAL's contour lines and drops them: the generator's own cost only.
class DroppingLayer final : public OGRLayer {
public:
    DroppingLayer() {
        defn_ = new OGRFeatureDefn("contours");
        defn_->Reference();
        // The fields sit at indices 0 and 1, which the options' ID_FIELD=0 and ELEV_FIELD=1 refer
        // to.
        OGRFieldDefn id("ID", OFTInteger), elevation("ELEV", OFTReal);
        defn_->AddFieldDefn(&id);
        defn_->AddFieldDefn(&elevation);
        defn_->SetGeomType(wkbLineString);
    }
    ~DroppingLayer() override { defn_->Release(); }
    void ResetReading() override {}
    OGRFeature* GetNextFeature() override { return nullptr; }
    OGRFeatureDefn* GetLayerDefn() override { return defn_; }
    int TestCapability(const char*) override { return FALSE; }
    long long features = 0;

protected:
    // Features arrive here through CreateFeature and are only counted, never stored.
    OGRErr ICreateFeature(OGRFeature*) override {
        ++features;
        return OGRERR_NONE;
    }

private:
    OGRFeatureDefn* defn_;
};

korbal::DeriveRequest Request(const Data& data) {
    korbal::DeriveRequest request;
    request.demPath = data.dem;
    request.basinPath = data.outline;
    request.dh = Interval;
    return request;
}

// The levels the derivation draws: those of the relief inside the outline.
const std::vector<double>& DerivedLevels(const Data& data) {
    // One full derivation runs once, outside any timed loop, so both benchmarks draw the same
    // levels. Its memory still counts in this process's peak.
    static const std::vector<double> levels = [&] {
        korbal::NoProgress progress;
        return korbal::DeriveInputs(Request(data), progress).levels;
    }();
    return levels;
}

void BM_ContourGenerateAlone(benchmark::State& state) {
    const Data& data = Generated();
    const std::vector<double>& levels = DerivedLevels(data);
    for (auto _ : state) {
        // The DEM is opened on every pass, so the open is timed as it is inside the derivation.
        GDALDataset* ds = GDALDataset::Open(data.dem.toUtf8().constData(), GDAL_OF_RASTER);
        DroppingLayer layer;
        std::string fixed = "FIXED_LEVELS=";
        for (std::size_t k = 0; k < levels.size(); ++k) {
            // std::to_string writes six decimals, for example "420.000000".
            fixed += (k ? "," : "") + std::to_string(levels[k]);
        }
        const char* options[] = {"ID_FIELD=0", "ELEV_FIELD=1", fixed.c_str(), nullptr};
        if (GDALContourGenerateEx(ds->GetRasterBand(1), OGRLayer::ToHandle(&layer),
                                  const_cast<char**>(options), nullptr, nullptr) != CE_None) {
            state.SkipWithError("contours failed");
        }
        // This counter is overwritten on each pass. With one iteration, it holds that single run.
        state.counters["lines"] = double(layer.features);
        GDALClose(ds);
    }
    state.counters["levels"] = double(levels.size());
    // The high-water mark covers the whole process, including the DEM's generation and any earlier
    // benchmark.
    state.counters["peak_MB"] = PeakResidentMegabytes();
}

// Seconds spent in each stage of the derivation, from its progress reports.
class StageClock final : public korbal::Progress {
public:
    // Time is added to a stage only when a report names a different stage. Each new stage starts
    // its own clock, and repeated reports of the same stage change nothing.
    bool Report(double, const QString& stage) override {
        const auto now = std::chrono::steady_clock::now();
        if (stage != current_) {
            if (!current_.isEmpty()) {
                seconds[current_.toStdString()] +=
                    std::chrono::duration<double>(now - since_).count();
            }
            current_ = stage;
            since_ = now;
        }
        return true;
    }
    std::map<std::string, double> seconds;

private:
    QString current_;
    std::chrono::steady_clock::time_point since_;
};

void BM_DeriveInputs(benchmark::State& state) {
    const Data& data = Generated();
    for (auto _ : state) {
        StageClock clock;
        const korbal::DerivedInputs derived = korbal::DeriveInputs(Request(data), clock);
        if (!derived.ok) {
            state.SkipWithError(derived.message.toStdString().c_str());
        }
        state.counters["levels"] = double(derived.levels.size());
        for (const auto& [stage, seconds] : clock.seconds) {
            // Each stage name becomes a counter with "_s" appended.
            state.counters[stage + "_s"] = seconds;
        }
    }
    state.counters["peak_MB"] = PeakResidentMegabytes();
}

} // namespace

// A single derivation takes seconds, so each repetition runs one iteration, and two repetitions
// are made.
BENCHMARK(BM_DeriveInputs)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(2);
BENCHMARK(BM_ContourGenerateAlone)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(2);
