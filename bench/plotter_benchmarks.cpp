// Reading, measuring and painting generated contour maps of 100k, 1M and 5M vertices.
#include "plotter/drawing_painter.h"
#include "plotter/measure_selection.h"
#include "plotter/plotter_reader.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>
#include <map>
#include <new>

// Live and peak bytes taken through operator new: the drawing's own memory.
namespace {
std::atomic<long long> liveBytes{0};
std::atomic<long long> peakBytes{0};
constexpr std::size_t Header = alignof(std::max_align_t);
} // namespace

void* operator new(std::size_t size) {
    auto* block = static_cast<char*>(std::malloc(size + Header));
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    *reinterpret_cast<std::size_t*>(block) = size;
    const long long live = liveBytes += static_cast<long long>(size);
    long long peak = peakBytes.load();
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
    }
    return block + Header;
}

void operator delete(void* p) noexcept {
    if (p != nullptr) {
        char* block = static_cast<char*>(p) - Header;
        liveBytes -= static_cast<long long>(*reinterpret_cast<std::size_t*>(block));
        std::free(block);
    }
}

void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}

namespace {

using namespace korbal;

// A contour map in the plotter dialect: peaks with nested, wavy closed contour lines of 1000
// vertices each, and open rivers of 2000 vertices winding across the map (a fifth of the
// vertices). Coordinates have five digits, so a vertex takes about 16 bytes.
QByteArray ContourMap(long long vertices) {
    QByteArray text;
    text.reserve(vertices * 16 + 64);
    text += "IN;\r\nSP1;\r\n";
    long long written = 0;
    const auto line = [&](const char* command, long long x, long long y) {
        text += command;
        text += QByteArray::number(x);
        text += ' ';
        text += QByteArray::number(y);
        text += ";\r\n";
        ++written;
    };
    const long long riverVertices = vertices / 5;
    int ring = 0;
    while (written < vertices - riverVertices) {
        const int peak = ring % 25;
        const double cx = 12000 + 19000 * (peak % 5), cy = 12000 + 19000 * (peak / 5);
        const double radius = 400 + 350 * (ring / 25 % 25);
        const int n = 999;
        for (int k = 0; k <= n; ++k) {
            const double t = 2 * M_PI * (k % n) / n;
            const double r = radius * (1 + 0.08 * std::sin(5 * t + peak) + 0.03 * std::sin(17 * t));
            line(k == 0 ? "PU" : "PD", std::lround(cx + r * std::cos(t)),
                 std::lround(cy + r * std::sin(t)));
        }
        ++ring;
    }
    int river = 0;
    while (written < vertices) {
        const double y0 = 10000 + 7919.0 * river - 80000.0 * std::floor(7919.0 * river / 80000);
        for (int k = 0; k < 2000; ++k) {
            line(k == 0 ? "PU" : "PD", 10000 + 40 * k,
                 std::lround(y0 + 3000 * std::sin(k / 90.0 + river) + 500 * std::sin(k / 7.0)));
        }
        ++river;
    }
    return text;
}

// The generated file of a size, written once per run into the temporary directory.
QString MapFile(long long vertices) {
    static std::map<long long, QString> files;
    auto& path = files[vertices];
    if (path.isEmpty()) {
        path = QDir::temp().filePath(QStringLiteral("korbal-contours-%1.plt").arg(vertices));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(ContourMap(vertices)) < 0) {
            std::abort();
        }
    }
    return path;
}

long long VertexCount(const PlotterDrawing& drawing) {
    long long n = 0;
    for (const TLinija& line : drawing.Lines) {
        n += static_cast<long long>(line.Points.size());
    }
    return n;
}

void Describe(benchmark::State& state, const QString& path, const PlotterDrawing& drawing) {
    const long long n = VertexCount(drawing);
    state.counters["vertices"] = double(n);
    state.counters["polylines"] = drawing.Count();
    state.counters["file_MB"] = double(QFile(path).size()) / 1e6;
    state.SetItemsProcessed(state.iterations() * n);
}

void ReadAndMeasure(benchmark::State& state) {
    const QString path = MapFile(state.range(0));
    PlotterDrawing last;
    for (auto _ : state) {
        PlotterReadOutcome read = ReadPlotterFile(path);
        benchmark::DoNotOptimize(read.drawing.Lines.size());
        last = std::move(read.drawing);
    }
    Describe(state, path, last);
    // Memory of one read, beyond what was live before it, per vertex.
    last = PlotterDrawing();
    const long long before = liveBytes.load();
    peakBytes = before;
    const PlotterReadOutcome read = ReadPlotterFile(path);
    state.counters["peak_bytes_per_vertex"] =
        double(peakBytes.load() - before) / double(VertexCount(read.drawing));
    state.counters["kept_bytes_per_vertex"] =
        double(liveBytes.load() - before) / double(VertexCount(read.drawing));
}

// From the file to the picture the window shows after a read: read, measure every polyline,
// trace the drawing, paint it with the first polylines selected, measure the selection.
void OpenToPicture(benchmark::State& state) {
    const QString path = MapFile(state.range(0));
    PlotterDrawing last;
    for (auto _ : state) {
        PlotterReadOutcome read = ReadPlotterFile(path);
        const DrawingPainter painter(read.drawing);
        const QImage picture = painter.Paint(1, 1, true);
        benchmark::DoNotOptimize(picture.constBits());
        const SelectionTexts texts =
            MeasureSelection(read.drawing, 1, 1, true, QStringLiteral("2.5"));
        benchmark::DoNotOptimize(texts.length.constData());
        last = std::move(read.drawing);
    }
    Describe(state, path, last);
}

void PaintWholeDrawing(benchmark::State& state) {
    const QString path = MapFile(state.range(0));
    const PlotterDrawing drawing = ReadPlotterFile(path).drawing;
    for (auto _ : state) {
        const QImage picture = PaintDrawing(drawing, 1, 2, true);
        benchmark::DoNotOptimize(picture.constBits());
    }
    Describe(state, path, drawing);
}

// One step of a dragged scroll bar: the object moves on, its measures and the picture follow.
void ScrollStep(benchmark::State& state) {
    const QString path = MapFile(state.range(0));
    const PlotterDrawing drawing = ReadPlotterFile(path).drawing;
    const DrawingPainter painter(drawing);
    int object = 1;
    for (auto _ : state) {
        object = object % drawing.Count() + 1;
        const SelectionTexts texts =
            MeasureSelection(drawing, 1, object, true, QStringLiteral("2.5"));
        const QImage picture = painter.Paint(1, object, true);
        benchmark::DoNotOptimize(texts.area.constData());
        benchmark::DoNotOptimize(picture.constBits());
    }
    Describe(state, path, drawing);
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(100'000)->Arg(1'000'000)->Arg(5'000'000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(ReadAndMeasure)->Apply(Sizes);
BENCHMARK(OpenToPicture)->Apply(Sizes);
BENCHMARK(PaintWholeDrawing)->Apply(Sizes);
BENCHMARK(ScrollStep)->Apply(Sizes);

} // namespace
