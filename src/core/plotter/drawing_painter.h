#pragma once

#include "measurable_drawing.h"
#include "rounding.h"
#include "t_linija.h"

#include <QImage>
#include <cstdint>
#include <vector>

namespace korbal {

inline constexpr int ViewWidth = 400;
inline constexpr int ViewHeight = 300;

// How drawing coordinates land on the picture: scaled to fit with at least 10.5 pixels free
// at the tighter pair of edges, centred, y pointing up. A drawing without width (or height)
// takes the scale of its other side; a single point lands in the middle.
struct ViewScale {
    long double scale = 1;
    std::int64_t ox = 0;
    std::int64_t oy = 0;
    int height = ViewHeight;

    // Inline: called for every vertex of every tracing.
    std::int64_t PixelX(long double x) const { return ox + RoundToEven(x * scale); }
    std::int64_t PixelY(long double y) const { return height - oy - RoundToEven(y * scale); }
};
ViewScale ScaleFor(DrawingSize extent, int width = ViewWidth, int height = ViewHeight);
// The same for a drawing of real width and height.
ViewScale ScaleFor(long double extentWidth, long double extentHeight, int width = ViewWidth,
                   int height = ViewHeight);

// Paints a drawing again and again with other selections. Every polyline is traced once, when
// the painter is made; a repaint then costs the picture and the two selected polylines only.
// The painter refers to the drawing, which must outlive it and stay unchanged.
class DrawingPainter final : public DrawingPicture {
public:
    explicit DrawingPainter(const PlotterDrawing& drawing);

    // Gray polylines in file order; the object's centre line in red directly after the object
    // (when asked for and the object encloses an area); the reference polyline again in aqua;
    // the object again in yellow, or lime when it is the reference too. Positions are 1-based.
    QImage Paint(int reference, int object, bool centreLine) const override;

private:
    const PlotterDrawing& drawing_;
    ViewScale view_;
    // Per pixel, the 1-based index of the last polyline drawn over it, 0 for none: later
    // polylines cover the centre line exactly where this index is above the object's.
    std::vector<std::int32_t> lastLine_;
};

// The picture of the drawing with these selections, black where nothing is drawn.
QImage PaintDrawing(const PlotterDrawing& drawing, int reference, int object, bool centreLine);

} // namespace korbal
