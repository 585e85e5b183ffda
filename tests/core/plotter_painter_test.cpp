/*
 * Checks how DrawingPainter and PaintDrawing render a PlotterDrawing into a 400 × 300 image, where
 * ScaleFor fits the drawing extent into the picture. The tests pin the roles of the selection
 * arguments by their colours. The first argument is the reference line and shows aqua, and the
 * second is the selected object and shows yellow. A line that is both shows lime, other lines show
 * gray, and with the third argument set the object's centre line shows red. The tests also pin
 * which colour lies on top where lines cross, and that an empty drawing stays black.
 */
#include "plotter/drawing_painter.h"
#include "plotter_test_support.h"
#include "test_support.h"

namespace korbal {
namespace {

using testing::PlotterLines;
using testing::ReadPlotterText;

// Expected pixel colours, compared opaque through Pixel.
constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb Gray = qRgb(128, 128, 128);
constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Aqua = qRgb(0, 255, 255);
constexpr QRgb Yellow = qRgb(255, 255, 0);
constexpr QRgb Lime = qRgb(0, 255, 0);

// Forces full alpha so comparisons with the opaque constants above do not depend on the image's
// alpha channel.
QRgb Pixel(const QImage& image, int x, int y) {
    return image.pixel(x, y) | 0xFF000000u;
}

// A 758 × 200 extent is limited by its width. At scale 0.5 it spans x = 10 to 389, and it is
// centred vertically between y = 100 and y = 200.
TEST(PlotterPainter, WideDrawingIsScaledByItsWidth) {
    const PlotterDrawing d = ReadPlotterText(PlotterLines({"PU0 0;", "PD758 200;"})).drawing;
    const ViewScale view = ScaleFor(d.DrawingExtent);
    EXPECT_EQ(view.scale, 0.5L);
    EXPECT_EQ(view.ox, 10);
    EXPECT_EQ(view.oy, 100);
    const QImage image = PaintDrawing(d, 1, 1, false);
    ASSERT_EQ(image.size(), QSize(400, 300));
    EXPECT_EQ(Pixel(image, 10, 200), Lime); // one polyline: reference and object at once
    EXPECT_EQ(Pixel(image, 389, 100), Lime);
    EXPECT_EQ(Pixel(image, 200, 150), Lime); // (379, 100)
    EXPECT_EQ(Pixel(image, 9, 200), Black);
    EXPECT_EQ(Pixel(image, 390, 100), Black);
    EXPECT_EQ(Pixel(image, 10, 100), Black);
}

TEST(PlotterPainter, TallDrawingIsScaledByItsHeight) {
    const PlotterDrawing d =
        ReadPlotterText(PlotterLines({"PU0 0;", "PD200 558;", "PU0 558;", "PD1 558;"})).drawing;
    const ViewScale view = ScaleFor(d.DrawingExtent);
    EXPECT_EQ(view.scale, 0.5L);
    EXPECT_EQ(view.ox, 150);
    EXPECT_EQ(view.oy, 10);
    const QImage image = PaintDrawing(d, 2, 1, false);
    EXPECT_EQ(Pixel(image, 150, 290), Yellow);
    EXPECT_EQ(Pixel(image, 250, 11), Yellow);
    EXPECT_EQ(Pixel(image, 150, 11), Aqua); // (0, 558) of the reference
    EXPECT_EQ(Pixel(image, 150, 291), Black);
}

// A zero width or height does not stop scaling. The vertical line fills the height at x = 200, and
// a single point lands in the centre with nothing coloured to its left.
TEST(PlotterPainter, DrawingWithoutWidthOrHeightTakesTheOtherScale) {
    const PlotterDrawing upright = ReadPlotterText(PlotterLines({"PU5 0;", "PD5 100;"})).drawing;
    const QImage image = PaintDrawing(upright, 1, 1, false);
    EXPECT_EQ(Pixel(image, 200, 290), Lime);
    EXPECT_EQ(Pixel(image, 200, 11), Lime);
    EXPECT_EQ(Pixel(image, 200, 10), Black);

    const PlotterDrawing point = ReadPlotterText(PlotterLines({"PU-7 9;"})).drawing;
    const QImage dot = PaintDrawing(point, 1, 1, true);
    EXPECT_EQ(Pixel(dot, 200, 150), Lime);
    EXPECT_EQ(dot.copy(0, 0, 200, 300).allGray(), true);

    // An empty drawing paints nothing; sampling every seventh pixel in both directions keeps the
    // check short.
    const QImage empty = PaintDrawing(PlotterDrawing{}, 1, 1, true);
    for (int y = 0; y < 300; y += 7) {
        for (int x = 0; x < 400; x += 7) {
            ASSERT_EQ(Pixel(empty, x, y), Black);
        }
    }
}

TEST(PlotterPainter, SelectionLiesAboveTheReferenceAndLaterLinesAboveTheCentreLine) {
    // Scale 1: (x, y) lands on (10 + x, 290 - y).
    const PlotterDrawing d =
        ReadPlotterText(
            PlotterLines({"PU0 0;", "PD379 0;", "PD379 279;",                       // reference
                          "PU100 150;", "PD300 150;",                               // before
                          "PU150 100;", "PD250 100;", "PD250 200;",                 // object
                          "PD150 200;", "PD150 100;", "PU100 180;", "PD300 180;"})) // after
            .drawing;
    ASSERT_EQ(d.Count(), 4);
    // One painter serves several Paint calls with different selections.
    const DrawingPainter painter(d);
    const QImage image = painter.Paint(1, 3, true);
    EXPECT_EQ(Pixel(image, 10, 290), Aqua);
    EXPECT_EQ(Pixel(image, 389, 11), Aqua);
    EXPECT_EQ(Pixel(image, 110, 140), Gray);
    EXPECT_EQ(Pixel(image, 160, 190), Yellow);
    EXPECT_EQ(Pixel(image, 160, 140), Yellow); // the object over the line before it
    EXPECT_EQ(Pixel(image, 210, 170), Red);    // the centre line at x = 200
    EXPECT_EQ(Pixel(image, 210, 140), Red);    // over the line before the object
    EXPECT_EQ(Pixel(image, 210, 110), Gray);   // under the line after it
    EXPECT_EQ(Pixel(image, 210, 189), Red);    // the first centre point, y = 101

    // Without the centre-line flag, the pixel that showed red is black, and the crossing shows the
    // gray line beneath.
    const QImage plain = painter.Paint(1, 3, false);
    EXPECT_EQ(Pixel(plain, 210, 170), Black);
    EXPECT_EQ(Pixel(plain, 210, 140), Gray);
    // Another selection from the same painter: the centre line of an open line is never drawn.
    const QImage open = painter.Paint(3, 2, true);
    EXPECT_EQ(Pixel(open, 210, 170), Black);
    EXPECT_EQ(Pixel(open, 110, 140), Yellow);
    EXPECT_EQ(Pixel(open, 160, 190), Aqua);
    EXPECT_EQ(Pixel(open, 10, 290), Gray);
}

} // namespace
} // namespace korbal
