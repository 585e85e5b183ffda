#pragma once

#include "plotter/drawing_painter.h"
#include "vector_drawing.h"

#include <cstdint>
#include <vector>

namespace korbal {

// Paints a GIS drawing as the plotter painter does a plotter drawing: every polyline is traced
// once, a repaint costs the picture and the two selections. Closed outlines are gray, open
// lines slate blue and holes brown; a geographic drawing is shown with its longitudes shrunk
// by the cosine of its middle latitude, so that it keeps its shape.
class VectorPainter final : public DrawingPicture {
public:
    explicit VectorPainter(const VectorDrawing& drawing);

    QImage Paint(int reference, int object, bool centreLine) const override;

private:
    template <typename Plot> void Trace(const std::vector<VectorPoint>& points, Plot&& plot) const;

    const VectorDrawing& drawing_;
    ViewScale view_;
    double aspect_ = 1;                  // view x per unit of drawing x
    std::vector<std::int32_t> lastLine_; // per pixel, as in the plotter painter
};

} // namespace korbal
