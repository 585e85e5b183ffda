/*
 * Reads the line features of a vector layer, brings them into the work CRS, keeps their parts
 * inside the basin outline and picks the main watercourse. DeriveRivers opens the layer,
 * transforms each line and clips it through the OutlineClipper while summing lengths. It then
 * hands either the chosen feature's parts or the whole network to LongestPathToOutlet. That
 * function joins the lines into a graph by snapping vertices together and returns the longest
 * shortest way from the vertex nearest the outlet, starting at the mouth.
 */
#include "derive_rivers.h"

#include "data/bilingual_text.h"
#include "data/text_routines.h"

#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <QByteArray>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <queue>
#include <unordered_map>

namespace korbal {

GisPath LongestPathToOutlet(const std::vector<GisPath>& lines, GisPoint outlet, double snap) {
    // Nodes: vertices merged on a grid of the snapping distance.
    const double cell = snap > 0 ? snap : 1e-9;
    // Vertices whose coordinates round to the same multiple of the snapping distance become one
    // node, which keeps the first point seen. A non-positive snap falls back to a tiny cell, so
    // only nearly equal points merge.
    std::unordered_map<std::uint64_t, std::size_t> index;
    std::vector<GisPoint> nodes;
    std::vector<std::vector<std::pair<std::size_t, double>>> links;
    const auto node = [&](GisPoint p) {
        const auto qx = std::int64_t(std::llround(p.x / cell)),
                   qy = std::int64_t(std::llround(p.y / cell));
        const std::uint64_t key = std::uint64_t(qx) * 0x9E3779B97F4A7C15ULL ^ std::uint64_t(qy);
        const auto [it, added] = index.emplace(key, nodes.size());
        if (added) {
            nodes.push_back(p);
            links.emplace_back();
        }
        return it->second;
    };
    for (const GisPath& line : lines) {
        for (std::size_t k = 1; k < line.size(); ++k) {
            const std::size_t a = node(line[k - 1]), b = node(line[k]);
            // Consecutive vertices merged into one node add no link, so there are no self-loops.
            // Link lengths use the original coordinates, not the node positions.
            if (a == b) {
                continue;
            }
            const double d = std::hypot(line[k].x - line[k - 1].x, line[k].y - line[k - 1].y);
            links[a].push_back({b, d});
            links[b].push_back({a, d});
        }
    }
    if (nodes.empty()) {
        return {};
    }
    // The mouth is the node nearest the outlet; on a tie the first such node wins.
    std::size_t mouth = 0;
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        const double d = std::hypot(nodes[k].x - outlet.x, nodes[k].y - outlet.y);
        if (d < nearest) {
            nearest = d;
            mouth = k;
        }
    }
    // Shortest ways from the mouth; on a tree they are the only ways.
    std::vector<double> distance(nodes.size(), std::numeric_limits<double>::infinity());
    std::vector<std::size_t> previous(nodes.size(), nodes.size());
    using Item = std::pair<double, std::size_t>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> queue;
    distance[mouth] = 0;
    queue.push({0, mouth});
    while (!queue.empty()) {
        const auto [d, n] = queue.top();
        queue.pop();
        // Dijkstra with lazy deletion: a popped entry longer than the node's best distance is
        // stale and is skipped.
        if (d > distance[n]) {
            continue;
        }
        for (const auto& [m, length] : links[n]) {
            if (d + length < distance[m]) {
                distance[m] = d + length;
                previous[m] = n;
                queue.push({distance[m], m});
            }
        }
    }
    // The source is the reachable node farthest from the mouth. Nodes of parts not joined to the
    // mouth keep infinite distance and are ignored. For example, links A–B 3, B–C 4 and B–D 1 with
    // the outlet at A give C 7 and D 4, so the path is A, B, C. With nothing reachable the path is
    // the mouth alone.
    std::size_t source = mouth;
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        if (std::isfinite(distance[k]) && distance[k] > distance[source]) {
            source = k;
        }
    }
    GisPath path;
    // Following previous from the source stops after the mouth, whose previous is the marker
    // nodes.size(). Reversing the path makes it start at the mouth.
    for (std::size_t n = source; n != nodes.size(); n = previous[n]) {
        path.push_back(nodes[n]);
    }
    std::reverse(path.begin(), path.end());
    return path;
}

