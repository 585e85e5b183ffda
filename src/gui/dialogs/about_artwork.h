#pragma once

#include <QSize>

class QPainter;

namespace korbal {

// The About box's picture, drawn rather than loaded: an evening sky over a ridge, and below it
// the map of a small drainage basin with tinted contour bands and its stream network.
void PaintAboutArtwork(QPainter& painter, QSize size);

} // namespace korbal
