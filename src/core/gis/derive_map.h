#pragma once

#include "derive_inputs.h"

#include <QImage>
#include <QSize>

namespace korbal {

// The derivation's small map: the shaded DEM, the contours, the rivers (the main one thicker)
// and the outline, fitted into `size` with the same scale on both axes.
QImage PaintDeriveMap(const DeriveMap& map, QSize size);

} // namespace korbal
