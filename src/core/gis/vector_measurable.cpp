/*
 * Puts a VectorDrawing behind the MeasurableDrawing interface. Positions are 1-based. Length and
 * area come from values stored when the drawing was read. The centre line comes from the drawing's
 * lazy cache. A unit the user names scales drawing-unit values into kilometres.
 */
#include "vector_measurable.h"

#include "vector_painter.h"

namespace korbal {

ObjectMeasures VectorMeasurable::Measures(int position) const {
    // The position must lie within 1..Count.
    const VectorPolyline& line = drawing_.lines[std::size_t(position - 1)];
    ObjectMeasures measures{line.length, line.area, drawing_.Centre(line).length,
                            int(line.points.size()), line.Closed()};
    // A drawing with a coordinate system is already in km, so the unit is ignored; area scales by
    // k squared because it is in units squared.
    if (drawing_.crs == CrsKind::None && unit_ != DrawingUnit::None) {
        const long double k = KilometresPer(unit_);
        measures.length *= k;
        measures.area *= k * k;
        measures.centreLength *= k;
    }
    return measures;
}

bool VectorMeasurable::InKilometres() const {
    return drawing_.InKilometres() || unit_ != DrawingUnit::None;
}

QString VectorMeasurable::Label(int position) const {
    return drawing_.lines[std::size_t(position - 1)].label;
}

std::unique_ptr<DrawingPicture> VectorMeasurable::MakePicture() const {
    return std::make_unique<VectorPainter>(drawing_);
}

std::optional<DrawingOutline> VectorMeasurable::Outline(int position) const {
    const VectorPolyline* line = drawing_.At(position);
    // An outline is offered only for a closed ring whose coordinate system has WKT.
    if (line == nullptr || !line->Closed() || drawing_.crs == CrsKind::None ||
        drawing_.crsWkt.isEmpty()) {
        return std::nullopt;
    }
    DrawingOutline outline{{}, drawing_.crsWkt, line->label};
    outline.ring.reserve(line->points.size());
    for (const VectorPoint& p : line->points) {
        outline.ring.push_back({p.x, p.y});
    }
    return outline;
}

} // namespace korbal
