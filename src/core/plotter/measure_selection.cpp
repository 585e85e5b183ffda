#include "measure_selection.h"

#include "data/number_format.h"
#include "data/number_parsing.h"
#include "data/text_routines.h"

#include <cmath>

namespace korbal {

namespace {

QString Counter(int position, int count) {
    return count == 0 ? QStringLiteral("0/0")
                      : QString::number(position) + u'/' + QString::number(count);
}

QString Finite(long double value) {
    return std::isfinite(value) ? FormatMeasured(value) : QString();
}

} // namespace

QString FormatMeasured(long double value) { return FormatFixed(value, 5, 12); }

SelectionTexts MeasureSelection(const PlotterDrawing& drawing, int reference, int object,
                                bool centreLine, const QString& referenceLength) {
    SelectionTexts texts;
    texts.referenceCounter = Counter(reference, drawing.Count());
    texts.objectCounter = Counter(object, drawing.Count());
    const TLinija* referenceLine = drawing.At(reference);
    const TLinija* objectLine = drawing.At(object);
    const QString typed = TrimSpaces(referenceLength);
    if (typed.isEmpty() || referenceLine == nullptr || objectLine == nullptr ||
        !(referenceLine->Length > 0)) {
        return texts;
    }
    const std::optional<long double> length = TryParseNumber(typed);
    if (!length) {
        return texts;
    }
    const long double k = *length / referenceLine->Length;
    texts.length = Finite(k * objectLine->Length);
    if (objectLine->Area > 0) {
        texts.area = Finite(k * k * objectLine->Area);
        if (centreLine) {
            texts.centreLength = Finite(k * objectLine->CentreLength);
        }
    }
    return texts;
}

} // namespace korbal
