/*
 * Turns a drawing's polyline measures into the texts of the counters and measured fields.
 * MeasureSelection checks both positions, takes the labels, then asks SelectionScale for a factor
 * k from the typed reference length. It multiplies length by k, area by k² and centre length by k.
 * A plotter drawing passes through a borrowed adapter, so plotter and GIS drawings share the one
 * path.
 */
#include "measure_selection.h"

#include "data/number_format.h"
#include "data/number_parsing.h"
#include "data/text_routines.h"
#include "plotter_measurable.h"

#include <cmath>

namespace korbal {

namespace {

// An empty drawing shows 0/0 whatever position is passed; otherwise position over count, e.g.
// 3/17.
QString Counter(int position, int count) {
    return count == 0 ? QStringLiteral("0/0")
                      : QString::number(position) + u'/' + QString::number(count);
}

// A product beyond the number range (infinite or NaN) leaves the field empty instead of printing
// it.
QString Finite(long double value) {
    return std::isfinite(value) ? FormatMeasured(value) : QString();
}

} // namespace

QString FormatMeasured(long double value) {
    return FormatFixed(value, 5, 12);
}

namespace {

// A plotter drawing borrowed for one measurement.
class BorrowedPlotterDrawing final : public MeasurableDrawing {
public:
    // Keeps only a reference, so the drawing must outlive the adapter; it has no labels and no
    // picture.
    explicit BorrowedPlotterDrawing(const PlotterDrawing& drawing) : drawing_(drawing) {}
    int Count() const override { return drawing_.Count(); }
    ObjectMeasures Measures(int position) const override {
        return PlotterMeasurable::MeasuresOf(drawing_, position);
    }
    bool InKilometres() const override { return false; }
    QString Label(int) const override { return QString(); }
    std::unique_ptr<DrawingPicture> MakePicture() const override { return nullptr; }

private:
    const PlotterDrawing& drawing_;
};

// Positions are 1-based: 0 (nothing selected) and anything past Count() fail.
bool Within(const MeasurableDrawing& drawing, int position) {
    return position >= 1 && position <= drawing.Count();
}

} // namespace

SelectionTexts MeasureSelection(const PlotterDrawing& drawing, int reference, int object,
                                bool centreLine, const QString& referenceLength) {
    // The temporary adapter lives until the end of the full expression, which covers the whole
    // call.
    return MeasureSelection(BorrowedPlotterDrawing(drawing), reference, object, centreLine,
                            referenceLength);
}

std::optional<long double> SelectionScale(const MeasurableDrawing& drawing, int reference,
                                          const QString& referenceLength) {
    if (!Within(drawing, reference)) {
        return std::nullopt;
    }
    const QString typed = TrimSpaces(referenceLength);
    // Without a typed length, a km drawing measures with factor 1 (its own units), while a plotter
    // drawing gets no scale.
    if (typed.isEmpty()) {
        return drawing.InKilometres() ? std::optional<long double>(1) : std::nullopt;
    }
    const long double referenceMeasured = drawing.Measures(reference).length;
    // The negated test also rejects NaN, and stops a zero-length reference from becoming a
    // divisor.
    if (!(referenceMeasured > 0)) {
        return std::nullopt;
    }
    const std::optional<long double> length = TryParseNumber(typed);
    if (!length) {
        return std::nullopt;
    }
    // Typed "2.5" over a reference measured at 500 units gives k = 0.005 per unit.
    return *length / referenceMeasured;
}

SelectionTexts MeasureSelection(const MeasurableDrawing& drawing, int reference, int object,
                                bool centreLine, const QString& referenceLength) {
    SelectionTexts texts;
    texts.referenceCounter = Counter(reference, drawing.Count());
    texts.objectCounter = Counter(object, drawing.Count());
    // The counters are already filled, so they show even when nothing is measured.
    if (!Within(drawing, reference) || !Within(drawing, object)) {
        return texts;
    }
    texts.referenceLabel = drawing.Label(reference);
    texts.objectLabel = drawing.Label(object);
    const std::optional<long double> scale = SelectionScale(drawing, reference, referenceLength);
    if (!scale) {
        return texts;
    }
    const long double k = *scale;
    const ObjectMeasures measures = drawing.Measures(object);
    texts.length = Finite(k * measures.length);
    // Area goes with k² because it is two-dimensional: with k = 0.005, an area of 40000 units
    // gives 1.
    if (measures.area > 0) {
        texts.area = Finite(k * k * measures.area);
        if (centreLine) {
            texts.centreLength = Finite(k * measures.centreLength);
        }
    }
    return texts;
}

} // namespace korbal
