/*
 * Tests the data behind each chart and the painters that draw it, mostly for the computed worked
 * example. Each builder returns an optional that is empty when a value it needs was not computed,
 * not selected or not required. The tests check the hypsometric curve's points, and that the
 * erosion and specific-loss category scales place values in the same categories as the
 * interpretation text. They also check the share bars, the tick steps and that every painter draws
 * only inside the rectangle it is given.
 */
#include "charts/category_scale_chart.h"
#include "charts/chart_style.h"
#include "charts/hypsometric_curve_chart.h"
#include "charts/share_bars_chart.h"
#include "full_report_fixture.h"
#include "report/erosion_categories.h"
#include "report/interpretation.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace korbal::charts {
namespace {

using testing::ComputedWorkedExample;

TEST(HypsometricCurve, AreaAboveEachBandBoundaryOfTheWorkedExample) {
    const std::optional<HypsometricCurve> curve =
        HypsometricCurveFor(ComputedWorkedExample(), EnglishLanguage);
    ASSERT_TRUE(curve.has_value());
    // f = 2, 3, 3, 2 km² between Hmin 150, the contours 200, 300, 400 and Hmax 420 m.
    const std::vector<QPointF> expected{{10, 150}, {8, 200}, {5, 300}, {2, 400}, {0, 420}};
    EXPECT_EQ(curve->points, expected);
    EXPECT_DOUBLE_EQ(curve->hsr, 297.0);
    EXPECT_EQ(curve->hmin, 150);
    EXPECT_EQ(curve->hmax, 420);
}

TEST(HypsometricCurve, NoCurveFromMissingValues) {
    BasinState noHsr = ComputedWorkedExample();
    // A curve needs Hsr computed, a non-empty f series and Δh required. Taking away any one of
    // them gives no curve.
    noHsr.ComputedResults[Result::Hsr] = false;
    EXPECT_FALSE(HypsometricCurveFor(noHsr, EnglishLanguage));
    BasinState noSeries = ComputedWorkedExample();
    noSeries.FSeries.clear();
    EXPECT_FALSE(HypsometricCurveFor(noSeries, EnglishLanguage));
    BasinState noContours = ComputedWorkedExample();
    noContours.RequiredInputs[Input::dh] = false;
    EXPECT_FALSE(HypsometricCurveFor(noContours, EnglishLanguage));
}

// The scale's categories must be the interpretation's: the sentence names the same numeral.
TEST(ErosionCategories, AgreeWithTheInterpretationOnAndAroundEveryBound) {
    // Each upper bound belongs to the lower category: 0.2 is category 5 but 0.2001 is 4, and 1 is
    // 2 but 1.0004 is 1. Values below zero fall into category 5.
    const std::pair<long double, int> zCases[] = {
        {-1, 5},    {0.2L, 5}, {0.2001L, 4}, {0.4L, 4}, {0.7L, 3},
        {0.75L, 2}, {1, 2},    {1.0004L, 1}, {3, 1},
    };
    for (const auto& [z, category] : zCases) {
        EXPECT_EQ(CategoryOf(ErosionCoefficientBounds(), z), category) << double(z);
        const QString sentence = Interpret(Result::Z, z, EnglishLanguage).head;
        EXPECT_TRUE(
            sentence.contains("belongs to " + CategoryNumeral(category) + " destruction category"))
            << sentence.toStdString();
    }
    const std::pair<long double, int> lossCases[] = {
        {-1, 5}, {500, 5}, {500.5L, 4}, {1000, 4}, {1500, 3}, {3000, 2}, {3000.01L, 1},
    };
    for (const auto& [g, category] : lossCases) {
        EXPECT_EQ(CategoryOf(SpecificLossBounds(), g), category) << double(g);
        const Interpretation reading = Interpret(Result::GgodKm2, g, EnglishLanguage);
        EXPECT_TRUE(reading.tail.contains("belongs to " + CategoryNumeral(category) + " category"))
            << reading.tail.toStdString();
    }
}

TEST(CategoryScale, PositionIsLinearWithinEqualSegmentsAndClamped) {
    const std::optional<CategoryScale> scale =
        ErosionCoefficientScaleFor(ComputedWorkedExample(), SerbianLanguage);
    ASSERT_TRUE(scale.has_value());
    EXPECT_EQ(scale->valueText, "Z = 0.373");
    EXPECT_EQ(scale->names[3], "slaba");
    // The bounds 0.2, 0.4, 0.7 and 1 split 0 to 1.5 into five segments of equal width 0.2 on the
    // scale. So 0.55, midway between 0.4 and 0.7, sits at 0.5, and 1.25, midway between 1 and 1.5,
    // sits at 0.9. Values below 0 or above 1.5 are clamped to the ends.
    const std::pair<long double, double> cases[] = {
        {-0.5L, 0.0}, {0, 0.0}, {0.1L, 0.1},  {0.2L, 0.2}, {0.3L, 0.3},
        {0.55L, 0.5}, {1, 0.8}, {1.25L, 0.9}, {1.5L, 1.0}, {9, 1.0},
    };
    for (const auto& [z, position] : cases) {
        EXPECT_NEAR(ScalePosition(*scale, z), position, 1e-12) << double(z);
    }
}

TEST(CategoryScale, NoneWithoutItsResult) {
    BasinState state = ComputedWorkedExample();
    state.ComputedResults[Result::Z] = false;
    // The Z scale needs Z computed, and the loss scale needs Ggod/km2 selected.
    state.SelectedOutputs[Result::GgodKm2] = false;
    EXPECT_FALSE(ErosionCoefficientScaleFor(state, EnglishLanguage));
    EXPECT_FALSE(SpecificLossScaleFor(state, EnglishLanguage));
}

TEST(ShareBars, FractionsAsPercentagesAndNoneWithoutTheWholeTriple) {
    BasinState state = ComputedWorkedExample();
    const std::optional<ShareBars> permeability = PermeabilitySharesFor(state, EnglishLanguage);
    ASSERT_TRUE(permeability.has_value());
    ASSERT_EQ(permeability->bars.size(), 3u);
    // Fractions become percentages, so the first share of 0.2 shows as 20. Land-use bars need ft
    // required as well as the other two inputs.
    EXPECT_DOUBLE_EQ(permeability->bars[0].percent, 20);
    EXPECT_DOUBLE_EQ(permeability->bars[2].percent, 50);
    state.RequiredInputs[Input::ft] = false;
    EXPECT_FALSE(LandUseSharesFor(state, EnglishLanguage));
}

TEST(NiceTicks, RoundStepsCoveringTheRange) {
    EXPECT_EQ(NiceTicks(0, 10, 5), (std::vector<double>{0, 2, 4, 6, 8, 10}));
    // Between 150 and 420 the step is 100, so only the ticks inside the range appear. Equal ends
    // give a single tick.
    EXPECT_EQ(NiceTicks(150, 420, 5), (std::vector<double>{200, 300, 400}));
    EXPECT_EQ(NiceTicks(3, 3, 5), (std::vector<double>{3}));
}

// Every painter draws inside its rectangle only, and draws something there, at a widget's size
// and at print resolution.
TEST(ChartPainters, DrawInsideTheirRectangleOnly) {
    testing::EnsureGuiApplication();
    const BasinState state = ComputedWorkedExample();
    const std::vector<ChartPainter> painters = {
        [&](QPainter& p, const QRectF& r) {
            PaintHypsometricCurve(p, r, *HypsometricCurveFor(state, SerbianLanguage));
        },
        [&](QPainter& p, const QRectF& r) {
            PaintCategoryScale(p, r, *ErosionCoefficientScaleFor(state, SerbianLanguage));
        },
        [&](QPainter& p, const QRectF& r) {
            PaintCategoryScale(p, r, *SpecificLossScaleFor(state, EnglishLanguage));
        },
        [&](QPainter& p, const QRectF& r) {
            PaintShareBars(p, r, *LandUseSharesFor(state, SerbianLanguage));
        },
    };
    // Each chart is drawn at a widget size and at print size, with a 20-pixel white margin around
    // it. Every margin pixel must stay white, and more than 1/50 of the pixels inside must be
    // drawn.
    for (const QSize size : {QSize(300, 180), QSize(1890, 1063)}) {
        for (std::size_t i = 0; i < painters.size(); ++i) {
            QImage image(size + QSize(40, 40), QImage::Format_RGB32);
            image.fill(Qt::white);
            {
                QPainter painter(&image);
                painters[i](painter, QRectF(QPointF(20, 20), QSizeF(size)));
            }
            int inside = 0;
            int outside = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const bool drawn = image.pixel(x, y) != qRgb(255, 255, 255);
                    const bool in =
                        x >= 20 && y >= 20 && x < 20 + size.width() && y < 20 + size.height();
                    (in ? inside : outside) += drawn ? 1 : 0;
                }
            }
            EXPECT_EQ(outside, 0) << "chart " << i << " at " << size.width();
            EXPECT_GT(inside, size.width() * size.height() / 50) << "chart " << i;
        }
    }
}

TEST(ChartPicture, CarriesItsPrintResolution) {
    testing::EnsureGuiApplication();
    // 160 × 90 becomes 1890 × 1063 pixels, which matches millimetres at 300 dots per inch (160 /
    // 25.4 × 300 ≈ 1890).
    const QImage image = RenderChart([](QPainter&, const QRectF&) {}, 160, 90);
    EXPECT_EQ(image.width(), 1890);
    EXPECT_EQ(image.height(), 1063);
    // Dots per metre times 0.0254 metres per inch gives dots per inch.
    EXPECT_NEAR(image.dotsPerMeterX() * 0.0254, 300, 0.5);
}

} // namespace
} // namespace korbal::charts
