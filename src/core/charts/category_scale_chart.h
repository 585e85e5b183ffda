#pragma once

#include "data/basin_state.h"
#include "report/erosion_categories.h"

#include <QRectF>
#include <QString>
#include <array>
#include <optional>

class QPainter;

namespace korbal::charts {

// The five erosion categories side by side, V (weakest) on the left to I on the right, each
// of the same width whatever its range, with the basin's value marked where it falls.
struct CategoryScale {
    QString title;
    CategoryScaleBounds bounds;
    long double end = 0; // the right end of category I's segment
    long double value = 0;
    QString valueText;            // as the report prints it, with its unit
    std::array<QString, 5> names; // by category, I first
    QString categoryWord;         // "Kategorija" / "Category"
};

// None when Z (result 18) or Ggod/km² (result 22) is not available.
std::optional<CategoryScale> ErosionCoefficientScaleFor(const BasinState& state, int language);
std::optional<CategoryScale> SpecificLossScaleFor(const BasinState& state, int language);

// Where a value stands along the scale, 0 at its left end and 1 at its right: linear within
// each category's segment, clamped at both ends.
double ScalePosition(const CategoryScale& scale, long double value);

void PaintCategoryScale(QPainter& painter, const QRectF& target, const CategoryScale& scale);

} // namespace korbal::charts
