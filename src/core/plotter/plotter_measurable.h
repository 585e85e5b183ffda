#pragma once

#include "measurable_drawing.h"
#include "t_linija.h"

namespace korbal {

// A plotter drawing behind the common interface: plotter units, scaled by a reference line.
class PlotterMeasurable final : public MeasurableDrawing {
public:
    explicit PlotterMeasurable(PlotterDrawing drawing) : drawing_(std::move(drawing)) {}

    const PlotterDrawing& Drawing() const { return drawing_; }

    int Count() const override { return drawing_.Count(); }
    ObjectMeasures Measures(int position) const override { return MeasuresOf(drawing_, position); }
    bool InKilometres() const override { return false; }
    QString Label(int) const override { return QString(); }
    std::unique_ptr<DrawingPicture> MakePicture() const override;

    // The measures of a polyline of any plotter drawing, position 1..Count().
    static ObjectMeasures MeasuresOf(const PlotterDrawing& drawing, int position);

private:
    PlotterDrawing drawing_;
};

} // namespace korbal
