#pragma once

#include <QString>

namespace korbal {

// What `korbal --measure FILE` is asked to do: a plotter drawing (.plt) or any GIS layer or
// CAD drawing GDAL reads.
struct MeasureRequest {
    QString path;
    int language = 0;
    int reference = 0;       // 1-based polyline of known length; 0: none
    QString referenceLength; // its true length as typed, with "." or ","
    QString pngPath;         // the view's picture is written here when not empty
    int object = 0;          // selected polyline of the picture; 0: the first
    bool centreLine = false; // the object's centre line in the picture
    QString layer;           // GIS only: read this layer alone
    QString units;           // GIS only: "m", "km" or "ft" for a drawing without a system
};

struct MeasureRun {
    int exitCode = 0;
    QString standardOutput;
    QString standardError;
};

// A plotter drawing: one line per polyline: index, vertex count, closed or open, length, area and
// centre length (0 without an area) in plotter units; with a reference, also the polyline's length,
// area and centre length as the measured fields show them ("-" where a field stays empty). Exit
// code 0; 1 when the file cannot be read, is faulty (what was read is printed) or the picture
// cannot be written; 2 when a position lies beyond the drawing. A GIS layer or CAD drawing: one
// line per polyline: index, label, vertex count, closed, open or hole, then its length, area and
// centre-line length in km and km² (in drawing units when it has no coordinate system, no --units
// and no reference; scaled by the reference when one is given, "-" where no scale results). Exit
// code 0; 1 when the file cannot be read or holds nothing to measure, or the picture cannot be
// written; 2 when a position lies beyond the drawing; 64 for --layer or --units with a plotter file
// or an unknown unit.
MeasureRun MeasureForFile(const MeasureRequest& request);

} // namespace korbal
