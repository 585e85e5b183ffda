#pragma once

#include "derive_geometry.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class OGRSpatialReference;

namespace korbal {

struct RiverRequest {
    QString path;
    QString layer; // empty: the first layer
    std::optional<long long> mainFid;
    const OGRSpatialReference* workSrs = nullptr; // null: the layer's coordinates as they are
    GisPoint outlet;                              // the outline's lowest DEM point
    double snap = 0;                              // ends closer than this meet (units)
};

struct RiverNetwork {
    bool ok = true;
    QString message;
    bool found = false;         // some line lies inside the basin
    std::vector<GisPath> parts; // every line's parts inside the basin
    double totalLength = 0;     // units
    GisPath main;               // the main watercourse, mouth first
    QStringList notes;
};

// The river lines inside the basin and its main watercourse: the feature given, or the longest
// way through the network that ends at the vertex nearest the outlet.
RiverNetwork DeriveRivers(const RiverRequest& request, const OutlineClipper& clipper, int language);

// The longest of the shortest ways through the lines from the vertex nearest `outlet`, as a
// path from that vertex to the farthest one. Vertices closer than `snap` are one node.
GisPath LongestPathToOutlet(const std::vector<GisPath>& lines, GisPoint outlet, double snap);

} // namespace korbal
