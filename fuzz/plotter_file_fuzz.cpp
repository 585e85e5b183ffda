#include "fuzz_check.h"
#include "plotter/drawing_painter.h"
#include "plotter/line_measures.h"
#include "plotter/plotter_reader.h"

#include <QBuffer>
#include <cmath>
#include <cstddef>
#include <cstdint>

using namespace korbal;

// Whatever the bytes, the reading gives a drawing whose points lie inside its extent with
// finite measures, and the painter can draw it with any selection.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const PlotterReadOutcome outcome = ReadPlotter(buffer);
    FUZZ_REQUIRE(outcome.ioError.isEmpty());
    FUZZ_REQUIRE(outcome.faultyLine == (outcome.faultyLineNumber > 0));
    const PlotterDrawing& drawing = outcome.drawing;
    const DrawingSize extent = drawing.DrawingExtent;
    FUZZ_REQUIRE(extent.width >= 0 && extent.height >= 0);
    for (const TLinija& line : drawing.Lines) {
        FUZZ_REQUIRE(!line.Points.empty());
        for (const DrawingPoint& p : line.Points) {
            FUZZ_REQUIRE(p.x <= extent.width && p.y <= extent.height);
        }
        FUZZ_REQUIRE(std::isfinite(line.Length) && line.Length >= 0);
        FUZZ_REQUIRE(std::isfinite(line.Area) && line.Area >= 0);
        FUZZ_REQUIRE(std::isfinite(line.CentreLength) && line.CentreLength >= 0);
        FUZZ_REQUIRE(CentrePointsOf(line).empty() || CentrePointsOf(line).size() == 40);
    }
    // Painting costs a whole picture: paint one input in four, so the reader gets most runs.
    if (drawing.Count() > 0 && size % 4 == 0) {
        const int reference = 1 + int(size % std::size_t(drawing.Count()));
        const QImage picture = PaintDrawing(drawing, reference, drawing.Count(), size % 8 == 0);
        FUZZ_REQUIRE(picture.width() == ViewWidth && picture.height() == ViewHeight);
    }
    return 0;
}
