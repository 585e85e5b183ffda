/*
 * Tests the one-at-a-time sensitivity table, the Monte Carlo uncertainty run and the erosion
 * category bounds on basins computed from the worked example. Computed runs the results command to
 * produce a BasinState. PlainBasin recomputes the five followed results in plain double from that
 * state's inputs, so each sensitivity change can be checked against an evaluation that does not go
 * through RunOneAtATime. The Monte Carlo tests require that the seed alone fixes every number,
 * whatever the thread count. They check medians, category shares and not-computed counts against
 * exact probabilities within a few standard errors. They also check that a progress callback can
 * stop a run.
 */
#include "analysis/monte_carlo.h"
#include "analysis/sensitivity_model.h"
#include "analysis/sensitivity_one_at_a_time.h"
#include "analysis/sensitivity_tables.h"
#include "report/erosion_categories.h"
#include "results/results_command.h"
#include "scripted_prompter.h"
#include "test_support.h"
#include "worked_example.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>

namespace korbal {
namespace {

using namespace Input;

// Runs the results command on the window and returns the state it filled. A status other than
// Computed is recorded as a test failure with the refusal text, but the state is still returned,
// so the calling test keeps running.
BasinState Computed(BasinSnapshot window) {
    BasinState state;
    testing::ScriptedPrompter prompter;
    const ResultsOutcome outcome = RunResultsCommand(window, state, prompter);
    EXPECT_EQ(outcome.status, ResultsOutcome::Status::Computed)
        << outcome.refusal.message.toStdString();
    return state;
}

BasinState WorkedExampleState() {
    return Computed(testing::WorkedExample());
}

// The five results written out straight from the published formulas, in double, for inputs
// given as plain numbers: an evaluation that shares no code with the program's.
struct PlainBasin {
    // v holds each scalar input by tag, while lizSeries and fSeries hold the two per-contour
    // series that Scale multiplies element by element.
    std::map<InputTag, double> v;
    std::vector<double> lizSeries, fSeries;
    double u = 1.0; // return-period coefficient

