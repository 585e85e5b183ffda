#pragma once

#include "measurable_drawing.h"
#include "t_linija.h"

#include <QString>
#include <optional>

namespace korbal {

// The texts of the drawing group's counters and measured fields.
struct SelectionTexts {
    QString referenceCounter; // "3/17", "0/0" for an empty drawing
    QString objectCounter;
    QString length; // the fields' format, or empty when nothing is measured
    QString area;
    QString centreLength;
    QString referenceLabel; // what the polylines are, when the drawing knows
    QString objectLabel;
};

// Scales the object's plotter-unit measures by the typed true length of the reference
// polyline (positions 1-based). Nothing is measured for an empty or unreadable reference
// length, for a reference of length 0 (no scale) or a value beyond the number range; area
// and centre length only for an object enclosing an area, the centre length only on request.
SelectionTexts MeasureSelection(const PlotterDrawing& drawing, int reference, int object,
                                bool centreLine, const QString& referenceLength);

// The same for any drawing. A drawing in km needs no reference: without a typed length its
// own measures are shown; a typed one still sets the scale.
SelectionTexts MeasureSelection(const MeasurableDrawing& drawing, int reference, int object,
                                bool centreLine, const QString& referenceLength);

// The factor from the drawing's unit to the unit of the typed reference length (km without
// one when the drawing is in km); nothing when there is no scale.
std::optional<long double> SelectionScale(const MeasurableDrawing& drawing, int reference,
                                          const QString& referenceLength);

// A measured value as the fields show it: 5 decimals, 12 significant digits.
QString FormatMeasured(long double value);

} // namespace korbal
