#pragma once

#include "vector_drawing.h"

#include <QString>

namespace korbal {

class Progress;

struct VectorReadRequest {
    QString path;
    QString layer; // read only this layer; empty: every layer that holds lines or polygons
    int language = 0;
    Progress* progress = nullptr; // told per feature batch; may cancel; null: none
};

struct VectorReadOutcome {
    VectorDrawing drawing;  // empty unless the whole file was read
    QString error;          // one message in the request's language; empty on success
    bool cancelled = false; // the user gave up; no message, an empty drawing
    bool Ok() const { return error.isEmpty() && !cancelled; }
};

// Reads every line and polygon ring of a layer GDAL can open (Shapefile, GeoPackage, GeoJSON,
// KML, DXF, ...) as polylines: multi-geometries give several, holes are polylines of their own,
// points are skipped, z is dropped. Layers in other coordinate systems than the first layer's
// are transformed into it. Every polyline is measured: in km and km² with a projected or
// geographic system (geodesic on the ellipsoid for degrees), in drawing units without one.
// Fails as a whole, with one message, on a file GDAL cannot open, an unknown layer, nothing
// to measure, a coordinate system that cannot be measured in, an empty geometry or a
// coordinate that is not finite.
VectorReadOutcome ReadVectorFile(const VectorReadRequest& request);

// True for the names the plotter reader takes (".plt", any case); every other file goes to
// the vector reader.
bool IsPlotterPath(const QString& path);

} // namespace korbal
