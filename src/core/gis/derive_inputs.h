#pragma once

#include "derive_geometry.h"
#include "progress/progress.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace korbal {

// What to derive the topographic and hydrographic inputs from.
struct DeriveRequest {
    QString demPath;
    // The outline: a polygon feature of a vector layer (the first feature when fid is empty) ...
    QString basinPath;
    QString basinLayer; // empty: the first layer
    std::optional<long long> basinFid;
    // ... or, when basinPath is empty, a closed ring in the given CRS (WKT, PROJ or EPSG:n).
    GisRing outlineRing;
    QString outlineCrs;
    // Optional rivers: lines of a layer; the main watercourse by FID or found.
    QString riversPath;
    QString riversLayer;
    std::optional<long long> mainRiverFid;
    std::optional<double> dh; // m; default: a nice interval giving 5 to 15 contour lines
    std::optional<double> h0; // m; default: the first multiple of dh above Hmin
    int language = 2;
    bool keepMap = false; // keep a shaded DEM and decimated lines for a small map
};

// A small picture of the derivation, in the work CRS's units.
struct DeriveMap {
    int columns = 0, rows = 0;
    std::vector<float> heights; // rows x columns, NaN where there is no data
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    GisOutline outline;
    std::vector<GisPath> contours;
    std::vector<GisPath> rivers;
    GisPath mainRiver;
};

// One derived input: its value in the unit given, and where it came from.
struct DerivedValue {
    int tag = 0; // input tag
    QString symbol;
    long double value = 0;
    QString unit;
    QString source;
    int decimals = 4; // the decimals a field receives
};

struct DerivedInputs {
    bool ok = false;
    bool cancelled = false;
    QString message; // why it failed, in the request's language

    std::vector<DerivedValue> values; // F, O, Lb, h0, dh, Hmin, Hmax, then Lv, Lm, SumL, Fv, Fm
    std::vector<long double> liz;     // km, lowest contour (h0) first
    std::vector<long double> f;       // km², Hmin..h0 first, Hmax band last
    std::vector<double> levels;       // m, the contour levels
    bool rivers = false;              // Lv, Lm, SumL, Fv, Fm derived
    double contourSlope = 0;          // % (the Isr the contours give)
    double demSlope = 0;              // % (mean gradient of the DEM cells)
    double missingShare = 0;          // share of the outline without DEM data
    QStringList notes;                // what was done: warping, transforming, defaults
    DeriveMap map;

    const DerivedValue* Find(int tag) const;
};

// Derives F, O, Lb, Hmin, Hmax, dh, h0, Liz and f, and with rivers Lv, Lm, SumL, Fv and Fm.
// Reads the DEM by strips, never whole.
DerivedInputs DeriveInputs(const DeriveRequest& request, Progress& progress);

// The default contour interval (m) for a relief from hmin to hmax (m): the interval of the
// form 1, 2, 2.5 or 5 x 10^n whose number of contour lines strictly between them lies in 5 to
// 15 and is nearest 10; 0 for a flat relief.
double NiceContourInterval(double hmin, double hmax);

} // namespace korbal
