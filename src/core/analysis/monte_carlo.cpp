/*
 * Runs a Monte Carlo analysis of a basin: inputs are drawn from uniform or triangular ranges, the
 * full computation is run for each draw, and each analysed result is summarised by mean, standard
 * error and percentiles. DefaultRanges, ParseRange and PutRange build the list of ranges, and
 * RunMonteCarlo consumes it. The runs are cut into fixed blocks, each with an engine seeded from
 * the run seed and the block number. Worker threads claim blocks from a shared atomic counter and
 * write into disjoint slots of one flat array, so the numbers do not depend on the thread count. A
 * second parallel pass then reduces each result column, keeping the Z or Ggod/km² values in run
 * order for the histogram.
 */
#include "monte_carlo.h"

#include "data/number_format.h"
#include "data/number_parsing.h"
#include "data/text_routines.h"
#include "report/erosion_categories.h"
#include "sensitivity_model.h"

#include <QStringList>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

namespace korbal {

namespace {

// Scrambles the bits of its argument so that neighbouring block numbers give unrelated seeds.
std::uint64_t SplitMix64(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

bool Ranged(const std::vector<InputTag>& inputs, InputTag tag) {
    return std::find(inputs.begin(), inputs.end(), tag) != inputs.end();
}

// Puts the values at the given ranks (ascending) where a full sort would put them, touching
// each element about log(ranks) times instead of sorting all of them.
void SelectRanks(double* first, double* last, const long long* rankFirst, const long long* rankLast,
                 double* base) {
    // Ranks are absolute offsets from base, so an empty rank slice or an empty element slice ends
    // the recursion.
    if (rankFirst >= rankLast || first >= last) {
        return;
    }
    // Placing the middle rank first splits both the ranks and the elements. Each half is then
    // selected only among the values that must hold its ranks.
    const long long* middle = rankFirst + (rankLast - rankFirst) / 2;
    double* nth = base + *middle;
    std::nth_element(first, nth, last);
    SelectRanks(first, nth, rankFirst, middle, base);
    SelectRanks(nth + 1, last, middle + 1, rankLast, base);
}

// The linear interpolation between order statistics that spreadsheets use (rank (N - 1) p).
double Percentile(const std::vector<double>& v, double p) {
    // With N = 5 and p = 0.95, h = 3.8, so the result is v[3] + 0.8 · (v[4] - v[3]). Only the
    // elements at low and high must be in sorted position, which Summarise arranges.
    const double h = (static_cast<double>(v.size()) - 1) * p;
    const auto low = static_cast<std::size_t>(std::floor(h));
    // Clamps high for p = 1 or N = 1, where low is already the last index.
    const std::size_t high = std::min(low + 1, v.size() - 1);
    return v[low] + (h - static_cast<double>(low)) * (v[high] - v[low]);
}

// Reorders values in place. Callers that need the run order must copy it first.
void Summarise(std::vector<double>& values, ResultSummary& summary) {
    const auto n = static_cast<long long>(values.size());
    summary.computed = n;
    if (n == 0) {
        return;
    }
    // Sums in long double so that ten million draws lose little precision in the mean.
    long double sum = 0;
    for (double v : values) {
        sum += v;
    }
    const long double mean = sum / n;
    long double squares = 0;
    for (double v : values) {
        squares += (v - mean) * (v - mean);
    }
    summary.mean = static_cast<double>(mean);
    // The standard error of the mean is sqrt(s² / n), with the sample variance s² over n - 1. A
    // single draw has no spread, so it gets 0.
    summary.standardError = n > 1 ? static_cast<double>(std::sqrt(squares / (n - 1) / n)) : 0.0;

    const auto rank = [n](double h) {
        return std::clamp(static_cast<long long>(std::floor(h)), 0LL, n - 1);
    };
    // With N = 10000, spread is 98. The median bounds are then the order statistics at floor(5000
    // - 98) = 4902 and ceil(5000 + 98) = 5098.
    const double spread = 0.98 * std::sqrt(static_cast<double>(n)); // 1.96 · √N / 2
    std::vector<long long> ranks;
    // Collects both neighbours of each percentile's rank, because Percentile reads low and low +
    // 1.
    for (double p : {0.05, 0.5, 0.95}) {
        const double h = (n - 1) * p;
        ranks.push_back(rank(h));
        ranks.push_back(std::min(rank(h) + 1, n - 1));
    }
    ranks.push_back(rank(n / 2.0 - spread));
    ranks.push_back(std::min(n - 1, static_cast<long long>(std::ceil(n / 2.0 + spread))));
    // SelectRanks needs its ranks ascending and without repeats.
    std::sort(ranks.begin(), ranks.end());
    ranks.erase(std::unique(ranks.begin(), ranks.end()), ranks.end());
    SelectRanks(values.data(), values.data() + n, ranks.data(), ranks.data() + ranks.size(),
                values.data());
    summary.p5 = Percentile(values, 0.05);
    summary.p50 = Percentile(values, 0.5);
    summary.p95 = Percentile(values, 0.95);
    // Repeats the rank formulas from the list above, so these reads land on elements SelectRanks
    // has put in place.
    summary.p50Low = values[rank(n / 2.0 - spread)];
    summary.p50High = values[std::min(n - 1, static_cast<long long>(std::ceil(n / 2.0 + spread)))];
}

} // namespace

// Each range is triangular, with the base value as its mode.
std::vector<InputRange> DefaultRanges(const BasinState& base) {
    const std::vector<InputTag> inputs = SensitiveInputs(base, AnalysedResults(base));
    std::vector<InputRange> ranges;
    // Only inputs the analysed results are sensitive to get a default range.
    const auto around = [&](InputTag tag, long double below, long double above) {
        if (Ranged(inputs, tag)) {
            const long double v = base.InputValues[tag];
            ranges.push_back({tag, v - below, v, v + above, true});
        }
    };
    for (InputTag tag : {Input::Y, Input::Xa, Input::Phi}) {
        const long double v = base.InputValues[tag];
        // Using |v| keeps min below max for a negative base value. A base of 0 gives min = mode =
        // max = 0, which fixes the input.
        around(tag, 0.2L * std::fabs(v), 0.2L * std::fabs(v));
    }
    around(Input::t0, 1, 1);
    around(Input::Hgod, 0.1L * std::fabs(base.InputValues[Input::Hgod]),
           0.1L * std::fabs(base.InputValues[Input::Hgod]));
    return ranges;
}

// "1:2" gives a uniform range from 1 to 2. "1:2:4" gives a triangular range with mode 2. "3:2"
// fails the order check.
std::optional<InputRange> ParseRangeValues(InputTag tag, const QString& text) {
    const QStringList parts = text.split(u':');
    if (parts.size() != 2 && parts.size() != 3) {
        return std::nullopt;
    }
    std::vector<long double> numbers;
    for (const QString& part : parts) {
        const std::optional<long double> n = TryParseNumber(part);
        // Rejects infinities and NaN as well as text that is not a number.
        if (!n || !std::isfinite(*n)) {
            return std::nullopt;
        }
        numbers.push_back(*n);
    }
    // The mode starts at min, so the order check passes trivially for two numbers.
    InputRange range{tag, numbers.front(), numbers.front(), numbers.back(), parts.size() == 3};
    if (range.triangular) {
        range.mode = numbers[1];
    }
    if (range.min > range.mode || range.mode > range.max || range.min > range.max) {
        return std::nullopt;
    }
    if (!range.triangular) {
        // A uniform range keeps mode equal to min, so ranges given as equal text compare equal.
        range.mode = range.min;
    }
    return range;
}

std::optional<InputRange> ParseRange(const QString& text, const BasinState& base, int language,
                                     QString& error) {
    // Without '=', the whole text is taken as the symbol, so an unknown symbol is still reported
    // by name. A known one then fails with the format message.
    const qsizetype equals = text.indexOf(u'=');
    const QString symbol = equals < 0 ? text : text.left(equals);
    const std::optional<InputTag> tag = InputForSymbol(symbol);
    if (!tag) {
        error = PickText(language, QStringLiteral("Nepoznat ulazni podatak: %1"),
                         QStringLiteral("Unknown input: %1"))
                    .arg(symbol);
        return std::nullopt;
    }
    const QString name = SensitivitySymbol(*tag);
    // Checks run from the most basic to the most specific, so the error names the first problem
    // found.
    if (IsSeriesInput(*tag) || *tag == Input::Up) {
        error = PickText(language, QStringLiteral("Za %1 se ne moze zadati opseg."),
                         QStringLiteral("%1 cannot be given a range."))
                    .arg(name);
        return std::nullopt;
    }
    if (!Ranged(SensitiveInputs(base, AnalysedResults(base)), *tag)) {
        error = PickText(language, QStringLiteral("Izabrani rezultati ne koriste %1."),
                         QStringLiteral("The selected results do not use %1."))
                    .arg(name);
        return std::nullopt;
    }
    const std::optional<InputRange> range =
        equals < 0 ? std::nullopt : ParseRangeValues(*tag, text.mid(equals + 1));
    if (!range) {
        error = PickText(language,
                         QStringLiteral("Opseg za %1 mora biti MIN:MOD:MAX ili MIN:MAX, "
                                        "od manjeg ka vecem."),
                         QStringLiteral("The range of %1 must be MIN:MODE:MAX or MIN:MAX, "
                                        "smallest first."))
                    .arg(name);
    }
    return range;
}

// Only the first range with the same tag is replaced. Later user ranges therefore override the
// defaults in place and keep their position.
void PutRange(std::vector<InputRange>& ranges, const InputRange& range) {
    for (InputRange& r : ranges) {
        if (r.tag == range.tag) {
            r = range;
            return;
        }
    }
    ranges.push_back(range);
}

double UnitDraw(std::mt19937_64& engine) {
    // The top 53 bits scaled by 2^-53 give every double from 0 up to 1 - 2^-53 in equal steps, so
    // 1 is never drawn.
    return static_cast<double>(engine() >> 11) * 0x1.0p-53;
}

long double RangeQuantile(const InputRange& range, double u) {
    const auto a = static_cast<double>(range.min);
    const auto b = static_cast<double>(range.max);
    // The check catches min == max, which fixes the input, and also NaN bounds.
    if (!(b > a)) {
        return range.min;
    }
    if (!range.triangular) {
        return a + u * (b - a);
    }
    const auto c = static_cast<double>(range.mode);
    const double width = b - a;
    // The condition u < (c - a)/(b - a) picks the rising side of the triangle. With a = 0, c = 1,
    // b = 4 and u = 0.1, 0.4 < 1, so the draw is sqrt(0.4) ≈ 0.632. With u = 0.5, the falling side
    // gives 4 - sqrt(6) ≈ 1.551.
    if (u * width < c - a) {
        return a + std::sqrt(u * width * (c - a));
    }
    return b - std::sqrt((1 - u) * width * (b - c));
}

std::uint64_t BlockSeed(std::uint64_t seed, std::uint64_t block) {
    // The seed depends only on seed and block, not on which thread runs the block, so results
    // repeat across thread counts.
    return SplitMix64(SplitMix64(seed) ^ block);
}

MonteCarloOutcome RunMonteCarlo(const BasinState& base, const MonteCarloSettings& settings,
                                Progress& progress) {
    MonteCarloOutcome outcome;
    outcome.settings = settings;
    outcome.results = AnalysedResults(base);
    const auto& results = outcome.results;
    const std::size_t resultCount = results.size();
    // Out-of-range run counts are clamped. Zero runs give zero blocks, and the workers exit at
    // once.
    const long long runs = std::clamp(settings.runs, 0LL, MostMonteCarloRuns);
    const long long blocks = (runs + MonteCarloBlock - 1) / MonteCarloBlock;

    // values[r * runs + i]: result r of run i; NaN where it was not computed.
    std::vector<double> values(resultCount * static_cast<std::size_t>(runs));
    // The category of Z and of Ggod/km² by run, judged on the full-precision value.
    std::vector<std::uint8_t> categories(resultCount * static_cast<std::size_t>(runs));
    // nextBlock hands out blocks, doneBlocks counts finished ones for progress, and stop lets the
    // reporting thread cancel the others. The others notice only between blocks.
    std::atomic<long long> nextBlock{0};
    std::atomic<long long> doneBlocks{0};
    std::atomic<bool> stop{false};
    const auto work = [&](bool reporting) {
        // Each thread needs its own evaluator because SetInput changes its state.
        BasinEvaluator evaluator(base);
        while (!stop.load(std::memory_order_relaxed)) {
            const long long block = nextBlock.fetch_add(1);
            if (block >= blocks) {
                break;
            }
            std::mt19937_64 engine(BlockSeed(settings.seed, static_cast<std::uint64_t>(block)));
            const long long end = std::min(runs, (block + 1) * MonteCarloBlock);
            for (long long i = block * MonteCarloBlock; i < end; ++i) {
                // Every ranged input is redrawn before each run, so no value leaks from the
                // previous run. The order of the ranges fixes which draw feeds which input.
                for (const InputRange& range : settings.ranges) {
                    evaluator.SetInput(range.tag, RangeQuantile(range, UnitDraw(engine)));
                }
                evaluator.Compute();
                for (std::size_t r = 0; r < resultCount; ++r) {
                    const ResultIndex index = results[r];
                    if (!evaluator.IsComputed(index)) {
                        // Marks a draw that produced no result. Its category slot stays at the 0
                        // it was created with.
                        values[r * runs + i] = std::nan("");
                        continue;
                    }
                    const long double v = evaluator.Value(index);
                    values[r * runs + i] = static_cast<double>(v);
                    // The category is judged on the long double value before narrowing, so a draw
                    // just below a bound is not pushed across it.
                    categories[r * runs + i] = static_cast<std::uint8_t>(
                        index == Result::Z         ? ErosionCategory(v)
                        : index == Result::GgodKm2 ? SpecificLossCategory(v)
                                                   : 0);
                }
            }
            const long long done = doneBlocks.fetch_add(1) + 1;
            // Only the calling thread reports progress. A false return from Report cancels the
            // run, and every worker stops after its current block.
            if (reporting && !progress.Report(static_cast<double>(done) / blocks,
                                              PickText(base.Language, QStringLiteral("Monte Karlo"),
                                                       QStringLiteral("Monte Carlo")))) {
                stop = true;
            }
        }
    };
    const int wanted = settings.threads > 0
                           ? settings.threads
                           : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // No more threads are started than there are blocks, and the calling thread counts as one of
    // them.
    const int helpers = static_cast<int>(std::min<long long>(wanted, blocks)) - 1;
    std::vector<std::thread> threads;
    for (int t = 0; t < helpers; ++t) {
        threads.emplace_back(work, false);
    }
    // The calling thread works too, and it is the one that reports progress.
    work(true);
    for (std::thread& t : threads) {
        t.join();
    }
    // Returns after the join, so no worker still writes into values.
    if (stop) {
        outcome.cancelled = true;
        return outcome;
    }

    // The baseline evaluator supplies each result's value at the unperturbed base inputs.
    BasinEvaluator baseline(base);
    outcome.summaries.resize(resultCount);
    std::vector<std::array<long long, 6>> counts(resultCount);
    std::vector<std::vector<double>> computed(resultCount);
    // The results are summarised side by side, each on its own thread.
    std::atomic<std::size_t> nextResult{0};
    const auto summarise = [&] {
        // Each thread claims the next result index until none are left, so each column is reduced
        // exactly once.
        for (std::size_t r = nextResult++; r < resultCount; r = nextResult++) {
            ResultSummary& summary = outcome.summaries[r];
            summary.result = results[r];
            if (baseline.BaseIsComputed(results[r])) {
                summary.base = baseline.BaseValue(results[r]);
            }
            computed[r].reserve(static_cast<std::size_t>(runs));
            for (long long i = 0; i < runs; ++i) {
                const double v = values[r * runs + i];
                ++counts[r][categories[r * runs + i]]; // 0 for a draw not computed
                if (!std::isnan(v)) {
                    computed[r].push_back(v);
                }
            }
            summary.notComputed = runs - static_cast<long long>(computed[r].size());
            // Only Z and Ggod/km² can feed the histogram, so only their computed values are kept
            // after summarising. The others are released.
            if (results[r] == Result::GgodKm2 || results[r] == Result::Z) {
                // The histogram's values in run order, before Summarise reorders them.
                std::vector<double> copy = computed[r];
                Summarise(computed[r], summary);
                computed[r] = std::move(copy);
            } else {
                Summarise(computed[r], summary);
                computed[r] = {};
            }
        }
    };
    threads.clear();
    // At most one thread runs per result, counting the calling thread.
    for (int t = 0; t < std::min<int>(helpers, static_cast<int>(resultCount) - 1); ++t) {
        threads.emplace_back(summarise);
    }
    summarise();
    for (std::thread& t : threads) {
        t.join();
    }
    for (std::size_t r = 0; r < resultCount; ++r) {
        if (results[r] == Result::Z) {
            outcome.hasErosionCategories = true;
            outcome.erosionCategories = counts[r];
        } else if (results[r] == Result::GgodKm2) {
            outcome.hasSpecificLossCategories = true;
            outcome.specificLossCategories = counts[r];
        }
        // Ggod/km² always wins the histogram. Z takes it only while no result has been picked, so
        // the table order does not matter.
        if (results[r] == Result::GgodKm2 ||
            (results[r] == Result::Z && outcome.histogramResult == 0)) {
            outcome.histogramResult = results[r];
            outcome.histogramValues = std::move(computed[r]);
        }
    }
    return outcome;
}

} // namespace korbal
