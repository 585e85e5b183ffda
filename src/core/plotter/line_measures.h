#pragma once

#include "t_linija.h"

#include <vector>

namespace korbal {

// Length, and for a closed polyline its area and centre length, as the reading of a drawing
// stores them.
void MeasureLine(TLinija& line);

// The centre line of a closed polyline (see CentreLine); empty for an open one.
std::vector<CentrePoint> CentrePointsOf(const TLinija& line);

// The 40-point centre line of a closed outline: the middles of its widest crossings with 40
// evenly spaced horizontal scan lines, from one unit above its lowest vertex to one below its
// highest.
std::vector<CentrePoint> CentreLine(const std::vector<DrawingPoint>& points);

} // namespace korbal
