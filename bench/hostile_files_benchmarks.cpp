// Hostile files: what reading them costs in time and peak memory. Memory is measured as the
// rise of the resident size, so Qt's own allocations (which bypass operator new) count as well.
#include "basin_file/basin_file_reader.h"
#include "data/basin_state.h"
#include "files/atomic_write.h"
#include "plotter/plotter_reader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace korbal;

QTemporaryDir& Scratch() {
    static QTemporaryDir dir;
    return dir;
}

QString Put(const QString& name, const QByteArray& bytes) {
    const QString path = Scratch().filePath(name);
    if (!QFile::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::abort();
        }
    }
    return path;
}

// A figure of /proc/self/status, in bytes.
double StatusBytes(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key)) {
            return line.mid(qsizetype(std::strlen(key))).trimmed().split(' ').front().toDouble() *
                   1024.0;
        }
    }
    return 0;
}

// How far the resident size rose above where it stood while work ran: freed memory goes back
// to the system first and the kernel's high-water mark is reset, so the figure is work's own.
double PeakBytes(const std::function<void()>& work) {
    ::malloc_trim(0);
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1) {
        std::abort();
    }
    clear.close();
    const double before = StatusBytes("VmRSS:");
    work();
    return StatusBytes("VmHWM:") - before;
}

// Tiny closed squares, 5 vertices each: the shape that cost most per byte of file.
QByteArray TinyOutlines(long long count) {
    QByteArray text;
    text.reserve(count * 64);
    const auto vertex = [&text](const char* command, long long x, long long y) {
        text += command + QByteArray::number(x) + ' ' + QByteArray::number(y) + ";\r\n";
    };
    for (long long i = 0; i < count; ++i) {
        const long long x = i % 1000 * 2;
        const long long y = i / 1000 % 1000 * 2;
        vertex("PU", x, y);
        vertex("PD", x + 1, y);
        vertex("PD", x + 1, y + 1);
        vertex("PD", x, y + 1);
        vertex("PD", x, y);
    }
    return text;
}

void TinyOutlinesDrawing(benchmark::State& state) {
    const long long polylines = state.range(0);
    const QString path = Put(QStringLiteral("tiny-%1.plt").arg(polylines), TinyOutlines(polylines));
    for (auto _ : state) {
        const PlotterReadOutcome read = ReadPlotterFile(path);
        benchmark::DoNotOptimize(read.drawing.Lines.size());
    }
    const double peak = PeakBytes([&] {
        const PlotterReadOutcome read = ReadPlotterFile(path);
        benchmark::DoNotOptimize(read.drawing.Lines.size());
    });
    const double vertices = 5.0 * double(polylines);
    state.counters["file_MB"] = double(QFile(path).size()) / 1e6;
    state.counters["peak_MB"] = peak / 1e6;
    state.counters["bytes_per_polyline"] = peak / double(polylines);
    // The budget: 32 bytes a vertex and 64 a polyline; below 1 is within it.
    state.counters["peak_over_budget"] = peak / (32.0 * vertices + 64.0 * double(polylines));
}
BENCHMARK(TinyOutlinesDrawing)->Arg(200000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BasinOf(benchmark::State& state, const char* name, const QByteArray& bytes) {
    const QString path = Put(QString::fromLatin1(name), bytes);
    for (auto _ : state) {
        BasinSnapshot basin;
        benchmark::DoNotOptimize(LoadBasinFile(path, basin, EnglishLanguage).ok);
    }
    const double peak = PeakBytes([&] {
        BasinSnapshot basin;
        benchmark::DoNotOptimize(LoadBasinFile(path, basin, EnglishLanguage).ok);
    });
    state.counters["file_MB"] = double(bytes.size()) / 1e6;
    state.counters["peak_MB"] = peak / 1e6;
    state.counters["peak_over_file"] = peak / double(bytes.size());
}

// An early-layout file of nothing but line ends, just within the 64 MiB limit.
void EmptyLinesBasin(benchmark::State& state) {
    BasinOf(state, "empty-lines.sli", QByteArray(60 * 1000 * 1000, '\n'));
}
BENCHMARK(EmptyLinesBasin)->Unit(benchmark::kMillisecond)->Iterations(3);

// A Liz table of 31 million empty rows.
void ManyRowsBasin(benchmark::State& state) {
    const long long rows = 31 * 1000 * 1000;
    QByteArray text =
        "name\t2020\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n" + QByteArray::number(rows) + "\r\n";
    text += QByteArray(rows, '\n');
    BasinOf(state, "many-rows.sli", text);
}
BENCHMARK(ManyRowsBasin)->Unit(benchmark::kMillisecond)->Iterations(3);

// A pipe nobody writes into: refused at once instead of waited on for ever.
void PipeAsDrawing(benchmark::State& state) {
    const QString path = Scratch().filePath(QStringLiteral("pipe.plt"));
    ::mkfifo(QFile::encodeName(path).constData(), 0600);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadPlotterFile(path).ioError.size());
    }
}
BENCHMARK(PipeAsDrawing);

// The price of the atomic write (sync and rename) beside a plain unchecked write, for a report
// of typical size.
void WriteReport(benchmark::State& state) {
    const QByteArray bytes(6000, 'r');
    const QString path = Scratch().filePath(QStringLiteral("report.docx"));
    if (state.range(0) == 0) {
        for (auto _ : state) {
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
        }
        state.SetLabel("plain write");
    } else {
        for (auto _ : state) {
            benchmark::DoNotOptimize(WriteFileAtomically(EnglishLanguage, path, bytes).ok);
        }
        state.SetLabel("atomic write");
    }
}
BENCHMARK(WriteReport)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
