/*
 * Puts plotter drawings behind the common measurable interface, reading each polyline's stored
 * measures and painting with DrawingPainter.
 */
#include "plotter_measurable.h"

#include "drawing_painter.h"

namespace korbal {

ObjectMeasures PlotterMeasurable::MeasuresOf(const PlotterDrawing& drawing, int position) {
    // Position is 1-based; callers keep it within 1..Count().
    const TLinija& line = drawing.Lines[std::size_t(position - 1)];
    return {line.Length, line.Area, line.CentreLength, int(line.Points.size()), line.Closed()};
}

std::unique_ptr<DrawingPicture> PlotterMeasurable::MakePicture() const {
    return std::make_unique<DrawingPainter>(drawing_);
}

} // namespace korbal
