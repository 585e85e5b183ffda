// Opening and measuring a generated 1M-vertex GeoPackage of contour lines, against GDAL alone
// reading every geometry of the same file, and a scroll step on the drawing.
#include "gis/gdal_session.h"
#include "gis/vector_measurable.h"
#include "gis/vector_reader.h"
#include "plotter/measure_selection.h"

#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <ctime>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace {

using namespace korbal;

constexpr int Lines = 1000;
constexpr int VerticesPerLine = 1000;

// Wavy closed contour lines around ten peaks in UTM zone 34 N, 100 per peak, 1000 vertices
// each, with an elevation and a name as contour layers have.
QString ContourFile(const QString& directory) {
    EnsureGdalRegistered();
    const QString path = directory + QStringLiteral("/contours.gpkg");
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GPKG");
    GDALDatasetUniquePtr dataset(
        driver->Create(path.toUtf8().constData(), 0, 0, 0, GDT_Unknown, nullptr));
    OGRSpatialReference srs;
    srs.importFromEPSG(32634);
    OGRLayer* layer = dataset->CreateLayer("contours", &srs, wkbLineString, nullptr);
    OGRFieldDefn elevation("elevation", OFTReal);
    OGRFieldDefn name("name", OFTString);
    layer->CreateField(&elevation);
    layer->CreateField(&name);
    if (layer->StartTransaction() != OGRERR_NONE) {
        throw std::runtime_error("no transaction");
    }
    for (int i = 0; i < Lines; ++i) {
        const int peak = i / 100;
        const int level = i % 100;
        const double cx = 450000 + 9000.0 * (peak % 5);
        const double cy = 4800000 + 12000.0 * (peak / 5);
        const double radius = 4400.0 * (100 - level) / 100 + 20;
        OGRFeature feature(layer->GetLayerDefn());
        feature.SetField("elevation", 200.0 + 10 * level);
        feature.SetField("name", QByteArray::number(200 + 10 * level).constData());
        auto* line = new OGRLineString;
        line->setNumPoints(VerticesPerLine);
        for (int k = 0; k < VerticesPerLine - 1; ++k) {
            const double t = 2 * std::numbers::pi * k / (VerticesPerLine - 1);
            const double r =
                radius * (1 + 0.08 * std::sin(7 * t + level) + 0.03 * std::sin(23 * t));
            line->setPoint(k, cx + r * std::cos(t), cy + r * std::sin(t));
        }
        line->setPoint(VerticesPerLine - 1, line->getX(0), line->getY(0));
        feature.SetGeometryDirectly(line);
        if (layer->CreateFeature(&feature) != OGRERR_NONE) {
            throw std::runtime_error("the benchmark's GeoPackage cannot be written");
        }
    }
    if (layer->CommitTransaction() != OGRERR_NONE) {
        throw std::runtime_error("the benchmark's GeoPackage cannot be written");
    }
    return path;
}

const QString& File() {
    static QTemporaryDir directory;
    static const QString path = ContourFile(directory.path());
    return path;
}

// What GDAL alone needs: every feature, every geometry as WKB.
std::size_t GdalReadLoop(const QString& path) {
    GDALDatasetUniquePtr dataset(
        GDALDataset::Open(path.toUtf8().constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY));
    std::size_t bytes = 0;
    std::vector<unsigned char> wkb;
    for (OGRLayer* layer : dataset->GetLayers()) {
        for (auto& feature : *layer) {
            const OGRGeometry* geometry = feature->GetGeometryRef();
            wkb.resize(geometry->WkbSize());
            geometry->exportToWkb(wkbNDR, wkb.data());
            bytes += wkb.size();
        }
    }
    return bytes;
}

// GDAL reading every geometry and keeping its points, as any reader that shows the drawing
// must: the floor under opening and measuring.
std::size_t GdalKeepingPoints(const QString& path) {
    GDALDatasetUniquePtr dataset(
        GDALDataset::Open(path.toUtf8().constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY));
    std::vector<std::vector<OGRRawPoint>> lines;
    for (OGRLayer* layer : dataset->GetLayers()) {
        for (auto& feature : *layer) {
            const OGRLineString* line = feature->GetGeometryRef()->toLineString();
            lines.emplace_back(std::size_t(line->getNumPoints()));
            line->getPoints(lines.back().data());
        }
    }
    return lines.size();
}

VectorDrawing OpenAndMeasure(const QString& path) {
    VectorReadOutcome outcome = ReadVectorFile({path, QString(), 2, nullptr});
    if (!outcome.Ok()) {
        throw std::runtime_error(outcome.error.toStdString());
    }
    return std::move(outcome.drawing);
}

void GdalAlone(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(GdalReadLoop(File()));
    }
    state.SetItemsProcessed(state.iterations() * Lines * VerticesPerLine);
}

