#pragma once

#include "t_linija.h"

#include <QString>

namespace korbal {

// The texts of the drawing group's counters and measured fields.
struct SelectionTexts {
    QString referenceCounter; // "3/17", "0/0" for an empty drawing
    QString objectCounter;
    QString length; // the fields' format, or empty when nothing is measured
    QString area;
    QString centreLength;
};

// Scales the object's plotter-unit measures by the typed true length of the reference
// polyline (positions 1-based). Nothing is measured for an empty or unreadable reference
// length, for a reference of length 0 (no scale) or a value beyond the number range; area
// and centre length only for an object enclosing an area, the centre length only on request.
SelectionTexts MeasureSelection(const PlotterDrawing& drawing, int reference, int object,
                                bool centreLine, const QString& referenceLength);

// A measured value as the fields show it: 5 decimals, 12 significant digits.
QString FormatMeasured(long double value);

} // namespace korbal
