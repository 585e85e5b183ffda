#pragma once

#include <QString>

namespace korbal {

// What `korbal --measure DRAWING.plt` is asked to do.
struct MeasureRequest {
    QString path;
    int language = 0;
    int reference = 0;        // 1-based polyline of known length; 0: none
    QString referenceLength;  // its true length as typed, with "." or ","
    QString pngPath;          // the view's picture is written here when not empty
    int object = 0;           // selected polyline of the picture; 0: the first
    bool centreLine = false;  // the object's centre line in the picture
};

struct MeasureRun {
    int exitCode = 0;
    QString standardOutput;
    QString standardError;
};

// One line per polyline: index, vertex count, closed or open, length, area and centre length
// (0 without an area) in plotter units; with a reference, also the polyline's length, area and centre length as
// the measured fields show them ("-" where a field stays empty). Exit code 0; 1 when the file
// cannot be read, is faulty (what was read is printed) or the picture cannot be written; 2
// when a position lies beyond the drawing.
MeasureRun MeasureForFile(const MeasureRequest& request);

} // namespace korbal
