#pragma once

#include "data/basin_state.h"
#include "progress/progress.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace korbal {

// Where an uncertain input may lie: triangular (min, mode, max) or uniform (min, max), in the
// input's unit as entered. min == max fixes the input at that value.
struct InputRange {
    InputTag tag = 0;
    long double min = 0;
    long double mode = 0; // triangular only
    long double max = 0;
    bool triangular = true;

    bool operator==(const InputRange&) const = default;
};

inline constexpr long long DefaultMonteCarloRuns = 10000;
inline constexpr long long MostMonteCarloRuns = 10000000;
inline constexpr std::uint64_t DefaultMonteCarloSeed = 1;

// Y, Xa and φ triangular ±20 % around the base, t0 ±1 °C, Hgod ±10 %: those of them the basin
// holds.
std::vector<InputRange> DefaultRanges(const BasinState& base);

// "MIN:MODE:MAX" (triangular) or "MIN:MAX" (uniform), "." or "," as the decimal separator.
// Empty when the text is not that or the numbers are not in order.
std::optional<InputRange> ParseRangeValues(InputTag tag, const QString& text);
// "SYMBOL=MIN:MODE:MAX" or "SYMBOL=MIN:MAX"; the error in the language when it cannot be used
// with this basin (unknown symbol, an input the analysed results do not use, a series or the
// return period, numbers out of order).
std::optional<InputRange> ParseRange(const QString& text, const BasinState& base, int language,
                                     QString& error);
// Replaces the range of the same input or adds it.
void PutRange(std::vector<InputRange>& ranges, const InputRange& range);

// The draw's numbers come only from operations whose results the language and IEEE 754 fix
// (std::mt19937_64, integer mixing, +, -, *, / and sqrt in double), never from the standard
// library's distributions, whose output differs between implementations.
double UnitDraw(std::mt19937_64& engine);                     // [0, 1), 53 random bits
long double RangeQuantile(const InputRange& range, double u); // inverse distribution function
// The engine of block b of a run with this seed.
std::uint64_t BlockSeed(std::uint64_t seed, std::uint64_t block);
inline constexpr long long MonteCarloBlock = 1024; // runs per block

struct MonteCarloSettings {
    std::vector<InputRange> ranges;
    long long runs = DefaultMonteCarloRuns;
    std::uint64_t seed = DefaultMonteCarloSeed;
    int threads = 0; // 0: as many as the machine has cores; the numbers do not depend on it
};

// Over the draws where the result was computed. p50Low and p50High bound the true median with
// 95 % confidence whatever the distribution (order statistics at N/2 ± 0.98 √N).
struct ResultSummary {
    ResultIndex result = 0;
    std::optional<long double> base;
    long long computed = 0;
    long long notComputed = 0;
    double mean = 0;
    double standardError = 0; // of the mean
    double p5 = 0, p50 = 0, p95 = 0;
    double p50Low = 0, p50High = 0;
};

struct MonteCarloOutcome {
    bool cancelled = false;
    MonteCarloSettings settings;
    std::vector<ResultIndex> results; // analysed, table order
    std::vector<ResultSummary> summaries;
    // Draws in erosion category I..V at index 1..5; index 0: Z (or Ggod/km²) not computed.
    bool hasErosionCategories = false;
    std::array<long long, 6> erosionCategories{};
    bool hasSpecificLossCategories = false;
    std::array<long long, 6> specificLossCategories{};
    // The computed draws of the result the histogram shows (Ggod/km², else Z), in run order.
    ResultIndex histogramResult = 0;
    std::vector<double> histogramValues;
};

// N runs of the full computation with the ranged inputs drawn, everything else at the base.
// Runs are cut into blocks of MonteCarloBlock with their own engine, so the numbers depend on
// the seed only. Progress is reported from the calling thread; cancelling returns with
// cancelled set and nothing else filled.
MonteCarloOutcome RunMonteCarlo(const BasinState& base, const MonteCarloSettings& settings,
                                Progress& progress);

} // namespace korbal
