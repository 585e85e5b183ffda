// Costs of what a user waits for: reading a basin, the Results command, writing numbers.
#include "basin_file/basin_file_reader.h"
#include "basin_file/basin_file_writer.h"
#include "data/number_format.h"
#include "data/number_parsing.h"
#include "results/results_for_file.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

// The path is fixed at compile time from KORBAL_EXAMPLES_DIR, and ResultsForFile below opens the
// same file itself.
const QString WorkedExample = QStringLiteral(KORBAL_EXAMPLES_DIR "/worked-example.sli");

// The whole file is returned as raw bytes, so callers can parse it from memory without touching
// the disk.
QByteArray WorkedExampleBytes() {
    QFile file(WorkedExample);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void ReadBasin(benchmark::State& state) {
    // The bytes are loaded before the loop, so each timed pass covers parsing only and not file
    // input.
    const QByteArray bytes = WorkedExampleBytes();
    for (auto _ : state) {
        // A fresh snapshot on each pass means each read fills an empty basin.
        korbal::BasinSnapshot basin;
        benchmark::DoNotOptimize(korbal::ReadBasin(bytes, basin, korbal::EnglishLanguage));
    }
}
BENCHMARK(ReadBasin);

void EncodeBasin(benchmark::State& state) {
    korbal::BasinSnapshot basin;
    // The basin is read once. If that fails, the benchmark is skipped so that encoding an empty
    // snapshot is never timed.
    if (!korbal::ReadBasin(WorkedExampleBytes(), basin, korbal::EnglishLanguage).ok) {
        state.SkipWithError("the worked example cannot be read");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(korbal::EncodeBasin(basin, korbal::EnglishLanguage));
    }
}
BENCHMARK(EncodeBasin);

// Load, check, compute and format: the whole `korbal --results` path.
void ResultsForFile(benchmark::State& state) {
    // Each pass opens and reads the file from disk again.
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            korbal::ResultsForFile(WorkedExample, korbal::EnglishLanguage, false));
    }
}
BENCHMARK(ResultsForFile);

void FormatGeneral(benchmark::State& state) {
    long double value = 7512.20683197L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(korbal::FormatGeneral(value));
        // The value grows by 0.001 on each pass, so no two passes format the same number.
        value += 0.001L;
    }
}
BENCHMARK(FormatGeneral);

void ParseNumber(benchmark::State& state) {
    // The text has spaces around it, a comma as its decimal mark and an exponent.
    const QString text = QStringLiteral(" 7512,2068e-1 ");
    for (auto _ : state) {
        benchmark::DoNotOptimize(korbal::TryParseNumber(text));
    }
}
BENCHMARK(ParseNumber);

} // namespace