namespace {

// Collects plain 2D lines from a geometry. Multi-lines recurse per part, curved types are first
// turned into line strings, and any other type adds nothing. Z and M values are dropped.
void AddLines(const OGRGeometry* g, std::vector<GisPath>& lines) {
    const OGRwkbGeometryType type = wkbFlatten(g->getGeometryType());
    if (type == wkbLineString) {
        const OGRLineString* l = g->toLineString();
        GisPath path;
        for (int k = 0; k < l->getNumPoints(); ++k) {
            path.push_back({l->getX(k), l->getY(k)});
        }
        lines.push_back(std::move(path));
    } else if (type == wkbMultiLineString) {
        for (const OGRLineString* l : *g->toMultiLineString()) {
            AddLines(l, lines);
        }
    } else if (type == wkbCompoundCurve || type == wkbCircularString || type == wkbMultiCurve) {
        std::unique_ptr<OGRGeometry> linear(g->getLinearGeometry());
        if (linear) {
            AddLines(linear.get(), lines);
        }
    }
}

} // namespace

RiverNetwork DeriveRivers(const RiverRequest& request, const OutlineClipper& clipper,
                          int language) {
    RiverNetwork out;
    // Closer gives the dataset back to GDAL on every return path.
    struct Closer {
        void operator()(GDALDataset* d) const { GDALClose(GDALDataset::ToHandle(d)); }
    };
    std::unique_ptr<GDALDataset, Closer> data(GDALDataset::FromHandle(
        GDALOpenEx(request.path.toUtf8().constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY, nullptr,
                   nullptr, nullptr)));
    // An empty layer name means the first layer. A missing dataset or layer gives the same read
    // error.
    OGRLayer* layer = !data ? nullptr
                      : request.layer.isEmpty()
                          ? data->GetLayer(0)
                          : data->GetLayerByName(request.layer.toUtf8().constData());
    if (layer == nullptr) {
        out.ok = false;
        out.message = PickText(language, {u"Sloj vodotoka se ne moze procitati: %1",
                                          u"The river layer cannot be read: %1"})
                          .arg(request.path);
        return out;
    }
    std::unique_ptr<OGRCoordinateTransformation> ct;
    // Lines are transformed only when both CRSs are known and differ; otherwise coordinates are
    // taken as they are. The traditional GIS axis order keeps x as easting or longitude.
    if (request.workSrs != nullptr && layer->GetSpatialRef() != nullptr &&
        !request.workSrs->IsSame(layer->GetSpatialRef())) {
        OGRSpatialReference from(*layer->GetSpatialRef());
        from.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
        ct.reset(OGRCreateCoordinateTransformation(&from, request.workSrs));
        if (!ct) {
            out.ok = false;
            out.message =
                PickText(language, {u"Sloj vodotoka se ne moze prevesti u sistem DEM-a.",
                                    u"The river layer cannot be transformed into the DEM's CRS."});
            return out;
        }
    }
    std::vector<GisPath> mainParts;
    bool mainSeen = false;
    layer->ResetReading();
    for (std::unique_ptr<OGRFeature> feature(layer->GetNextFeature()); feature;
         feature.reset(layer->GetNextFeature())) {
        if (feature->GetGeometryRef() == nullptr) {
            continue;
        }
        std::vector<GisPath> lines;
        AddLines(feature->GetGeometryRef(), lines);
        const bool isMain = request.mainFid && feature->GetFID() == GIntBig(*request.mainFid);
        mainSeen = mainSeen || isMain;
        for (GisPath& line : lines) {
            if (ct) {
                for (GisPoint& p : line) {
                    ct->Transform(1, &p.x, &p.y);
                }
            }
            // Only parts inside the outline add to the total length. The main feature's parts are
            // copied before being moved into the network.
            for (GisPath& part : clipper.InsideParts(line)) {
                out.totalLength += PathLength(part);
                if (isMain) {
                    mainParts.push_back(part);
                }
                out.parts.push_back(std::move(part));
            }
        }
    }
    out.found = !out.parts.empty();
    // A requested FID that never appeared is an error even when no river lies inside the basin, so
    // it is checked before the empty case.
    if (request.mainFid && !mainSeen) {
        out.ok = false;
        out.message = PickText(language, {u"Sloj vodotoka nema objekat FID %1.",
                                          u"The river layer has no feature with FID %1."})
                          .arg(*request.mainFid);
        return out;
    }
    if (!out.found) {
        return out;
    }
    if (request.mainFid) {
        if (mainParts.empty()) {
            out.ok = false;
            out.message =
                PickText(language, {u"Glavni vodotok (FID %1) nije unutar sliva.",
                                    u"The main watercourse (FID %1) is not inside the basin."})
                    .arg(*request.mainFid);
            return out;
        }
        out.main = LongestPathToOutlet(mainParts, request.outlet, request.snap);
    } else {
        out.main = LongestPathToOutlet(out.parts, request.outlet, request.snap);
    }
    // A main path of fewer than two points counts as no rivers at all, so the network and its
    // length are cleared too.
    if (out.main.size() < 2) {
        out.found = false;
        out.parts.clear();
        out.totalLength = 0;
    }
    return out;
}

} // namespace korbal
