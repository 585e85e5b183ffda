#pragma once

#include "plotter/measurable_drawing.h"
#include "vector_drawing.h"

namespace korbal {

// A GIS layer or CAD drawing behind the common interface. A drawing without a coordinate
// system is in drawing units until the user names its unit.
class VectorMeasurable final : public MeasurableDrawing {
public:
    explicit VectorMeasurable(VectorDrawing drawing) : drawing_(std::move(drawing)) {}

    const VectorDrawing& Drawing() const { return drawing_; }
    // Only for a drawing without a coordinate system; None returns it to drawing units.
    void SetUnit(DrawingUnit unit) { unit_ = unit; }
    DrawingUnit Unit() const { return unit_; }

    int Count() const override { return drawing_.Count(); }
    ObjectMeasures Measures(int position) const override;
    bool InKilometres() const override;
    QString Label(int position) const override;
    std::unique_ptr<DrawingPicture> MakePicture() const override;

private:
    VectorDrawing drawing_;
    DrawingUnit unit_ = DrawingUnit::None;
};

} // namespace korbal
