#pragma once

#include "derive_geometry.h"
#include "plotter/measurable_drawing.h"
#include "vector_drawing.h"

#include <optional>

namespace korbal {

// A closed polyline as a basin outline: its vertices in the drawing's own coordinates and the
// drawing's coordinate system, so that the derivation can match it to a DEM.
struct DrawingOutline {
    GisRing ring;
    QString crsWkt;
    QString label;
};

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
    // The polyline at a position as an outline; none when it is open, outside the drawing, or
    // the drawing has no coordinate system (a unit named by the user places nothing on Earth).
    std::optional<DrawingOutline> Outline(int position) const;

private:
    VectorDrawing drawing_;
    DrawingUnit unit_ = DrawingUnit::None;
};

} // namespace korbal