void GdalKeepingThePoints(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(GdalKeepingPoints(File()));
    }
    state.SetItemsProcessed(state.iterations() * Lines * VerticesPerLine);
}

// The drawing is freed outside the timing: the window keeps it.
void OpenAndMeasureLayer(benchmark::State& state) {
    for (auto _ : state) {
        VectorDrawing drawing = OpenAndMeasure(File());
        benchmark::DoNotOptimize(drawing.Count());
        state.PauseTiming();
        drawing = VectorDrawing();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Lines * VerticesPerLine);
}

// Milliseconds of CPU used by every thread of the process so far.
double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Milliseconds of CPU used by the calling thread so far.
double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Both in turn in every iteration, so that the ratio compares the same moments of a shared
// machine: the medians of wall time and of the process's CPU time (every thread counted). The
// reading thread and the measuring one overlap, so on an idle machine opening takes about the
// longer of their two CPU times: `critical_ratio` is that against GDAL's CPU time.
void SideBySide(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> gdalWall, korbalWall, gdalCpu, korbalCpu, critical;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const double c0 = ProcessCpuMs();
        benchmark::DoNotOptimize(GdalReadLoop(File()));
        const auto t1 = Clock::now();
        const double c1 = ProcessCpuMs();
        const double r1 = ThreadCpuMs();
        VectorDrawing drawing = OpenAndMeasure(File());
        const auto t2 = Clock::now();
        const double c2 = ProcessCpuMs();
        const double reading = ThreadCpuMs() - r1;
        critical.push_back(std::max(reading, c2 - c1 - reading));
        benchmark::DoNotOptimize(drawing.Count());
        gdalWall.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        korbalWall.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
        gdalCpu.push_back(c1 - c0);
        korbalCpu.push_back(c2 - c1);
        state.PauseTiming();
        drawing = VectorDrawing();
        state.ResumeTiming();
    }
    state.counters["gdal_ms"] = Median(gdalWall);
    state.counters["open_measure_ms"] = Median(korbalWall);
    state.counters["ratio"] = Median(korbalWall) / Median(gdalWall);
    state.counters["gdal_cpu_ms"] = Median(gdalCpu);
    state.counters["open_measure_cpu_ms"] = Median(korbalCpu);
    state.counters["cpu_ratio"] = Median(korbalCpu) / Median(gdalCpu);
    state.counters["critical_cpu_ms"] = Median(critical);
    state.counters["critical_ratio"] = Median(critical) / Median(gdalCpu);
}

// One scroll-bar step on the opened drawing: the measures and the picture.
void ScrollStep(benchmark::State& state) {
    const VectorMeasurable drawing(OpenAndMeasure(File()));
    const auto picture = drawing.MakePicture();
    int object = 1;
    for (auto _ : state) {
        object = object % drawing.Count() + 1;
        benchmark::DoNotOptimize(
            MeasureSelection(drawing, 1, object, true, QString()).length.size());
        benchmark::DoNotOptimize(picture->Paint(1, object, true).constBits());
    }
}

// A step onto the largest object, whose centre line is found then: opening finds none.
void ScrollStepOntoLargest(benchmark::State& state) {
    VectorMeasurable drawing(OpenAndMeasure(File()));
    const auto picture = drawing.MakePicture();
    int largest = 1;
    for (int i = 1; i <= drawing.Count(); ++i) {
        if (drawing.Drawing().At(i)->points.size() > drawing.Drawing().At(largest)->points.size() ||
            (drawing.Drawing().At(i)->points.size() ==
                 drawing.Drawing().At(largest)->points.size() &&
             drawing.Drawing().At(i)->area > drawing.Drawing().At(largest)->area)) {
            largest = i;
        }
    }
    // The drawing itself is not const: only its centre line is forgotten between the steps.
    auto& line = const_cast<VectorPolyline&>(*drawing.Drawing().At(largest));
    for (auto _ : state) {
        state.PauseTiming();
        line.centre = CentreCache();
        state.ResumeTiming();
        benchmark::DoNotOptimize(
            MeasureSelection(drawing, 1, largest, true, QString()).length.size());
        benchmark::DoNotOptimize(picture->Paint(1, largest, true).constBits());
    }
}

// Opening the drawing into the view: tracing every polyline once.
void PictureOfTheLayer(benchmark::State& state) {
    const VectorMeasurable drawing(OpenAndMeasure(File()));
    for (auto _ : state) {
        benchmark::DoNotOptimize(drawing.MakePicture().get());
    }
}

} // namespace

BENCHMARK(GdalAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(GdalKeepingThePoints)->Unit(benchmark::kMillisecond);
// Process CPU time: layers in degrees are measured on a second thread (this one is projected).
BENCHMARK(OpenAndMeasureLayer)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(SideBySide)->Unit(benchmark::kMillisecond)->Iterations(21);
BENCHMARK(PictureOfTheLayer)->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollStep)->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollStepOntoLargest)->Unit(benchmark::kMillisecond);