    static PlainBasin FromState(const BasinState& s) {
        PlainBasin b;
        // Copies every tag from 3 through InputCount into v. A tag that is missing here makes the
        // v.at calls in Results throw std::out_of_range.
        for (InputTag tag = 3; tag <= InputCount; ++tag) {
            b.v[tag] = static_cast<double>(s.InputValues[tag]);
        }
        for (long double x : s.LizSeries) {
            b.lizSeries.push_back(static_cast<double>(x));
        }
        for (long double x : s.FSeries) {
            b.fSeries.push_back(static_cast<double>(x));
        }
        b.u = 1.0; // 100 years
        return b;
    }
    // Liz and f are series, so scaling one multiplies every element, and with it lizSum or every
    // weighted band, by the same factor. Any other tag scales its single value.
    void Scale(InputTag tag, double factor) {
        if (tag == Liz || tag == f) {
            for (double& x : tag == Liz ? lizSeries : fSeries) {
                x *= factor;
            }
        } else {
            v[tag] *= factor;
        }
    }
    // Z, Wgod, Ggod, Ggod/km², Qmax
    std::array<double, 5> Results() const {
        // The elevation inputs Hmin, dh, h0 and Hmax all enter divided by 1000, so d is on that
        // same scale.
        const double F_ = v.at(F), dh_ = v.at(dh) / 1000, Hmin_ = v.at(Hmin) / 1000;
        double lizSum = 0;
        for (double x : lizSeries) {
            lizSum += x;
        }
        const double isr = dh_ * lizSum / F_ * 100;
        const std::size_t k = fSeries.size();
        double weighted = 0;
        // Band j lies between contour j−1 and contour j. Contour 0 is Hmin, contour k is Hmax, and
        // an interior contour i is h0 + (i−1)·dh. With k = 3 the bands are (Hmin, h0), (h0, h0+dh)
        // and (h0+dh, Hmax), and each f value is weighted by the midpoint of its band.
        for (std::size_t j = 1; j <= k; ++j) {
            const auto contour = [&](std::size_t i) {
                return i == 0   ? Hmin_
                       : i == k ? v.at(Hmax) / 1000
                                : v.at(h0) / 1000 + (i - 1) * dh_;
            };
            weighted += (contour(j - 1) + contour(j)) / 2 * fSeries[j - 1];
        }
        // d is the area-weighted mean height divided by F, measured above Hmin. It goes negative
        // when the f areas sum to far less than F.
        const double d = weighted / F_ - Hmin_;
        const double a = 0.195 * v.at(O) / v.at(Lv);
        const double s1 = 0.4 * v.at(fp) + 0.7 * v.at(fpp) + v.at(fo);
        const double s2 = 0.6 * v.at(fs) + 0.8 * v.at(ft) + v.at(fg);
        const double p = u * v.at(hb) / 1000;
        const double w = (15 - 22 * p - 0.3 * std::sqrt(v.at(Lv))) * p;
        // Qmax reads none of Y, Xa, Phi, t0 or Hgod, which is why later tests expect a zero
        // elasticity and a flat spread for it under Y.
        const double qmax = a * s1 * s2 * w * std::sqrt(19.62 * d * 1000 * F_);
        const double t = std::sqrt(v.at(t0) / 10 + 0.1);
        // Z is linear in Y and in Xa, so a ±5 % move of either moves Z by exactly ±5 %.
        const double z = v.at(Y) * v.at(Xa) * (v.at(Phi) + std::sqrt(isr / 100));
        // Wgod grows as Z to the power 1.5 and linearly in Hgod, giving the elasticities 1.5 and 1
        // checked below. Ru does not involve Y, so Ggod/km² inherits the 1.5.
        const double wgod = t * v.at(Hgod) * std::numbers::pi * std::pow(z, 1.5) * F_;
        const double ru = std::sqrt(v.at(O) * d) / ((v.at(Lv) + 10) * 0.5);
        // The order here matches the column order the table is asserted to have.
        return {z, wgod, wgod * ru, wgod * ru / F_, qmax};
    }
};

// For every row and both directions, the table's percentage change must equal (moved − base) /
// base · 100 from PlainBasin, to 1e-9. The step of 10 matches the factors 0.9 and 1.1.
TEST(SensitivityOneAtATime, EveryChangeEqualsAPlainComputationWithThatInputMoved) {
    const BasinState base = WorkedExampleState();
    const PlainBasin plain = PlainBasin::FromState(base);
    const auto baseResults = plain.Results();
    EXPECT_NEAR(baseResults[3], 144.01, 0.005); // the worked example's printed Ggod/km²

    const OneAtATimeTable table = RunOneAtATime(base, 10);
    ASSERT_EQ(table.results, (std::vector<ResultIndex>{Result::Z, Result::Wgod, Result::Ggod,
                                                       Result::GgodKm2, Result::Qmax}));
    // Every input of the five results but the return period; K, G, B and a's own inputs are
    // not among them.
    std::vector<InputTag> tags;
    for (const OneAtATimeRow& row : table.rows) {
        tags.push_back(row.tag);
    }
    // Sorting discards the table's influence order, so the literal list below must be written in
    // ascending tag order.
    std::sort(tags.begin(), tags.end());
    EXPECT_EQ(tags, (std::vector<InputTag>{Liz, f,  F,  O,  Lv, h0, dh,  Hmin, Hmax, fp,  fpp,
                                           fo,  fs, ft, fg, Y,  Xa, Phi, hb,   t0,   Hgod}));
    for (const OneAtATimeRow& row : table.rows) {
        for (double factor : {0.9, 1.1}) {
            PlainBasin moved = plain;
            moved.Scale(row.tag, factor);
            const auto results = moved.Results();
            for (std::size_t r = 0; r < 5; ++r) {
                const double expected = (results[r] - baseResults[r]) / baseResults[r] * 100;
                // A factor below 1 is compared with the minus column, and 1.1 with the plus
                // column.
                const auto& got = factor < 1 ? row.minus[r] : row.plus[r];
                ASSERT_TRUE(got.has_value()) << row.tag;
                EXPECT_NEAR(static_cast<double>(*got), expected, 1e-9)
                    << "input " << row.tag << " factor " << factor << " result " << r;
            }
        }
    }
    // Rows come out in non-increasing influence; equal neighbours pass.
    for (std::size_t i = 1; i < table.rows.size(); ++i) {
        EXPECT_GE(table.rows[i - 1].influence, table.rows[i].influence);
    }
}

// These elasticities follow from the exponents in the formulas alone, so they must hold at every
// base point. The three cases move the coefficients, the temperature and the precipitation away
// from the worked example to check that.
TEST(SensitivityOneAtATime, KnownElasticitiesHoldAtAnyBasePoint) {
    struct Case {
        const char* name;
        std::vector<std::pair<InputTag, const char*>> fields;
    };
    const Case cases[] = {
        {"worked example", {}},
        {"other coefficients", {{Y, "0.37"}, {Xa, "0.83"}, {Phi, "0.91"}, {Hgod, "713.5"}}},
        {"cold and wet", {{t0, "0"}, {Hgod, "2400"}, {Y, "1.9"}}},
    };
    for (const Case& c : cases) {
        BasinSnapshot window = testing::WorkedExample();
        for (const auto& [tag, text] : c.fields) {
            window.fields[tag] = QString::fromLatin1(text);
        }
        const OneAtATimeTable table = RunOneAtATime(Computed(window), 10);
        // Finds the result's column and the input's row. It yields NaN when the row is absent or
        // the cell was not computed, so EXPECT_NEAR then fails instead of passing on a missing
        // value.
        const auto elasticity = [&](InputTag tag, ResultIndex result) {
            const auto column = std::find(table.results.begin(), table.results.end(), result) -
                                table.results.begin();
            for (const OneAtATimeRow& row : table.rows) {
                if (row.tag == tag) {
                    return row.elasticity[column].value_or(NAN);
                }
            }
            return static_cast<long double>(NAN);
        };
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(static_cast<double>(elasticity(Y, Result::Wgod)), 1.5, 1e-9);
        EXPECT_NEAR(static_cast<double>(elasticity(Y, Result::GgodKm2)), 1.5, 1e-9);
        EXPECT_NEAR(static_cast<double>(elasticity(Hgod, Result::Wgod)), 1.0, 1e-9);
        EXPECT_NEAR(static_cast<double>(elasticity(Y, Result::Z)), 1.0, 1e-9);
        EXPECT_NEAR(static_cast<double>(elasticity(Y, Result::Qmax)), 0.0, 1e-12);
    }
}

// With only T and Z selected and the unneeded inputs cleared, the table has a single column, Z. T
// gets no column of its own.
TEST(SensitivityOneAtATime, FollowsOnlyTheSelectedResultsAndTheirInputs) {
    BasinSnapshot window = testing::WorkedExample();
    window.selectedOutputs.fill(false);
    window.selectedOutputs[Result::T] = true;
    window.selectedOutputs[Result::Z] = true;
    window.ClearNotRequired();
    const OneAtATimeTable table = RunOneAtATime(Computed(window), 5);
    EXPECT_EQ(table.results, std::vector<ResultIndex>{Result::Z});
    std::vector<InputTag> tags;
    for (const OneAtATimeRow& row : table.rows) {
        tags.push_back(row.tag);
    }
    // Z = Y · Xa · (φ + √Isr): Y and Xa move it by exactly ±5 %, φ more than the slope inputs.
    ASSERT_EQ(tags.size(), 6u);
    EXPECT_EQ(std::set<InputTag>(tags.begin(), tags.end()),
              (std::set<InputTag>{Liz, F, dh, Y, Xa, Phi}));
    for (const OneAtATimeRow& row : table.rows) {
        if (row.tag == Y || row.tag == Xa) {
            // Index 0 is Z, the only column. A 5 % step on a linear factor gives exactly −5 and
            // +5.
            EXPECT_NEAR(static_cast<double>(*row.minus[0]), -5, 1e-12);
            EXPECT_NEAR(static_cast<double>(*row.plus[0]), 5, 1e-12);
        }
    }
}

TEST(SensitivityOneAtATime, ResultsNotComputedAtTheBaseHaveNoChanges) {
    BasinSnapshot window = testing::WorkedExample();
    // f far below F (the redistribution declined): D < 0, so Ru and with it Ggod are not
    // computed, while Z and Wgod are.
    window.fRows = {QStringLiteral("0.2"), QStringLiteral("0.3"), QStringLiteral("0.3"),
                    QStringLiteral("0.2"), QString()};
    BasinState state;
    // The scripted No answer declines the redistribution, so the small f values stay as typed and
    // d comes out negative.
    testing::ScriptedPrompter prompter{Answer::No};
    ASSERT_EQ(RunResultsCommand(window, state, prompter).status, ResultsOutcome::Status::Computed);
    const OneAtATimeTable table = RunOneAtATime(state, 10);
    EXPECT_TRUE(table.baseValues[1].has_value());  // Wgod
    EXPECT_FALSE(table.baseValues[2].has_value()); // Ggod
    // In every row, Ggod's change and the Ggod/km² elasticity stay empty because their base values
    // are missing, while Z's change is filled.
    for (const OneAtATimeRow& row : table.rows) {
        EXPECT_FALSE(row.plus[2].has_value());
        EXPECT_FALSE(row.elasticity[3].has_value());
        EXPECT_TRUE(row.plus[0].has_value());
    }
    // The table says so in the user's language instead of leaving the cells empty.
    const AnalysisTable sheet = OneAtATimeSheet(table, SerbianLanguage);
    EXPECT_EQ(std::get<QString>(sheet.rows[0][5]), QStringLiteral("nije izračunato")); // Ggod -p
    // A computed cell holds a double and a missing one holds the localized text, so the sheet's
    // cells are variants.
    EXPECT_TRUE(std::holds_alternative<double>(sheet.rows[0][1]));                     // Z -p
}

// The distribution function of a range, written from its definition.
double RangeCdf(const InputRange& r, double x) {
    const double a = static_cast<double>(r.min), b = static_cast<double>(r.max),
                 c = static_cast<double>(r.mode);
    if (!r.triangular) {
        return (x - a) / (b - a);
    }
    return x <= c ? (x - a) * (x - a) / ((b - a) * (c - a))
                  : 1 - (b - x) * (b - x) / ((b - a) * (b - c));
}

// RangeQuantile must stay within [min, max] and give back u through RangeCdf to 1e-12. The cases
// cover u = 0, a uniform range whose mode sits at min, and a triangle with its mode at max.
TEST(MonteCarloDraws, QuantileInvertsTheDistributionFunction) {
    const InputRange ranges[] = {
        {Y, 0.8L, 1.0L, 1.2L, true},
        {t0, -1.0L, 0.5L, 2.0L, true},
        {Hgod, 900.0L, 900.0L, 1100.0L, false},
        {Xa, 0.3L, 0.7L, 0.7L, true}, // mode at the top end
    };
    for (const InputRange& r : ranges) {
        for (double u : {0.0, 0.01, 0.2, 0.5, 0.77, 0.999}) {
            const double x = static_cast<double>(RangeQuantile(r, u));
            EXPECT_GE(x, static_cast<double>(r.min));
            EXPECT_LE(x, static_cast<double>(r.max));
            EXPECT_NEAR(RangeCdf(r, x), u, 1e-12) << r.tag << " at " << u;
        }
    }
    // When min, mode and max coincide, every u maps to that single value.
    EXPECT_EQ(RangeQuantile({Y, 1.5L, 1.5L, 1.5L, true}, 0.3), 1.5L);
    std::mt19937_64 engine(5);
    for (int i = 0; i < 1000; ++i) {
        // UnitDraw must stay in the half-open interval [0, 1) over 1000 draws.
        const double u = UnitDraw(engine);
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
}

// For the worked example the defaults are ±20 % around Y, Xa and Phi and ±10 % around t0 = 10 and
// Hgod = 1000, each triangular with its mode at the base value.
TEST(MonteCarloRanges, DefaultsAreTheCoefficientsTemperatureAndPrecipitation) {
    const std::vector<InputRange> ranges = DefaultRanges(WorkedExampleState());
    const std::vector<InputRange> expected{
        {Y, 0.8L, 1.0L, 1.2L, true},
        {Xa, 0.4L, 0.5L, 0.6L, true},
        {Phi, 0.32L, 0.4L, 0.48L, true},
        {t0, 9.0L, 10.0L, 11.0L, true},
        {Hgod, 900.0L, 1000.0L, 1100.0L, true},
    };
    ASSERT_EQ(ranges.size(), expected.size());
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        EXPECT_EQ(ranges[i].tag, expected[i].tag);
        EXPECT_NEAR(static_cast<double>(ranges[i].min), static_cast<double>(expected[i].min),
                    1e-15);
        EXPECT_NEAR(static_cast<double>(ranges[i].max), static_cast<double>(expected[i].max),
                    1e-15);
        // The mode is compared exactly, so it must be the base value itself, while the computed
        // ends get a 1e-15 tolerance.
        EXPECT_EQ(ranges[i].mode, expected[i].mode);
    }
}

// A range is accepted as MIN:MODE:MAX or MIN:MAX, with a comma allowed as decimal mark and names
// such as phi and Δh. MIN:MAX becomes uniform with mode = min, and min = max is allowed. A mode
// outside the ends, reversed ends, text, four parts, a missing '=' or infinity are refused. So are
// unknown names, the series and Up, and inputs the selected results do not use.
TEST(MonteCarloRanges, ParsesTheUsableAndNamesWhatIsWrong) {
    const BasinState base = WorkedExampleState();
    struct Case {
        const char* text;
        std::optional<InputRange> range;
        const char* error;
    };
    const Case cases[] = {
        {"Y=0.8:1:1.2", InputRange{Y, 0.8L, 1, 1.2L, true}, ""},
        {"phi=0.3:0.5", InputRange{Phi, 0.3L, 0.3L, 0.5L, false}, ""},
        {"Hgod=1000,5:1200", InputRange{Hgod, 1000.5L, 1000.5L, 1200, false}, ""},
        {"t0=-1:2:2", InputRange{t0, -1, 2, 2, true}, ""},
        {"Δh=100:100", InputRange{dh, 100, 100, 100, false}, ""},
        {"F=9:10:11", InputRange{F, 9, 10, 11, true}, ""},
        {"Hgod=1:2:1.5", std::nullopt, "The range of Hgod must be MIN:MODE:MAX or MIN:MAX"},
        {"Y=1.2:0.8", std::nullopt, "The range of Y must be"},
        {"Y=a:b", std::nullopt, "The range of Y must be"},
        {"Y=1:2:3:4", std::nullopt, "The range of Y must be"},
        {"Y", std::nullopt, "The range of Y must be"},
        {"Y=inf:1", std::nullopt, "The range of Y must be"},
        {"Q=1:2", std::nullopt, "Unknown input: Q"},
        {"Liz=0.9:1.1", std::nullopt, "Liz cannot be given a range."},
        {"Up=5:10", std::nullopt, "Up cannot be given a range."},
        {"Lm=1:2", std::nullopt, "The selected results do not use Lm."},
    };
    for (const Case& c : cases) {
        QString error;
        const auto range = ParseRange(QString::fromUtf8(c.text), base, EnglishLanguage, error);
        EXPECT_EQ(range, c.range) << c.text;
        if (c.range) {
            EXPECT_TRUE(error.isEmpty()) << c.text;
        } else {
            // Only the start of the message is compared, so the texts can carry more detail after
            // it.
            EXPECT_TRUE(error.startsWith(QString::fromUtf8(c.error)))
                << c.text << ": " << error.toStdString();
        }
    }
    QString error;
    ParseRange(QStringLiteral("Q=1:2"), base, SerbianLanguage, error);
    // The error text follows the language argument.
    EXPECT_EQ(error, QStringLiteral("Nepoznat ulazni podatak: Q"));
}

// Everything is compared with exact equality, so a different thread count may not change even the
// rounding of any statistic.
void ExpectSameOutcome(const MonteCarloOutcome& a, const MonteCarloOutcome& b) {
    ASSERT_EQ(a.summaries.size(), b.summaries.size());
    for (std::size_t i = 0; i < a.summaries.size(); ++i) {
        const ResultSummary &x = a.summaries[i], &y = b.summaries[i];
        EXPECT_EQ(x.computed, y.computed);
        EXPECT_EQ(x.mean, y.mean);
        EXPECT_EQ(x.p5, y.p5);
        EXPECT_EQ(x.p50, y.p50);
        EXPECT_EQ(x.p95, y.p95);
        EXPECT_EQ(x.p50Low, y.p50Low);
        EXPECT_EQ(x.p50High, y.p50High);
    }
    EXPECT_EQ(a.erosionCategories, b.erosionCategories);
    EXPECT_EQ(a.specificLossCategories, b.specificLossCategories);
    EXPECT_EQ(a.histogramValues, b.histogramValues);
}

TEST(MonteCarlo, TheSeedAloneDecidesTheNumbers) {
    const BasinState base = WorkedExampleState();
    MonteCarloSettings settings;
    settings.ranges = DefaultRanges(base);
    settings.runs = 5000; // several blocks, the last one short
    settings.seed = 2026;
    NoProgress quiet;
    settings.threads = 1;
    const MonteCarloOutcome one = RunMonteCarlo(base, settings, quiet);
    // Runs with 2, 3 and 8 threads must reproduce the single-thread outcome exactly.
    for (int threads : {2, 3, 8}) {
        settings.threads = threads;
        SCOPED_TRACE(threads);
        ExpectSameOutcome(one, RunMonteCarlo(base, settings, quiet));
    }
    settings.seed = 2027;
    const MonteCarloOutcome other = RunMonteCarlo(base, settings, quiet);
    // Summary 3 is Ggod/km². Changing the seed must move its median and the histogram.
    EXPECT_NE(other.summaries[3].p50, one.summaries[3].p50);
    EXPECT_NE(other.histogramValues, one.histogramValues);
    EXPECT_EQ(one.histogramResult, Result::GgodKm2);
    // Every draw is computed here, so the histogram holds one value per run.
    EXPECT_EQ(one.histogramValues.size(), 5000u);
}

TEST(MonteCarlo, MedianOfASymmetricRangeLiesAtTheBaseWithinTheStatedError) {
    // Every result moves monotonically with Y alone, so its true median is the base value.
    const BasinState base = WorkedExampleState();
    MonteCarloSettings settings;
    settings.ranges = {{Y, 0.8L, 1.0L, 1.2L, true}};
    settings.runs = 10000;
    settings.seed = 11;
    NoProgress quiet;
    const MonteCarloOutcome outcome = RunMonteCarlo(base, settings, quiet);
    ASSERT_FALSE(outcome.cancelled);
    for (const ResultSummary& s : outcome.summaries) {
        if (s.result == Result::Qmax) {
            EXPECT_EQ(s.p5, s.p95); // Y does not reach Qmax
            continue;
        }
        const double b = static_cast<double>(*s.base);
        // The p50 bounds must bracket the base. 1.96 · √(0.5 · 0.5 / 10000) = 0.0098 gives the ±
        // in ranks quoted below.
        EXPECT_LE(s.p50Low, b) << s.result;
        EXPECT_GE(s.p50High, b) << s.result;
        EXPECT_LE(s.p50Low, s.p50);
        EXPECT_GE(s.p50High, s.p50);
        // N = 10,000: the interval spans ranks 0.5 ± 0.0098, well under 1 % of Y's range.
        EXPECT_LT(std::fabs(s.p50 - b) / b, 0.01) << s.result;
        EXPECT_LT(s.p5, s.p50);
        EXPECT_LT(s.p50, s.p95);
    }
    // Z is linear in Y: its mean is the base value too, within four standard errors.
    const ResultSummary& z = outcome.summaries[0];
    // The triangle 0.8:1:1.2 is symmetric about 1, so Z, being linear in Y, has its mean at the
    // base.
    EXPECT_NEAR(z.mean, static_cast<double>(*z.base), 4 * z.standardError);
    EXPECT_GT(z.standardError, 0);
}

TEST(MonteCarlo, CategoryShareMatchesTheExactProbability) {
    const BasinState base = WorkedExampleState();
    MonteCarloSettings settings;
    settings.ranges = {{Y, 0.8L, 1.0L, 1.2L, true}};
    settings.runs = 20000;
    settings.seed = 3;
    NoProgress quiet;
    const MonteCarloOutcome outcome = RunMonteCarlo(base, settings, quiet);
    // Z = 0.373 (category IV) at Y = 1; it passes 0.4 (category III) when Y > 0.4 / Z(1).
    const double zAtOne = static_cast<double>(base.ResultValues[Result::Z]);
    // With Z(1) = 0.373, y = 0.4 / 0.373 ≈ 1.0724. The upper tail of the triangle gives p = (1.2 −
    // y)² / (0.4 · 0.2) ≈ 0.2035, and σ ≈ 0.0028.
    const double y = 0.4 / zAtOne;
    const double p = (1.2 - y) * (1.2 - y) / (0.4 * 0.2);
    const double sigma = std::sqrt(p * (1 - p) / settings.runs);
    ASSERT_TRUE(outcome.hasErosionCategories);
    // The category arrays are indexed by category number, so index 3 counts category III.
    EXPECT_NEAR(outcome.erosionCategories[3] / double(settings.runs), p, 4 * sigma);
    // Y in [0.8, 1.2] keeps Z between about 0.298 and 0.448, so only categories III and IV can
    // occur.
    EXPECT_EQ(outcome.erosionCategories[3] + outcome.erosionCategories[4], settings.runs);
    ASSERT_TRUE(outcome.hasSpecificLossCategories);
    // Ggod/km² scales as Y to the power 1.5, from about 103 to about 189, which is all at most
    // 500.
    EXPECT_EQ(outcome.specificLossCategories[5], settings.runs); // ~144 m³/km²: category V
}

TEST(MonteCarlo, DrawsThatCannotBeComputedAreCountedNotDropped) {
    const BasinState base = WorkedExampleState();
    MonteCarloSettings settings;
    // Below 0 °C the temperature coefficient is not computed, and neither is what uses it.
    settings.ranges = {{t0, -1.0L, 0.5L, 2.0L, true}};
    settings.runs = 20000;
    settings.seed = 9;
    NoProgress quiet;
    const MonteCarloOutcome outcome = RunMonteCarlo(base, settings, quiet);
    // For the triangle −1:0.5:2, P(t0 < 0) = 1² / (3 · 1.5) ≈ 0.222.
    const double p = RangeCdf(settings.ranges[0], 0.0);
    const double sigma = std::sqrt(p * (1 - p) / settings.runs);
    for (const ResultSummary& s : outcome.summaries) {
        EXPECT_EQ(s.computed + s.notComputed, settings.runs);
        // Z and Qmax do not read t0, so they are computed for every draw.
        if (s.result == Result::Z || s.result == Result::Qmax) {
            EXPECT_EQ(s.notComputed, 0);
        } else {
            EXPECT_NEAR(s.notComputed / double(settings.runs), p, 4 * sigma) << s.result;
            EXPECT_GT(s.p5, 0);
        }
    }
    // Slot 0 of the category counts holds the draws that were not computed, and the histogram
    // keeps only computed values.
    EXPECT_EQ(outcome.specificLossCategories[0], outcome.summaries[3].notComputed);
    EXPECT_EQ(outcome.histogramValues.size(), std::size_t(outcome.summaries[3].computed));
}

// A progress sink that checks fractions never fall and never pass 1, counts its reports, and asks
// to stop on its reportsBeforeCancel-th call.
class CancelAt : public Progress {
public:
    explicit CancelAt(int reportsBeforeCancel) : left_(reportsBeforeCancel) {}
    bool Report(double fraction, const QString&) override {
        EXPECT_GE(fraction, last_);
        EXPECT_LE(fraction, 1.0);
        last_ = fraction;
        ++reports;
        // Pre-decrement: starting from 3, the calls return true, true, then false.
        return --left_ > 0;
    }
    int reports = 0;

private:
    int left_;
    double last_ = 0;
};

TEST(MonteCarlo, ReportsProgressAndStopsWhenCancelled) {
    const BasinState base = WorkedExampleState();
    MonteCarloSettings settings;
    settings.ranges = DefaultRanges(base);
    settings.runs = 50 * MonteCarloBlock;
    CancelAt cancel(3);
    const MonteCarloOutcome outcome = RunMonteCarlo(base, settings, cancel);
    EXPECT_TRUE(outcome.cancelled);
    // No report follows the cancelling one, and a cancelled run returns no summaries.
    EXPECT_EQ(cancel.reports, 3);
    EXPECT_TRUE(outcome.summaries.empty());

    CancelAt never(1000);
    settings.runs = 4 * MonteCarloBlock;
    settings.threads = 1;
    EXPECT_FALSE(RunMonteCarlo(base, settings, never).cancelled);
    // With one thread, four blocks give exactly four reports.
    EXPECT_EQ(never.reports, 4);
}

// Each bound belongs to the lower category. A Z of exactly 1 is category 2 and 0.2 is category 5,
// while a specific loss of 3000 is 2 and 500 is 5; 0.21, 501 and a negative Z show the neighbours.
TEST(ErosionCategories, BoundsBelongToTheLowerCategory) {
    const std::pair<long double, int> z[] = {{1.0004L, 1}, {1, 2},  {0.7L, 3}, {0.4L, 4},
                                             {0.2L, 5},    {-1, 5}, {0.21L, 4}};
    for (const auto& [value, category] : z) {
        EXPECT_EQ(ErosionCategory(value), category) << static_cast<double>(value);
    }
    const std::pair<long double, int> g[] = {{3000.01L, 1}, {3000, 2}, {1500, 3},
                                             {1000, 4},     {500, 5},  {501, 4}};
    for (const auto& [value, category] : g) {
        EXPECT_EQ(SpecificLossCategory(value), category) << static_cast<double>(value);
    }
}

} // namespace
} // namespace korbal
