#pragma once

#include <QImage>
#include <QString>
#include <memory>

namespace korbal {

// The measures of one polyline in its drawing's unit.
struct ObjectMeasures {
    long double length = 0;
    long double area = 0;         // 0 when open, or closed around no area
    long double centreLength = 0; // 0 without an area
    int vertices = 0;
    bool closed = false;
};

// The view's picture of a drawing, painted again for every change of the selections.
class DrawingPicture {
public:
    virtual ~DrawingPicture() = default;
    // Positions are 1-based; the centre line is the object's, when asked for.
    virtual QImage Paint(int reference, int object, bool centreLine) const = 0;
};

// What the drawing group and measuring need of a drawing, wherever it came from: a plotter
// file in plotter units or a GIS layer or CAD drawing in real units.
class MeasurableDrawing {
public:
    virtual ~MeasurableDrawing() = default;
    virtual int Count() const = 0;
    // Position 1..Count().
    virtual ObjectMeasures Measures(int position) const = 0;
    // True when the measures are km and km² without a reference line.
    virtual bool InKilometres() const = 0;
    // What the polyline is, for people; empty when the drawing does not know.
    virtual QString Label(int position) const = 0;
    // The picture refers to the drawing, which must outlive it and stay unchanged.
    virtual std::unique_ptr<DrawingPicture> MakePicture() const = 0;
};

} // namespace korbal
