/*
 * Checks ComputeFromSeries and ComputeResults against a worked example: every printed digit, the
 * formulas recomputed in long double, the position of the return period in W, and how results end
 * up not computed, with a recorded cause, when their inputs are missing, negative, infinite or
 * unselected. Each test starts from WorkedExampleState, changes one input, series or flag, runs
 * the computation and then reads ResultValues, IsComputed and the not-computed causes.
 * ComputeResults also reads the Liz and f series from text rows, while ComputeFromSeries uses the
 * series already in the state.
 */
#include "computation/erosion_computation.h"
#include "data/dependency_table.h"
#include "data/number_format.h"

#include <cmath>
#include <gtest/gtest.h>

namespace korbal {
namespace {

using namespace Input;
namespace R = Result;

// This is the position of the return period in the factor table walked by
// ReturnPeriodEntersWByItsPosition. Its factor there is 1.0, so p = 1.0 × 100 / 1000 = 0.1.
constexpr int HundredYears = 5;

// The worked example's inputs as the Results command leaves them, every output selected.
BasinState WorkedExampleState() {
    BasinState s;
    // With every output selected, DeriveRequiredInputs marks what all the results need, so all
    // values below are used.
    s.RequiredInputs = DeriveRequiredInputs(AllOutputsSelected());
    const std::pair<InputTag, long double> values[] = {
        {F, 10},    {O, 16},    {Lv, 6},    {Lm, 5},      {SumL, 12},  {Lb, 4},    {Fv, 6},
        {Fm, 4},    {h0, 200},  {dh, 100},  {Hmin, 150},  {Hmax, 420}, {fp, 0.2L}, {fpp, 0.3L},
        {fo, 0.5L}, {fs, 0.4L}, {ft, 0.3L}, {fg, 0.3L},   {Y, 1.0L},   {Xa, 0.5L}, {Phi, 0.4L},
        {hb, 100},  {Up, 100},  {t0, 10},   {Hgod, 1000},
    };
    for (const auto& [tag, value] : values) {
        s.InputValues[tag] = value;
    }
    s.LizSeries = {5, 4, 3};
    // These are four band areas summing to F = 10, one for each band between 150, 200, 300, 400
    // and 420 m: Hmin, then h0 stepped by dh, then Hmax.
    s.FSeries = {2, 3, 3, 2};
    return s;
}

TEST(ErosionComputation, WorkedExampleGivesEveryPrintedDigit) {
    BasinState s = WorkedExampleState();
    ComputeFromSeries(s, HundredYears);
    const std::pair<ResultIndex, const char*> expected[] = {
        {R::A, "0.52"},       {R::m, "0.54"},         {R::B, "2.50"},         {R::a, "0.40"},
        {R::G, "1.20"},       {R::K, "1.20"},         {R::Hsr, "297.00"},     {R::D, "147.00"},
        {R::Isr, "12.00"},    {R::Hleb, "270.00"},    {R::Er, "48.33"},       {R::S1, "0.79"},
        {R::S2, "0.78"},      {R::W, "1.2065"},       {R::TwoGDF, "169.83"},  {R::Qmax, "65.65"},
        {R::T, "1.05"},       {R::Z, "0.373"},        {R::Wgod, "7512.2068"}, {R::Ru, "0.192"},
        {R::Ggod, "1440.11"}, {R::GgodKm2, "144.01"},
    };
    for (const auto& [index, text] : expected) {
        const QString digits = QString::fromLatin1(text);
        // The decimals are the characters after the point, e.g. "7512.2068" gives 4 and "297.00"
        // gives 2.
        const int decimals = static_cast<int>(digits.size() - digits.indexOf(u'.') - 1);
        // FormatFixed must round the long double result to exactly the printed text.
        EXPECT_EQ(FormatFixed(s.ResultValues[index], decimals), digits) << "result " << index;
    }
}

TEST(ErosionComputation, FormulasHoldInExtendedPrecision) {
    BasinState s = WorkedExampleState();
    ComputeFromSeries(s, HundredYears);
    const long double pi = 3.14159265358979323846264338327950288L;
    // Boundaries 0.15, 0.2, 0.3, 0.4, 0.42 km weight the four bands.
    const long double hsrKm = ((0.15L + 0.2L) / 2 * 2 + (0.2L + 0.3L) / 2 * 3 +
                               (0.3L + 0.4L) / 2 * 3 + (0.4L + 0.42L) / 2 * 2) /
                              10;
    EXPECT_NEAR(s.ResultValues[R::Hsr], hsrKm * 1000, 1e-14L);
    const long double p = 1.0L * 100 / 1000;
    // With p = 0.1 this is (15 − 2.2 − 0.735) × 0.1 ≈ 1.2065, the printed W.
    EXPECT_NEAR(s.ResultValues[R::W], (15 - 22 * p - 0.3L * std::sqrt(6.0L)) * p, 1e-17L);
    // This is Y × Xa × (φ + √(Isr/100)) with Isr = 12: 0.5 × (0.4 + 0.346) ≈ 0.373.
    const long double z = 1.0L * 0.5L * (0.4L + std::sqrt(0.12L));
    EXPECT_NEAR(s.ResultValues[R::Z], z, 1e-17L);
    // √1.1 is T at t0 = 10. The product with Hgod, π, Z to the power 1.5 and F = 10 gives about
    // 7512.2.
    EXPECT_NEAR(s.ResultValues[R::Wgod], std::sqrt(1.1L) * 1000 * pi * std::sqrt(z * z * z) * 10,
                1e-12L);
    // Hleb = 420 − 150 = 270 m, divided by π times the fourth root of F = 10, gives 48.33.
    EXPECT_NEAR(s.ResultValues[R::Er], 270 / (pi * std::sqrt(std::sqrt(10.0L))), 1e-15L);
}

TEST(ErosionComputation, ReturnPeriodEntersWByItsPosition) {
    // These are the factors for the nine positions. Each position must feed its own factor into p
    // and so into W.
    const long double u[] = {0.4L, 0.5L, 0.67L, 0.75L, 0.85L, 1.0L, 1.5L, 1.7L, 1.85L};
    for (int position = 0; position < 9; ++position) {
        BasinState s = WorkedExampleState();
        ComputeFromSeries(s, position);
        const long double p = u[position] * 100 / 1000;
        EXPECT_NEAR(s.ResultValues[R::W], (15 - 22 * p - 0.3L * std::sqrt(6.0L)) * p, 1e-17L)
            << "position " << position;
    }
}

TEST(ErosionComputation, DeclinedRedistributionLeavesWhatBuildsOnANegativeProductUncomputed) {
    BasinState s = WorkedExampleState();
    s.FSeries = {0.5L, 0.5L, 0.5L, 0.5L}; // sums to 2 against F = 10
    ComputeFromSeries(s, HundredYears);
    // With bands covering only 2 of F = 10, the weighted mean falls to 59.25 m, below Hmin = 150.
    // D is therefore negative but still computed.
    EXPECT_LT(s.ResultValues[R::Hsr], 150);
    EXPECT_LT(s.ResultValues[R::D], 0);
    EXPECT_TRUE(s.IsComputed(R::D));
    EXPECT_TRUE(s.IsComputed(R::Wgod));
    // Before, 2gDF^½ kept the negative product, Qmax came from it and Ggod was -Wgod.
    for (ResultIndex j : {R::TwoGDF, R::Qmax, R::Ru, R::Ggod, R::GgodKm2}) {
        EXPECT_FALSE(s.IsComputed(j)) << "result " << j;
        EXPECT_EQ(s.ResultValues[j], NotComputed) << "result " << j;
    }
    EXPECT_EQ(s.NotComputedCauses[R::TwoGDF], NotComputedCause::ProductNotPositive);
    EXPECT_EQ(s.NotComputedCauses[R::Qmax], NotComputedCause::MissingResult);
    EXPECT_EQ(s.NotComputedFrom[R::Qmax], R::TwoGDF);
    EXPECT_EQ(s.NotComputedFrom[R::Ggod], R::Ru);
}

TEST(ErosionComputation, ResultsBuiltOnUncomputedOrInfiniteOnesAreNotComputed) {
    struct Case {
        const char* what;
        InputTag input;
        long double value;
        std::vector<ResultIndex> notComputed;
        std::vector<ResultIndex> computed;
    };
    // Each case pushes one input out of range. t0 = −5 puts a negative number under T's root, F
    // near the long double maximum overflows Wgod, and Lv = 0 breaks A and the results that build
    // on it.
    const std::vector<Case> cases{
        {"negative t0: no T, so no Wgod",
         t0,
         -5,
         {R::T, R::Wgod, R::Ggod, R::GgodKm2},
         {R::Z, R::Ru}},
        {"F near the range's end: infinite Wgod",
         F,
         1e4931L,
         {R::Wgod, R::Ggod, R::GgodKm2},
         {R::T}},
        {"Lv of 0: no A, W, Ru and no Qmax",
         Lv,
         0,
         {R::A, R::W, R::Ru, R::Qmax, R::Ggod},
         {R::Wgod}},
    };
    for (const Case& c : cases) {
        BasinState s = WorkedExampleState();
        s.InputValues[c.input] = c.value;
        ComputeFromSeries(s, HundredYears);
        for (ResultIndex j : c.notComputed) {
            EXPECT_FALSE(s.IsComputed(j)) << c.what << ", result " << j;
        }
        for (ResultIndex j : c.computed) {
            EXPECT_TRUE(s.IsComputed(j)) << c.what << ", result " << j;
        }
        // Results are numbered from 1 to ResultCount. No value, whether computed or the
        // NotComputed marker, may be infinite or NaN.
        for (ResultIndex j = 1; j <= ResultCount; ++j) {
            EXPECT_TRUE(std::isfinite(s.ResultValues[j])) << c.what << ", result " << j;
        }
    }
}

TEST(ErosionComputation, OneBandLiesBetweenLowestAndHighestPoint) {
    BasinState s = WorkedExampleState();
    s.RequiredInputs[Liz] = false;
    s.LizSeries.clear();
    // With Liz not required and one band of all 10 km², Hsr is the midpoint of 150 and 420, which
    // is 285 m.
    s.FSeries = {10};
    ComputeFromSeries(s, HundredYears);
    EXPECT_NEAR(s.ResultValues[R::Hsr], (150 + 420) / 2000.0L * 10 / 10 * 1000, 1e-13L);
}

TEST(ErosionComputation, NoContourLengthsMeanFlatSlope) {
    BasinState s = WorkedExampleState();
    s.RequiredInputs[f] = false;
    s.LizSeries.clear();
    s.FSeries.clear();
    // Without series the mean slope Isr is 0, so Z reduces to Y × Xa × φ = 0.2.
    ComputeFromSeries(s, HundredYears);
    EXPECT_EQ(s.ResultValues[R::Isr], 0);
    EXPECT_NEAR(s.ResultValues[R::Z], 1.0L * 0.5L * 0.4L, 1e-18L);
}

TEST(ErosionComputation, FreezingTemperatureStillGivesT) {
    BasinState s = WorkedExampleState();
    s.InputValues[t0] = 0;
    // t0 = 0 leaves 0.1 under the root, which is positive, so T = √0.1 is still computed.
    ComputeFromSeries(s, HundredYears);
    EXPECT_EQ(s.ResultValues[R::T], std::sqrt(0.1L));
}

TEST(ErosionComputation, UnselectedResultsComeFromMinusOneOrStayUncomputed) {
    // Only T selected: every other input is -1 and the series are not captured.
    BasinState s;
    Flags22 only{};
    only[R::T] = true;
    s.SelectedOutputs = only;
    s.RequiredInputs = DeriveRequiredInputs(only);
    s.InputValues.fill(NotRequired);
    // Only t0 gets a real value, and T = √(10/10 + 0.1) = √1.1.
    s.InputValues[t0] = 10;
    s.ResetResults();
    // Empty rows are passed. Because the series are not required, neither one is captured.
    ComputeResults(s, {QString()}, {QString(), QString()}, HundredYears);
    EXPECT_TRUE(s.LizSeries.empty());
    EXPECT_TRUE(s.FSeries.empty());
    EXPECT_EQ(s.ResultValues[R::T], std::sqrt(1.1L));
    EXPECT_EQ(s.ResultValues[R::A], NotComputed);   // Lv = -1 fails the guard
    EXPECT_EQ(s.ResultValues[R::Hsr], NotComputed); // not scaled to m when not computed
    EXPECT_FALSE(s.IsComputed(R::Hsr));
    EXPECT_NEAR(s.ResultValues[R::S1], -0.4L - 0.7L - 1.0L, 1e-18L); // unguarded
    EXPECT_NEAR(s.ResultValues[R::Hleb], 0, 1e-15L);                 // -1/1000 - (-1/1000)
}

TEST(ErosionComputation, SeriesAreCapturedFromValueRowsInEitherSeparator) {
    BasinState s = WorkedExampleState();
    // Rows may use either decimal separator and may carry surrounding spaces. The trailing empty
    // row adds no value.
    ComputeResults(s,
                   {QStringLiteral("5"), QStringLiteral("4,5"), QStringLiteral(" 3.5 "), QString()},
                   {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("3"),
                    QStringLiteral("2"), QString()},
                   HundredYears);
    EXPECT_EQ(s.LizSeries, (std::vector<long double>{5, 4.5L, 3.5L}));
    EXPECT_EQ(s.FSeries.size(), 4u);
    // ClearSeries must empty both series together.
    ClearSeries(s);
    EXPECT_TRUE(s.LizSeries.empty() && s.FSeries.empty());
}

} // namespace
} // namespace korbal
